// kazura-helpshot: renders the main window offscreen in the middle of a 5-player game, reduces it and adds the
// six callouts of the operation window; writes help/operation.png (320 x 240) and @2x, or with "en" the English
// twin en/help/operation.png and @2x from the English window; usage: kazura-helpshot OUTPUT_DIR [en].

#include "harness/ScaledPauseTimer.h"
#include "harness/WindowParts.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Layout.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <span>

using namespace kazura;

namespace {

// The picture is shown stretched to the operation window's place of 409 x 369 pixels, so it is composed there
// and mapped onto its 320 x 240 pixels: on screen the window and the callouts keep their true proportions.
const QSizeF kShown(409, 369);
const QSize kPicture(320, 240);
const QRectF kShot(22, 40, 366, 0); // height follows the window's proportions

const QString kFace = QStringLiteral("IPAPGothic");
const QColor kArrow(0, 0, 255);

struct Callout {
    QStringList lines;
    QPointF centre; // of the box, where the picture is shown
    QPoint target;  // in the main window's client area
};

// What the arrows point at, in the main window's client area.
struct Targets {
    QPoint opponentTile, tableTile, hitOrMiss, bubble, ownTile, buttons;
};

// The centre of the shown place nearest to `near`.
QPoint NearestShown(const auto& places, QPoint near)
{
    QPoint best;
    int bestDistance = -1;
    for (const PictureBox* place : places) {
        if (!place->isVisible() || !place->picture())
            continue;
        const int distance = (place->geometry().center() - near).manhattanLength();
        if (bestDistance < 0 || distance < bestDistance) {
            best = place->geometry().center();
            bestDistance = distance;
        }
    }
    return best;
}

Targets FindTargets(const BoardView::Controls& board)
{
    const std::span<PictureBox* const> hands(board.handPlaces);
    Targets targets;
    targets.opponentTile = NearestShown(hands.subspan(7, 7), layout::HandPlace(2, 4).center());
    targets.tableTile = NearestShown(board.tablePlaces, layout::kTableArea.center() + QPoint(60, -40));
    targets.hitOrMiss = board.hitOrMissBubble->geometry().center();
    targets.bubble = board.declarationBubbles[0]->geometry().center();
    targets.ownTile = NearestShown(hands.subspan(0, 7), layout::HandPlace(1, 3).center());
    targets.buttons = layout::NumberButton(3).center();
    return targets;
}

// The scene: a 5-player game from a fixed seed after one round, the human's declaration up.
QImage RenderMainWindow(MainWindow& window, ScaledPauseTimer& pauses, int& menuHeight)
{
    window.show();
    const GameDriver& game = GameOf(window);
    const GameState& state = game.session().game();
    const auto settle = [&] {
        while (game.playback().IsRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    do {
        StartGame(window);
        settle();
    } while (!game.HumanMayDeclare());

    // One round first: he misses, the computer players declare, and the board fills with their reveals.
    const auto heldMost = [&] {
        int best = 1;
        for (int n = 1; n <= 7; ++n)
            if (state.hiddenTally[kHuman][n] > state.hiddenTally[kHuman][best])
                best = n;
        return best;
    };
    for (int n = 1; n <= 7; ++n) {
        if (state.hiddenTally[kHuman][n] == 0) {
            PressNumber(window, n);
            settle();
            break;
        }
    }
    if (!game.HumanMayDeclare()) {
        std::fprintf(stderr, "the scene's game ended early; choose another seed\n");
        return {};
    }
    pauses.setLength(60000);
    PressNumber(window, heldMost()); // his bubble is up: "宣言した数字"
    // The hit picture that follows is shown with it, so both places can be pointed at.
    PictureBox* hit = BoardOf(window).controls().hitOrMissBubble;
    hit->setPicture(&Pictures::Get().HitBubble());
    hit->show();
    menuHeight = window.menuBar()->height();
    return window.grab().toImage();
}

QFont CalloutFont()
{
    QFont font(kFace);
    font.setPixelSize(11);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Where a line from the box's centre towards `to` leaves the box.
QPointF BoxEdgeTowards(const QRectF& box, const QPointF& to)
{
    const QPointF c = box.center();
    const QPointF d = to - c;
    const qreal tx = d.x() == 0 ? 1e9 : (box.width() / 2) / std::abs(d.x());
    const qreal ty = d.y() == 0 ? 1e9 : (box.height() / 2) / std::abs(d.y());
    return c + d * std::min(tx, ty);
}

void DrawArrow(QPainter& p, const QPointF& from, const QPointF& to)
{
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF unit = d / length, normal(-unit.y(), unit.x());
    const qreal head = 6;
    p.setPen(QPen(kArrow, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to - unit * head * 0.8);
    QPolygonF tip;
    tip << to << to - unit * head + normal * head * 0.45 << to - unit * head - normal * head * 0.45;
    p.setPen(Qt::NoPen);
    p.setBrush(kArrow);
    p.drawPolygon(tip);
}

void DrawCallout(QPainter& p, const Callout& callout, const QPointF& target)
{
    const QFont font = CalloutFont();
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString& line : callout.lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const qreal lineHeight = 13;
    const QSizeF size(width + 8, lineHeight * callout.lines.size() + 5);
    const QRectF box(callout.centre - QPointF(size.width() / 2, size.height() / 2), size);
    DrawArrow(p, BoxEdgeTowards(box.adjusted(-1, -1, 1, 1), target), target);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(box);
    for (int i = 0; i < callout.lines.size(); ++i) {
        QPainterPath text;
        const QString& line = callout.lines[i];
        const qreal x = box.center().x() - metrics.horizontalAdvance(line) / 2;
        const qreal y = box.top() + 3 + lineHeight * i + metrics.ascent() - 0.5;
        text.addText(x, y, font, line);
        p.fillPath(text, Qt::black);
    }
}

QImage Compose(const QImage& shot, int menuHeight, const Targets& targets, int scale, bool english)
{
    const QRectF shotRect(kShot.topLeft(), QSizeF(kShot.width(), kShot.width() * shot.height() / shot.width()));
    // From the main window's client area to where the picture is shown.
    const auto shown = [&](QPoint client) {
        return QPointF(shotRect.left() + client.x() * shotRect.width() / shot.width(),
                       shotRect.top() + (client.y() + menuHeight) * shotRect.height() / shot.height());
    };
    QTransform toPixels;
    toPixels.scale(scale * kPicture.width() / kShown.width(), scale * kPicture.height() / kShown.height());

    QImage picture(kPicture * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The window reduced in one step with area averaging, straight to its pixels.
    const QRect shotPixels = toPixels.mapRect(shotRect).toAlignedRect();
    p.drawImage(shotPixels.topLeft(), shot.scaled(shotPixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setTransform(toPixels);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(shotRect.adjusted(-0.5, -0.5, 0.5, 0.5));

    const qreal bottom = (shotRect.bottom() + kShown.height()) / 2;
    const Callout japanese[] = {
        {{QStringLiteral("相手のタイル")}, {90, 20}, targets.opponentTile},
        {{QStringLiteral("場のタイル")}, {shown({880, 0}).x(), shown({0, 320}).y()}, targets.tableTile},
        {{QStringLiteral("当たれば"), QStringLiteral("当たりと"), QStringLiteral("表示")},
         {shown({890, 0}).x(), shown({0, 440}).y()},
         targets.hitOrMiss},
        {{QStringLiteral("宣言"), QStringLiteral("した"), QStringLiteral("数字")}, {22, bottom}, targets.bubble},
        {{QStringLiteral("自分のタイル"), QStringLiteral("すべて無くなると順位・得点表示")},
         {150, bottom},
         targets.ownTile},
        {{QStringLiteral("宣言時押すボタン")}, {340, bottom}, targets.buttons},
    };
    const Callout inEnglish[] = {
        {{QStringLiteral("Opponents' tiles")}, {90, 20}, targets.opponentTile},
        {{QStringLiteral("Table tiles")}, {shown({880, 0}).x(), shown({0, 320}).y()}, targets.tableTile},
        {{QStringLiteral("A hit"), QStringLiteral("shows"), QStringLiteral("Hit!")},
         {shown({890, 0}).x(), shown({0, 440}).y()},
         targets.hitOrMiss},
        {{QStringLiteral("Number"), QStringLiteral("declared")}, {40, bottom}, targets.bubble},
        {{QStringLiteral("Your tiles"), QStringLiteral("All gone: your place and points")},
         {162, bottom},
         targets.ownTile},
        {{QStringLiteral("Buttons to declare")}, {340, bottom}, targets.buttons},
    };
    for (const Callout& callout : english ? inEnglish : japanese)
        DrawCallout(p, callout, shown(callout.target));
    p.end();
    const int dpm = qRound(96 / 0.0254 * scale);
    picture.setDotsPerMeterX(dpm);
    picture.setDotsPerMeterY(dpm);
    return picture;
}

// The resource file lists every picture; the two written here are added if missing.
bool ListInQrc(const QString& qrcFile, const QStringList& names)
{
    QFile file(qrcFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString qrc = QString::fromUtf8(file.readAll());
    file.close();
    const QString end = QStringLiteral("</qresource>");
    if (!qrc.contains(end))
        return false;
    for (const QString& name : names) {
        const QString entry = QStringLiteral("<file>%1</file>").arg(name);
        if (!qrc.contains(entry))
            qrc.replace(end, QStringLiteral("    ") + entry + u'\n' + end);
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    return file.write(qrc.toUtf8()) >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool english = argc == 3 && QByteArray(argv[2]) == "en";
    if (argc != 2 && !english) {
        std::fprintf(stderr, "usage: kazura-helpshot OUTPUT_DIR [en]\n");
        return 2;
    }
    if (english)
        InstallLanguage(QStringLiteral("en"));
    if (QFontInfo(CalloutFont()).family() != kFace) {
        std::fprintf(stderr, "font \"%s\" not found\n", qPrintable(kFace));
        return 1;
    }
    RegisterFontSubstitutes();
    QApplication::setFont(GothicFont(9, false));

    // The pauses pass at once until the scene holds one.
    auto timer = std::make_unique<ScaledPauseTimer>(0);
    ScaledPauseTimer& pauses = *timer;
    MainWindow window(std::make_unique<GameDriver>(std::make_unique<SplitMix64>(20090314), std::move(timer)));
    int menuHeight = 0;
    const QImage shot = RenderMainWindow(window, pauses, menuHeight);
    if (shot.isNull())
        return 1;
    const Targets targets = FindTargets(BoardOf(window).controls());

    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString folder = english ? QStringLiteral("en/help") : QStringLiteral("help");
    if (!out.mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s/help\n", argv[1]);
        return 1;
    }
    const QStringList names{folder + QStringLiteral("/operation.png"), folder + QStringLiteral("/operation@2x.png")};
    for (int scale : {1, 2}) {
        if (!Compose(shot, menuHeight, targets, scale, english).save(out.filePath(names[scale - 1]), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(names[scale - 1])));
            return 1;
        }
    }
    if (!ListInQrc(out.filePath(QStringLiteral("assets.qrc")), names)) {
        std::fprintf(stderr, "cannot list the pictures in assets.qrc\n");
        return 1;
    }
    std::printf("%s and %s written to %s\n", qPrintable(names[0]), qPrintable(names[1]),
                qPrintable(out.absolutePath()));
    return 0;
}
