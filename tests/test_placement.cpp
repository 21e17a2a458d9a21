// Where the windows that stay open during play go: beside the main window on every screen the game meets, never
// over it, each other or a window the player placed, inside the screen; narrower before the main window moves;
// over the board's emptiest part only on a screen too small for anything else.
#include "tests/support/PlayByClicks.h"
#include "ui/common/Fonts.h"
#include "ui/common/Placement.h"

#include <QScreen>
#include <QTest>

using namespace kazura;

Q_DECLARE_METATYPE(std::vector<QRect>)

namespace {

// The frames as the game asks for them under a window manager whose frame is 2 pixels wider and 25 taller than
// the client: the main window 1016 × 732 with its menu bar (and a 21-pixel title), the log as tall as the main
// window, the notes taller the narrower they are, as their headers and lines wrap.
const QSize kMainFrame(1018, 753);
const SideWindow kLog{QSize(442, 757), QSize(242, 185), {}};
const SideWindow kNotes{QSize(442, 0), QSize(242, 0), [](int width) { return 340 + (442 - width) / 3; }};

// Where a window manager that centres new windows opens the main window.
QRect Centred(QRect screen)
{
    return QRect(QPoint(screen.left() + std::max(0, (screen.width() - kMainFrame.width()) / 2),
                        screen.top() + std::max(0, (screen.height() - kMainFrame.height()) / 2)),
                 kMainFrame);
}

QString Overlap(const std::vector<QRect>& frames, QRect main, QRect screen)
{
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!screen.contains(frames[i]))
            return QStringLiteral("window %1 leaves the screen").arg(i);
        if (frames[i].intersects(main))
            return QStringLiteral("window %1 covers the main window").arg(i);
        for (std::size_t j = 0; j < i; ++j) {
            if (frames[i].intersects(frames[j]))
                return QStringLiteral("windows %1 and %2 overlap").arg(j).arg(i);
        }
    }
    return {};
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    // Both windows on each screen the game was tried on, the main window where the window manager centred it:
    // beside it, at their full width where a side has room, narrower where it is narrow, and the main window
    // moved to an edge only where no side has room even for narrow ones. 1280 × 720 is 2560 × 1440 at twice the
    // scale.
    void bothWindowsOnEachScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("mainMoves");
        QTest::addColumn<int>("width");
        QTest::newRow("1280×1024") << QRect(0, 0, 1280, 1024) << true << 262;
        QTest::newRow("1366×768") << QRect(0, 0, 1366, 768) << true << 348;
        QTest::newRow("1680×1050") << QRect(0, 0, 1680, 1050) << false << 331;
        QTest::newRow("1920×1080") << QRect(0, 0, 1920, 1080) << false << 442;
        QTest::newRow("2560×1440 at 2×") << QRect(0, 0, 1280, 720) << true << 262;
        QTest::newRow("1920×1080 right of another screen") << QRect(1680, 0, 1920, 1080) << false << 442;
    }
    void bothWindowsOnEachScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(bool, mainMoves);
        QFETCH(int, width);
        const QRect main = Centred(screen);
        const SidePlaces places = PlaceBesideBoard(screen, main, {kLog, kNotes});
        QVERIFY(!places.overBoard);
        QCOMPARE(places.mainTopLeft != main.topLeft(), mainMoves);
        const QRect moved(places.mainTopLeft, main.size());
        QVERIFY(screen.contains(moved) || moved.top() == screen.top());
        QCOMPARE(places.frames.size(), std::size_t{2});
        QCOMPARE(Overlap(places.frames, moved, screen), QString());
        for (const QRect& frame : places.frames) {
            QCOMPARE(frame.width(), width);
            // Beside it, touching its frame.
            QCOMPARE(frame.left(), moved.right() + 1);
        }
        QCOMPARE(places.frames[1].height(), kNotes.heightForWidth(width));
        QVERIFY(places.frames[0].height() >= kLog.least.height());
    }

    // One window, or the second beside one the player placed, in the cases that decide where it goes.
    void oneWindow_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<std::vector<QRect>>("taken");
        QTest::addColumn<QRect>("expected");
        const QRect wide(0, 0, 1920, 1080);
        QTest::newRow("room on the right: level with the top")
            << wide << QRect(QPoint(100, 50), kMainFrame) << std::vector<QRect>{} << QRect(1118, 50, 442, 757);
        QTest::newRow("near the foot: moved up to stay on the screen")
            << wide << QRect(QPoint(100, 400), kMainFrame) << std::vector<QRect>{} << QRect(1118, 323, 442, 757);
        QTest::newRow("at the right edge: on the left")
            << wide << QRect(QPoint(902, 50), kMainFrame) << std::vector<QRect>{} << QRect(460, 50, 442, 757);
        QTest::newRow("a tall screen, no room at the sides: below, shorter")
            << QRect(0, 0, 1100, 1400) << QRect(QPoint(41, 0), kMainFrame) << std::vector<QRect>{}
            << QRect(41, 753, 442, 647);
        QTest::newRow("the player's window on the right: the left")
            << wide << QRect(QPoint(451, 50), kMainFrame) << std::vector<QRect>{QRect(1480, 0, 440, 700)}
            << QRect(9, 50, 442, 757);
        QTest::newRow("the player's window at the right edge: beside the main window, narrower")
            << QRect(0, 0, 1680, 1050) << QRect(QPoint(0, 50), kMainFrame)
            << std::vector<QRect>{QRect(1380, 0, 300, 1050)} << QRect(1018, 50, 362, 757);
    }
    void oneWindow()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(std::vector<QRect>, taken);
        QFETCH(QRect, expected);
        const SidePlaces places = PlaceBesideBoard(screen, main, {kLog}, taken);
        QCOMPARE(places.mainTopLeft, main.topLeft());
        QCOMPARE(places.frames, std::vector<QRect>{expected});
        for (const QRect& other : taken)
            QVERIFY(!expected.intersects(other));
    }

    // Two windows where a side has room for both at their full width: side by side rather than shorter.
    void sideBySideWhereThereIsRoom()
    {
        const QRect screen(0, 0, 1920, 1080);
        const SidePlaces places = PlaceBesideBoard(screen, QRect(QPoint(0, 0), kMainFrame), {kLog, kNotes});
        QCOMPARE(places.frames[0], QRect(1018, 0, 442, 757));
        QCOMPARE(places.frames[1], QRect(1460, 0, 442, kNotes.heightForWidth(442)));
    }

    // On a screen with no room beside the main window wherever it stands, the windows lie over the board where it
    // shows nothing; where nothing is empty enough, over as little as can be.
    void overTheBoardOnlyOnASmallScreen()
    {
        const QRect screen(0, 0, 1024, 768);
        const QRect main(QPoint(3, 0), kMainFrame);
        // The board shows things everywhere but a hole at its right, 300 × 400.
        const QRect hole(700, 200, 300, 400);
        std::vector<QRect> busy{QRect(main.left(), main.top(), main.width(), hole.top() - main.top()),
                                QRect(main.left(), hole.top(), hole.left() - main.left(), main.height()),
                                QRect(hole.left(), hole.bottom() + 1, main.right() - hole.left() + 1, 200),
                                QRect(hole.right() + 1, hole.top(), main.right() - hole.right(), hole.height())};
        const SidePlaces one = PlaceBesideBoard(screen, main, {kLog}, {}, busy);
        QVERIFY(one.overBoard);
        QCOMPARE(one.mainTopLeft, main.topLeft());
        QVERIFY2(hole.contains(one.frames[0]), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                              .arg(one.frames[0].x())
                                                              .arg(one.frames[0].y())
                                                              .arg(one.frames[0].width())
                                                              .arg(one.frames[0].height())));
        QCOMPARE(one.frames[0].width(), hole.width());

        // The second where it covers least, of the board and of the first.
        const SidePlaces two = PlaceBesideBoard(screen, main, {kLog, kNotes}, {}, busy);
        QVERIFY(two.overBoard);
        QCOMPARE(two.frames[0], one.frames[0]);
        QVERIFY(screen.contains(two.frames[1]));
    }

    // The window itself on a laptop's screen, centred as a window manager opens it: the log and the notes opened
    // from the menu stand beside it, which moves to the screen's edge to make room for them, inside the screen.
    // A window the player moved stays where he put it when it opens again; the other keeps clear of it.
    void theWindowsOnALaptop()
    {
        auto window = MakeWindow(2026);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect screen = window->screen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1366, 768));
        window->move((screen.width() - window->frameGeometry().width()) / 2, 0);
        QTRY_VERIFY(window->frameGeometry().left() > 100);
        StartGame(*window);
        Choose(*window, "メニュー経過");
        Choose(*window, "メニュー推理メモ");
        GameLogWindow* log = LogWindowOf(*window);
        NotesWindow* notes = NotesWindowOf(*window);
        QVERIFY(QTest::qWaitForWindowExposed(log));
        QVERIFY(QTest::qWaitForWindowExposed(notes));
        QTRY_COMPARE(window->frameGeometry().left(), screen.left());
        QTRY_COMPARE(Overlap({log->frameGeometry(), notes->frameGeometry()}, window->frameGeometry(), screen),
                     QString());

        // The player moves the log down and makes it shorter; closed and opened again it stays, and the notes
        // opened again keep clear of it, above it.
        const QRect moved(QPoint(1030, 470), QSize(300, 280));
        log->setGeometry(moved);
        QTRY_COMPARE(log->geometry(), moved);
        log->close();
        notes->close();
        Choose(*window, "メニュー経過");
        Choose(*window, "メニュー推理メモ");
        QVERIFY(QTest::qWaitForWindowExposed(notes));
        QTRY_COMPARE(log->geometry(), moved);
        QTRY_COMPARE(Overlap({log->frameGeometry(), notes->frameGeometry()}, window->frameGeometry(), screen),
                     QString());
        QVERIFY(notes->frameGeometry().bottom() < log->frameGeometry().top());
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
