// On a screen of device pixel ratio 2 the pictures are drawn from their double-density files.
#include "ui/common/PictureBox.h"

#include <QApplication>
#include <QTest>

using namespace kazura;

namespace {

// Mean absolute difference per channel of two images of the same size.
double Difference(const QImage& a, const QImage& b)
{
    // Both images are brought to one format so pixel() compares colour channels alike; alpha is
    // dropped.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Dividing by three channels times pixels gives a mean between 0 and 255; it assumes b is at
    // least as large as a.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void doubleDensityPictureIsUsed_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::newRow("tile") << ":/tiles/tile7";
        QTest::newRow("bubble") << ":/bubbles/bubble3";
        QTest::newRow("badge") << ":/badges/place1";
    }
    void doubleDensityPictureIsUsed()
    {
        QFETCH(QString, stem);
        // The ratio comes from QT_SCALE_FACTOR, which main sets before the application exists.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        const Picture picture(stem);
        QCOMPARE(picture.For(2.0).devicePixelRatio(), 2.0);
        QCOMPARE(picture.For(2.0).size(), picture.For(1.0).size() * 2);

        // A hand place of 73 × 105 drawn on this screen: 146 × 210 device pixels.
        QWidget host;
        host.setAttribute(Qt::WA_NoSystemBackground);
        PictureBox box(&host);
        box.setGeometry(0, 0, 73, 105);
        box.setPicture(&picture);
        host.resize(73, 105);
        // grab() renders at the screen's ratio, so 73 × 105 logical pixels give 146 × 210.
        const QImage drawn = box.grab().toImage();
        QCOMPARE(drawn.size(), QSize(146, 210));
        // The box is expected to match the @2x file scaled to size more closely than the
        // single-density file enlarged to it.
        const QImage sharp = QImage(stem + "@2x.png").scaled(146, 210, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage blurred = QImage(stem + ".png").scaled(146, 210, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(Difference(drawn, sharp) < Difference(drawn, blurred));
    }
};

int main(int argc, char** argv)
{
    // Set before QApplication is built, which is when Qt reads the factor.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_hidpi.moc"
