// test_assets: the embedded pictures have the sizes, transparency and colours the game relies on.

#include <QImage>
#include <QRect>
#include <QtTest>

namespace {

QString doubled(const QString& path)
{
    QString name = path;
    return name.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
}

// Converting to ARGB32 gives every picture the same pixel layout, so qAlpha and the colour
// channels read alike whatever format the file was stored in.
QImage load(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

bool nearColour(QRgb pixel, const QColor& colour, int tolerance)
{
    // A pixel matches only when it is fully opaque and each channel is within tolerance; with
    // tolerance 0 it must equal the colour exactly.
    return qAlpha(pixel) == 255 && qAbs(qRed(pixel) - colour.red()) <= tolerance &&
           qAbs(qGreen(pixel) - colour.green()) <= tolerance && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QString describe(QRgb pixel)
{
    return QStringLiteral("argb(%1,%2,%3,%4)").arg(qAlpha(pixel)).arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

const int kIconSizes[] = {16, 32, 48, 64, 128};

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizesAndCorners_data();
    void sizesAndCorners();
    void doubleMatchesSingle_data();
    void doubleMatchesSingle();
    void interiorColour_data();
    void interiorColour();
    void holdsInk_data();
    void holdsInk();
};

void TestAssets::initTestCase()
{
    // Failing here once stops the run before every data row fails on its own for want of the
    // resource file.
    QVERIFY2(QFile::exists(QStringLiteral(":/tiles/tile1.png")), "assets/assets.qrc is not compiled into this test");
}

// Every picture in both scales: tiles, buttons and help pictures are opaque to the edge,
// bubbles, badges and icons are transparent outside their outline.
void TestAssets::sizesAndCorners_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");

    auto add = [](const QString& path, QSize size, bool opaque) {
        // Each row is named by its path, so a failure points at the picture concerned.
        QTest::newRow(qPrintable(path)) << path << size << opaque;
    };
    for (int n = 1; n <= 7; ++n) {
        add(QStringLiteral(":/tiles/tile%1.png").arg(n), {60, 80}, true);
        add(QStringLiteral(":/buttons/button%1.png").arg(n), {41, 49}, true);
        add(QStringLiteral(":/bubbles/bubble%1.png").arg(n), {102, 88}, false);
    }
    add(QStringLiteral(":/tiles/blank.png"), {60, 80}, true);
    add(QStringLiteral(":/bubbles/hit.png"), {102, 88}, false);
    add(QStringLiteral(":/bubbles/miss.png"), {102, 88}, false);
    for (int place = 1; place <= 5; ++place)
        add(QStringLiteral(":/badges/place%1.png").arg(place), {102, 76}, false);
    for (int s : kIconSizes)
        add(QStringLiteral(":/icons/kazura%1.png").arg(s), {s, s}, false);
    add(QStringLiteral(":/help/gameset.png"), {300, 200}, true);
    add(QStringLiteral(":/help/setup-table.png"), {401, 303}, true);
    add(QStringLiteral(":/help/logo.png"), {60, 80}, true);
}

void TestAssets::sizesAndCorners()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);

    // Every row checks both files, the @2x one at twice the size: a tile of 60×80 must be 120×160.
    for (int scale : {1, 2}) {
        const QString file = scale == 1 ? path : doubled(path);
        const QImage image = load(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), size * scale);
        if (opaque) {
            // Opaque pictures are checked at every pixel, so a single see-through pixel anywhere
            // fails the row.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(file).arg(x).arg(y)));
        } else {
            // Pictures with transparency are checked at their four corner pixels only.
            const int r = image.width() - 1, b = image.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
                QVERIFY2(qAlpha(image.pixel(corner)) == 0,
                         qPrintable(QStringLiteral("%1 corner %2,%3").arg(file).arg(corner.x()).arg(corner.y())));
        }
    }
}

// The @2x picture is the same drawing as the 1x one, not some other picture of double size.
void TestAssets::doubleMatchesSingle_data() { sizesAndCorners_data(); }

void TestAssets::doubleMatchesSingle()
{
    QFETCH(QString, path);
    const QImage single = load(path);
    // The @2x picture is shrunk to the 1x size with smooth scaling, so the two drawings can be
    // compared pixel by pixel.
    const QImage reduced = load(doubled(path)).scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(reduced.size(), single.size());
    qint64 difference = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            const QRgb a = single.pixel(x, y), b = reduced.pixel(x, y);
            difference += qAbs(qAlpha(a) - qAlpha(b)) + qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                          qAbs(qBlue(a) - qBlue(b));
        }
    }
    // This is the mean absolute difference over all four channels: a 60×80 tile has 19200 samples,
    // so a total difference of 38400 gives 2.0 and passes, while 57600 gives 3.0 and fails.
    const double perChannel = double(difference) / (4.0 * single.width() * single.height());
    // Antialiasing alone differs by about 1 per channel; another picture differs by 6 or more.
    QVERIFY2(perChannel < 3.0, qPrintable(QStringLiteral("mean difference %1").arg(perChannel)));
}

// Points chosen clear of text and outlines; (x, y) at 1x is (2x, 2y) at @2x.
void TestAssets::interiorColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    const QColor black(0, 0, 0), white(255, 255, 255), yellow(255, 255, 0);
    auto add = [](const QString& what, const QString& path, QPoint point, const QColor& colour) {
        QTest::newRow(qPrintable(path + u' ' + what)) << path << point << colour;
    };
    QStringList tiles;
    for (int n = 1; n <= 7; ++n)
        tiles << QStringLiteral(":/tiles/tile%1.png").arg(n);
    tiles << QStringLiteral(":/tiles/blank.png") << QStringLiteral(":/help/logo.png");
    for (const QString& tile : tiles) {
        // Three points on one row of a tile: x=1 must be black, x=3 white and (6,6) black; at @2x
        // they become (2,80), (6,80) and (12,12).
        add(QStringLiteral("frame line 3 px inside"), tile, {3, 40}, white);
        add(QStringLiteral("edge outside the frame"), tile, {1, 40}, black);
        add(QStringLiteral("body inside the frame"), tile, {6, 6}, black);
    }
    for (int n = 1; n <= 7; ++n) {
        const QString button = QStringLiteral(":/buttons/button%1.png").arg(n);
        add(QStringLiteral("frame line"), button, {2, 24}, white);
        add(QStringLiteral("body"), button, {5, 5}, black);
        add(QStringLiteral("fill"), QStringLiteral(":/bubbles/bubble%1.png").arg(n), {54, 12}, QColor(153, 255, 153));
    }
    add(QStringLiteral("fill"), QStringLiteral(":/bubbles/hit.png"), {54, 12}, QColor(128, 255, 255));
    add(QStringLiteral("fill"), QStringLiteral(":/bubbles/miss.png"), {54, 12}, QColor(128, 255, 255));
    // Indexed by place minus one, so place1.png must be (255,128,255) at (51,14).
    const QColor badge[5] = {{255, 128, 255}, {255, 128, 64}, {250, 250, 126}, {128, 253, 128}, {126, 251, 252}};
    for (int place = 1; place <= 5; ++place)
        add(QStringLiteral("fill"), QStringLiteral(":/badges/place%1.png").arg(place), {51, 14}, badge[place - 1]);
    for (int s : kIconSizes)
        add(QStringLiteral("question mark"), QStringLiteral(":/icons/kazura%1.png").arg(s), {s / 2, s * 3 / 4}, yellow);
    add(QStringLiteral("white border"), QStringLiteral(":/icons/kazura32.png"), {4, 16}, white);
    add(QStringLiteral("black tile"), QStringLiteral(":/icons/kazura32.png"), {8, 4}, black);
    add(QStringLiteral("white margin"), QStringLiteral(":/help/setup-table.png"), {2, 150}, white);
    add(QStringLiteral("outer rule"), QStringLiteral(":/help/setup-table.png"), {5, 150}, black);
}

void TestAssets::interiorColour()
{
    QFETCH(QString, path);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    for (int scale : {1, 2}) {
        const QString file = scale == 1 ? path : doubled(path);
        // The point is doubled along with the picture, and the colour must match exactly at both
        // scales.
        const QRgb pixel = load(file).pixel(point * scale);
        QVERIFY2(nearColour(pixel, colour, 0), qPrintable(QStringLiteral("%1 at %2,%3 is %4")
                                                              .arg(file)
                                                              .arg(point.x() * scale)
                                                              .arg(point.y() * scale)
                                                              .arg(describe(pixel))));
    }
}

// Numerals, words and places are really drawn where they belong; the blank tile bears nothing.
void TestAssets::holdsInk_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<bool>("inked");

    const QColor black(0, 0, 0), white(255, 255, 255);
    auto add = [](const QString& path, QRect area, const QColor& ink, bool inked) {
        QTest::newRow(qPrintable(path)) << path << area << ink << inked;
    };
    for (int n = 1; n <= 7; ++n) {
        // QRect takes x, y, width and height, so {10, 17, 40, 46} covers x 10 to 49 and y 17 to
        // 62.
        add(QStringLiteral(":/tiles/tile%1.png").arg(n), {10, 17, 40, 46}, white, true);
        add(QStringLiteral(":/buttons/button%1.png").arg(n), {6, 10, 29, 29}, white, true);
        add(QStringLiteral(":/bubbles/bubble%1.png").arg(n), {26, 24, 56, 29}, black, true);
    }
    // The blank tile must show no white at all within its area, while the logo row uses the same
    // area and needs ink in it.
    add(QStringLiteral(":/tiles/blank.png"), {5, 5, 50, 70}, white, false);
    add(QStringLiteral(":/help/logo.png"), {5, 5, 50, 70}, white, true);
    add(QStringLiteral(":/bubbles/hit.png"), {26, 24, 56, 29}, black, true);
    add(QStringLiteral(":/bubbles/miss.png"), {26, 24, 56, 29}, black, true);
    for (int place = 1; place <= 5; ++place)
        add(QStringLiteral(":/badges/place%1.png").arg(place), {28, 27, 46, 24}, black, true);
}

void TestAssets::holdsInk()
{
    QFETCH(QString, path);
    QFETCH(QRect, area);
    QFETCH(QColor, ink);
    QFETCH(bool, inked);

    for (int scale : {1, 2}) {
        const QString file = scale == 1 ? path : doubled(path);
        const QImage image = load(file);
        // Scaling both corner and size keeps the same part of the drawing: {10,17,40,46} becomes
        // {20,34,80,92} at @2x.
        const QRect pixels(area.topLeft() * scale, area.size() * scale);
        int count = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                count += nearColour(image.pixel(x, y), ink, 40) ? 1 : 0;
        if (inked)
            QVERIFY2(count >= 20 * scale * scale, qPrintable(QStringLiteral("%1: %2 ink pixels").arg(file).arg(count)));
        else
            QVERIFY2(count == 0, qPrintable(QStringLiteral("%1: %2 ink pixels").arg(file).arg(count)));
    }
}

// QTEST_GUILESS_MAIN runs the test with a QCoreApplication, since it reads files and pixels and
// opens no windows.
QTEST_GUILESS_MAIN(TestAssets)
#include "test_assets.moc"
