// kazura-assetgen: draws every picture of KAZURA (tiles, buttons, bubbles, badges, icons,
// help pictures) at 1x and natively at @2x; usage: kazura-assetgen OUTPUT_DIR.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

namespace {

const QString kGothic = QStringLiteral("IPAPGothic");         // Japanese text
const QString kSans = QStringLiteral("Nimbus Sans");          // tile numerals, icon
const QString kNarrow = QStringLiteral("Nimbus Sans Narrow"); // logo capitals

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kBubbleNumber(153, 255, 153);
const QColor kBubbleResult(128, 255, 255);

struct Picture {
    QString name;                        // path below the output directory, without ".png"
    QSize size;                          // 1x size in pixels
    bool opaque;                         // saved without alpha channel; every pixel must be covered
    std::function<void(QPainter&)> draw; // draws in 1x coordinates
};

// Glyph outlines are taken unhinted at one large size so 1x and @2x get the same shapes.
QFont outlineFont(const QString& family, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(200);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return font;
}

QPainterPath textPath(const QString& text, const QString& family, QFont::Weight weight = QFont::Normal)
{
    QPainterPath path;
    path.addText(0, 0, outlineFont(family, weight), text);
    path.setFillRule(Qt::WindingFill); // glyph contours may overlap
    return path;
}

// Scales uniformly (at most by maxScale) so the path fits box, and centres it there.
QPainterPath fitted(const QPainterPath& path, const QRectF& box, qreal maxScale = std::numeric_limits<qreal>::max())
{
    const QRectF b = path.boundingRect();
    const qreal s = std::min({maxScale, box.width() / b.width(), box.height() / b.height()});
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// Stretches the path to fill box exactly.
QPainterPath stretched(const QPainterPath& path, const QRectF& box)
{
    const QRectF b = path.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / b.width(), box.height() / b.height());
    t.translate(-b.left(), -b.top());
    return t.map(path);
}

// One line of text at em size `em`, centred on `centre` by its advance and its em box,
// so lines of one table share their baselines whatever their glyphs.
QPainterPath lineAt(const QString& text, const QString& family, qreal em, const QPointF& centre)
{
    const QFont font = outlineFont(family, QFont::Normal);
    const QFontMetricsF metrics(font);
    const qreal s = em / font.pixelSize();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(s, s);
    t.translate(-metrics.horizontalAdvance(text) / 2, (metrics.ascent() - metrics.descent()) / 2);
    return t.map(textPath(text, family));
}

// Em size in pixels for the 200-pixel outline font.
qreal emScale(qreal pixels) { return pixels / 200.0; }

// Fills the glyphs; a stroke of the same colour thickens faces that have no bold cut.
void paintText(QPainter& p, const QPainterPath& path, const QColor& color, qreal thicken = 0)
{
    p.fillPath(path, color);
    if (thicken > 0)
        p.strokePath(path, QPen(color, thicken, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Black tile filling the picture with a one-pixel white frame line `inset` pixels inside.
void paintTileBody(QPainter& p, const QRectF& r, qreal inset, qreal line = 1.0)
{
    p.fillRect(r, kBlack);
    const qreal h = line / 2;
    p.setPen(QPen(kWhite, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(inset + h, inset + h, -inset - h, -inset - h));
}

void paintNumeral(QPainter& p, int number, const QRectF& box)
{
    paintText(p, fitted(textPath(QString::number(number), kSans, QFont::Bold), box), kWhite);
}

// Number 0 draws the blank tile.
void drawTile(QPainter& p, int number)
{
    paintTileBody(p, QRectF(0, 0, 60, 80), 3);
    if (number > 0)
        paintNumeral(p, number, QRectF(10, 17, 40, 46));
}

// The numbered tile redrawn at button size, its frame line 2 pixels inside.
void drawButton(QPainter& p, int number)
{
    paintTileBody(p, QRectF(0, 0, 41, 49), 2);
    paintNumeral(p, number, QRectF(6.5, 10, 28, 29));
}

const QPointF kCloudCentre(54, 38);

// A cloud of overlapping lobes around an ellipse, with a curved tail to the lower left.
QPainterPath cloudShape()
{
    QPainterPath cloud;
    cloud.addEllipse(kCloudCentre, 36, 23);
    const int lobes = 10;
    for (int i = 0; i < lobes; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 360.0 * i / lobes);
        const qreal r = (i % 2 == 0) ? 14.5 : 12.5;
        QPainterPath lobe;
        lobe.addEllipse(QPointF(kCloudCentre.x() + 31 * qCos(a), kCloudCentre.y() + 21 * qSin(a)), r, r);
        cloud = cloud.united(lobe);
    }
    QPainterPath tail;
    tail.moveTo(27, 56);
    tail.quadTo(20, 74, 5, 85);
    tail.quadTo(28, 79, 42, 63);
    tail.closeSubpath();
    return cloud.united(tail).simplified();
}

void drawBubble(QPainter& p, const QColor& fill, const QString& text, const QString& family = kGothic)
{
    p.setPen(QPen(kBlack, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(cloudShape());
    const QRectF box(kCloudCentre.x() - 32, kCloudCentre.y() - 16, 64, 33);
    paintText(p, fitted(textPath(text, family), box, emScale(30)), kBlack, 1.1);
}

// A star burst of uneven spikes; the unevenness is a fixed table so every run is alike.
QPainterPath burstShape()
{
    static const qreal outer[] = {1.00, 0.90, 0.97, 0.87, 1.00, 0.93, 0.86, 0.98,
                                  0.91, 1.00, 0.88, 0.95, 0.86, 0.99, 0.92, 0.94};
    static const qreal inner[] = {0.80, 0.76, 0.82, 0.78, 0.75, 0.81, 0.77, 0.79,
                                  0.82, 0.76, 0.80, 0.78, 0.81, 0.75, 0.79, 0.77};
    const int spikes = 16;
    const QPointF c(51, 38);
    const qreal rx = 48.5, ry = 35.5;
    QPolygonF star;
    for (int k = 0; k < 2 * spikes; ++k) {
        const qreal a = qDegreesToRadians(4.0 + 180.0 * k / spikes);
        const qreal f = (k % 2 == 0) ? outer[k / 2] : inner[k / 2];
        star << QPointF(c.x() + f * rx * qCos(a), c.y() + f * ry * qSin(a));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    return path;
}

// unit: "位" after the number, or the English ordinal's ending in the Latin face.
void drawBadge(QPainter& p, const QColor& fill, int place, const QString& unit = QStringLiteral("位"),
               const QString& family = kGothic)
{
    p.setPen(QPen(kBlack, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPath(burstShape());
    const QRectF box(51 - 25, 39 - 13.5, 50, 27);
    paintText(p, fitted(textPath(QString::number(place) + unit, family), box), kBlack, 1.3);
}

// Tile of a tile's proportions standing in the middle of an s x s square.
QRectF iconTileRect(qreal s)
{
    const qreal w = qRound(s * 0.75);
    return QRectF((s - w) / 2, 0, w, s);
}

qreal iconCorner(qreal s) { return s / 10; }
qreal iconBorder(qreal s) { return std::max<qreal>(1, qRound(s / 20)); }

QPainterPath iconQuestionMark(qreal s)
{
    const QRectF tile = iconTileRect(s);
    const qreal b = iconBorder(s);
    const QRectF box(tile.left() + b + s * 0.05, s * 0.15, tile.width() - 2 * b - s * 0.10, s * 0.70);
    return fitted(textPath(QStringLiteral("?"), kSans, QFont::Bold), box);
}

void drawIcon(QPainter& p, qreal s)
{
    const QRectF tile = iconTileRect(s);
    const qreal b = iconBorder(s), r = iconCorner(s);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(tile, r, r);
    p.setBrush(kBlack);
    p.drawRoundedRect(tile.adjusted(b, b, -b, -b), std::max<qreal>(0, r - b), std::max<qreal>(0, r - b));
    paintText(p, iconQuestionMark(s), kYellow);
}

QString svgNumber(qreal v) { return QString::number(v, 'f', 2); }

QString svgPathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString xy = svgNumber(e.x) + u' ' + svgNumber(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += u'M' + xy;
            break;
        case QPainterPath::LineToElement:
            d += u'L' + xy;
            break;
        case QPainterPath::CurveToElement:
            d += u'C' + xy;
            break;
        case QPainterPath::CurveToDataElement:
            d += u' ' + xy;
            break;
        }
    }
    return d + u'Z';
}

// The same icon as a scalable picture for desktop installation.
bool writeIconSvg(const QString& fileName)
{
    const qreal s = 128;
    const QRectF tile = iconTileRect(s);
    const qreal b = iconBorder(s), r = iconCorner(s);
    const QRectF in = tile.adjusted(b, b, -b, -b);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">\n"
        << "  <rect x=\"" << svgNumber(tile.x()) << "\" y=\"" << svgNumber(tile.y()) << "\" width=\""
        << svgNumber(tile.width()) << "\" height=\"" << svgNumber(tile.height()) << "\" rx=\"" << svgNumber(r)
        << "\" fill=\"#ffffff\"/>\n"
        << "  <rect x=\"" << svgNumber(in.x()) << "\" y=\"" << svgNumber(in.y()) << "\" width=\""
        << svgNumber(in.width()) << "\" height=\"" << svgNumber(in.height()) << "\" rx=\"" << svgNumber(r - b)
        << "\" fill=\"#000000\"/>\n"
        << "  <path fill=\"#ffff00\" fill-rule=\"nonzero\" d=\"" << svgPathData(iconQuestionMark(s)) << "\"/>\n"
        << "</svg>\n";
    return out.status() == QTextStream::Ok;
}

// The version window's logo: the blank tile with KA / ZU / RA stepping to the right.
void drawLogo(QPainter& p)
{
    paintTileBody(p, QRectF(0, 0, 60, 80), 3);
    static const char* const lines[] = {"KA", "ZU", "RA"};
    const qreal w = 25, h = 19, firstLeft = 8, step = 9.5;
    for (int i = 0; i < 3; ++i) {
        const QRectF box(firstLeft + step * i, 9.5 + 21 * i, w, h);
        paintText(p, stretched(textPath(QLatin1String(lines[i]), kNarrow, QFont::Bold), box), kWhite, 0.4);
    }
}

// Black text and rules on white: how many tiles go to hands, table and face down; in English or Japanese.
void drawSetupTable(QPainter& p, bool english)
{
    p.fillRect(QRectF(0, 0, 401, 303), kWhite);
    const qreal left = 6, top = 10, colW = 97, headH = 86, rowH = 49;
    const int cols = 4, rows = 4;
    const qreal right = left + cols * colW, bottom = top + headH + rows * rowH;

    static const char16_t* const header[4][2] = {
        {u"プレイヤー", u"人数"}, {u"１人の", u"手札枚数"}, {u"場の", u"タイル枚数"}, {u"伏せ", u"タイル枚数"}};
    static const char16_t* const body[4][4] = {{u"２人", u"7", u"7", u"7"},
                                               {u"３人", u"7", u"0", u"7"},
                                               {u"４人", u"5", u"4", u"4"},
                                               {u"５人", u"4", u"4", u"4"}};
    static const char16_t* const headerEn[4][2] = {
        {u"Number of", u"players"}, {u"Tiles in", u"each hand"}, {u"Tiles", u"face up"}, {u"Tiles", u"face down"}};
    static const char16_t* const bodyEn[4][4] = {
        {u"2", u"7", u"7", u"7"}, {u"3", u"7", u"0", u"7"}, {u"4", u"5", u"4", u"4"}, {u"5", u"4", u"4", u"4"}};
    const QString face = english ? kSans : kGothic;

    for (int c = 0; c < cols; ++c) {
        const qreal x = left + (c + 0.5) * colW;
        for (int line = 0; line < 2; ++line) {
            const QPointF centre(x, top + headH / 2 + (line == 0 ? -14 : 14));
            const char16_t* text = english ? headerEn[c][line] : header[c][line];
            paintText(p, lineAt(QString::fromUtf16(text), face, 17, centre), kBlack, 0.5);
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QPointF centre(left + (c + 0.5) * colW, top + headH + (r + 0.5) * rowH + 1);
            const char16_t* text = english ? bodyEn[r][c] : body[r][c];
            paintText(p, lineAt(QString::fromUtf16(text), face, 23, centre), kBlack, 0.5);
        }
    }

    // Rules on pixel centres so they stay sharp at 1x and @2x.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlack, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int c = 1; c < cols; ++c)
        p.drawLine(QPointF(left + c * colW + 0.5, top), QPointF(left + c * colW + 0.5, bottom));
    for (int r = 1; r < rows; ++r)
        p.drawLine(QPointF(left, top + headH + r * rowH + 0.5), QPointF(right, top + headH + r * rowH + 0.5));
    p.fillRect(QRectF(left, top + headH - 1, right - left, 3), kBlack); // header rule
    p.setPen(QPen(kBlack, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(left, top, right - left, bottom - top));
}

// One standing tile of the game-set picture, leaning back a little.
void paintStandingTile(QPainter& p, const QPointF& bottomCentre, qreal w, qreal h, int number)
{
    p.save();
    p.translate(bottomCentre);
    QTransform lean;
    lean.shear(-0.08, 0);
    p.setTransform(lean, true);
    const QRectF r(-w / 2, -h, w, h);
    // A sliver of the tile's side gives it thickness; a faint sheen gives it a face.
    p.fillRect(r.translated(w * 0.07, -h * 0.03), QColor(70, 70, 70));
    QLinearGradient sheen(r.topLeft(), r.bottomLeft());
    sheen.setColorAt(0, QColor(44, 44, 44));
    sheen.setColorAt(0.5, kBlack);
    p.fillRect(r, sheen);
    const qreal inset = w * 0.08;
    p.setPen(QPen(kWhite, std::max<qreal>(0.6, w / 40), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(inset, inset, -inset, -inset));
    const QRectF box(r.center().x() - w * 0.32, r.top() + h * 0.2, w * 0.64, h * 0.52);
    paintText(p, fitted(textPath(QString::number(number), kSans, QFont::Bold), box), kWhite);
    p.restore();
}

const QColor kRackTop(204, 150, 86), kRackFront(152, 98, 48), kRackEdge(92, 56, 24);

// The sloping top of a wooden rack, drawn before its tiles; `front` is its front edge.
void paintRackTop(QPainter& p, qreal cx, qreal front, qreal width, qreal s)
{
    const qreal depth = 8 * s, half = width / 2;
    QPolygonF top;
    top << QPointF(cx - half + 3 * s, front - depth) << QPointF(cx + half - 3 * s, front - depth)
        << QPointF(cx + half, front) << QPointF(cx - half, front);
    p.setPen(QPen(kRackEdge, 0.8));
    p.setBrush(kRackTop);
    p.drawPolygon(top);
}

// The rack's front lip, which hides the feet of its tiles, and its front face.
void paintRackFront(QPainter& p, qreal cx, qreal front, qreal width, qreal s)
{
    const qreal half = width / 2;
    p.setPen(QPen(kRackEdge, 0.8));
    p.setBrush(kRackTop.lighter(108));
    p.drawRect(QRectF(cx - half + 1.5 * s, front - 4.5 * s, width - 3 * s, 4.5 * s));
    p.setBrush(kRackFront);
    p.drawRect(QRectF(cx - half, front, width, 7 * s));
}

// The 28 tiles, number v on v tiles, standing on four racks on a wooden table.
void drawGameSet(QPainter& p)
{
    const QRectF all(0, 0, 300, 200);
    QLinearGradient wall(0, 0, 0, 30);
    wall.setColorAt(0, QColor(222, 228, 212));
    wall.setColorAt(1, QColor(188, 198, 178));
    p.fillRect(all, wall);

    QLinearGradient wood(0, 26, 0, 200);
    wood.setColorAt(0, QColor(116, 70, 36));
    wood.setColorAt(1, QColor(170, 108, 58));
    p.fillRect(QRectF(0, 26, 300, 174), wood);
    p.setPen(QPen(QColor(96, 56, 26, 110), 0.8));
    for (int i = 0; i < 9; ++i) { // grain
        const qreal y = 36 + i * 19;
        QPainterPath grain;
        grain.moveTo(-10, y);
        grain.cubicTo(90, y + 4 + (i % 3), 200, y - 4 - (i % 2) * 2, 310, y + 2);
        p.drawPath(grain);
    }
    p.fillRect(QRectF(0, 25, 300, 2), QColor(86, 50, 22)); // far edge of the table

    static const int racks[4][7] = {
        {1, 2, 2, 3, 3, 3, 4}, {4, 4, 4, 5, 5, 5, 5}, {5, 6, 6, 6, 6, 6, 6}, {7, 7, 7, 7, 7, 7, 7}};
    static const qreal front[4] = {63, 105, 147, 189};
    static const qreal scale[4] = {0.78, 0.85, 0.92, 1.0};
    for (int r = 0; r < 4; ++r) {
        const qreal s = scale[r], w = 26 * s, h = 34 * s, gap = 5 * s;
        const qreal rowW = 7 * w + 6 * gap, rackW = rowW + 16 * s;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 20, 8, 90)); // shadow on the table
        p.drawRoundedRect(QRectF(150 - rackW / 2 - 2 * s, front[r] + 3 * s, rackW + 6 * s, 7 * s), 3, 3);
        paintRackTop(p, 150, front[r], rackW, s);
        for (int i = 0; i < 7; ++i) {
            const qreal x = 150 - rowW / 2 + w / 2 + i * (w + gap);
            paintStandingTile(p, QPointF(x, front[r] - 2 * s), w, h, racks[r][i]);
        }
        paintRackFront(p, 150, front[r], rackW, s);
    }
}

std::vector<Picture> pictures()
{
    std::vector<Picture> list;
    for (int n = 1; n <= 7; ++n) {
        list.push_back({QStringLiteral("tiles/tile%1").arg(n), {60, 80}, true, [n](QPainter& p) { drawTile(p, n); }});
    }
    list.push_back({QStringLiteral("tiles/blank"), {60, 80}, true, [](QPainter& p) { drawTile(p, 0); }});
    for (int n = 1; n <= 7; ++n) {
        list.push_back(
            {QStringLiteral("buttons/button%1").arg(n), {41, 49}, true, [n](QPainter& p) { drawButton(p, n); }});
    }
    static const char16_t* const spoken[7] = {u"いち", u"に", u"さん", u"し", u"ご", u"ろく", u"しち"};
    for (int n = 1; n <= 7; ++n) {
        const QString text = QString::fromUtf16(spoken[n - 1]);
        list.push_back({QStringLiteral("bubbles/bubble%1").arg(n), {102, 88}, false, [text](QPainter& p) {
                            drawBubble(p, kBubbleNumber, text);
                        }});
    }
    list.push_back({QStringLiteral("bubbles/hit"), {102, 88}, false, [](QPainter& p) {
                        drawBubble(p, kBubbleResult, QStringLiteral("当たり"));
                    }});
    list.push_back({QStringLiteral("bubbles/miss"), {102, 88}, false, [](QPainter& p) {
                        drawBubble(p, kBubbleResult, QStringLiteral("はずれ"));
                    }});
    static const QColor badgeColours[5] = {
        {255, 128, 255}, {255, 128, 64}, {250, 250, 126}, {128, 253, 128}, {126, 251, 252}};
    for (int place = 1; place <= 5; ++place) {
        const QColor fill = badgeColours[place - 1];
        list.push_back({QStringLiteral("badges/place%1").arg(place), {102, 76}, false, [fill, place](QPainter& p) {
                            drawBadge(p, fill, place);
                        }});
    }
    for (int s : {16, 32, 48, 64, 128}) {
        list.push_back({QStringLiteral("icons/kazura%1").arg(s), {s, s}, false, [s](QPainter& p) { drawIcon(p, s); }});
    }
    list.push_back({QStringLiteral("help/gameset"), {300, 200}, true, drawGameSet});
    list.push_back(
        {QStringLiteral("help/setup-table"), {401, 303}, true, [](QPainter& p) { drawSetupTable(p, false); }});
    list.push_back({QStringLiteral("help/logo"), {60, 80}, true, drawLogo});

    // English twins of the pictures that carry writing, under en/, in the Latin face.
    static const char* const spokenEn[7] = {"one", "two", "three", "four", "five", "six", "seven"};
    for (int n = 1; n <= 7; ++n) {
        const QString text = QLatin1String(spokenEn[n - 1]);
        list.push_back({QStringLiteral("en/bubbles/bubble%1").arg(n), {102, 88}, false, [text](QPainter& p) {
                            drawBubble(p, kBubbleNumber, text, kSans);
                        }});
    }
    list.push_back({QStringLiteral("en/bubbles/hit"), {102, 88}, false, [](QPainter& p) {
                        drawBubble(p, kBubbleResult, QStringLiteral("Hit!"), kSans);
                    }});
    list.push_back({QStringLiteral("en/bubbles/miss"), {102, 88}, false, [](QPainter& p) {
                        drawBubble(p, kBubbleResult, QStringLiteral("Miss"), kSans);
                    }});
    static const char* const ordinals[5] = {"st", "nd", "rd", "th", "th"};
    for (int place = 1; place <= 5; ++place) {
        const QColor fill = badgeColours[place - 1];
        const QString unit = QLatin1String(ordinals[place - 1]);
        list.push_back(
            {QStringLiteral("en/badges/place%1").arg(place), {102, 76}, false, [fill, place, unit](QPainter& p) {
                 drawBadge(p, fill, place, unit, kSans);
             }});
    }
    list.push_back(
        {QStringLiteral("en/help/setup-table"), {401, 303}, true, [](QPainter& p) { drawSetupTable(p, true); }});
    return list;
}

// Writes one picture at the given scale; returns its file name below outDir, empty on failure.
QString render(const Picture& pic, const QDir& outDir, int scale)
{
    QImage image(pic.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        pic.draw(p);
    }
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (pic.opaque) {
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                if (qAlpha(out.pixel(x, y)) != 255) {
                    std::fprintf(stderr, "%s: pixel %d,%d not opaque\n", qPrintable(pic.name), x, y);
                    return {};
                }
        out = out.convertToFormat(QImage::Format_RGB32);
    }
    // 96 dpi for 1x, so an @2x picture claims the same physical size.
    const int dpm = qRound(96 / 0.0254 * scale);
    out.setDotsPerMeterX(dpm);
    out.setDotsPerMeterY(dpm);
    const QString name =
        pic.name + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) + QStringLiteral(".png");
    const QString file = outDir.filePath(name);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !out.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return {};
    }
    return name;
}

// The resource file lists every picture under prefix "/", so tiles/tile1.png is :/tiles/tile1.png.
bool writeQrc(const QString& fileName, const QStringList& files)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& name : files)
        out << "    <file>" << name << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}

// Pictures drawn by the other tools in tools/ (the operation picture) stay in the resource file.
QStringList othersIn(const QDir& outDir, const QStringList& written)
{
    QStringList others;
    QDirIterator it(outDir.path(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = outDir.relativeFilePath(it.next());
        if (!written.contains(name))
            others << name;
    }
    others.sort();
    return others;
}

// A missing face would silently change the artwork, so the run stops instead.
bool fontsAvailable()
{
    bool ok = true;
    for (const QString& family : {kGothic, kSans, kNarrow}) {
        const QFontInfo info(outlineFont(family, QFont::Normal));
        // Qt names a face found under several foundries "Family [foundry]".
        if (info.family() != family && !info.family().startsWith(family + QStringLiteral(" ["))) {
            std::fprintf(stderr, "font \"%s\" not found (got \"%s\")\n", qPrintable(family), qPrintable(info.family()));
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kazura-assetgen OUTPUT_DIR\n");
        return 2;
    }
    if (!fontsAvailable())
        return 1;
    // Absolute, so the pictures of the other tools are listed by their path below it.
    const QDir outDir(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    QStringList written;
    for (const Picture& pic : pictures()) {
        for (int scale : {1, 2}) {
            const QString name = render(pic, outDir, scale);
            if (name.isEmpty())
                return 1;
            written << name;
        }
    }
    if (!QDir().mkpath(outDir.filePath(QStringLiteral("icons"))) ||
        !writeIconSvg(outDir.filePath(QStringLiteral("icons/kazura.svg")))) {
        std::fprintf(stderr, "cannot write icons/kazura.svg\n");
        return 1;
    }
    if (!writeQrc(outDir.filePath(QStringLiteral("assets.qrc")), written + othersIn(outDir, written))) {
        std::fprintf(stderr, "cannot write assets.qrc\n");
        return 1;
    }
    std::printf("%d pictures, icons/kazura.svg and assets.qrc written to %s\n", int(written.size()),
                qPrintable(outDir.absolutePath()));
    return 0;
}
