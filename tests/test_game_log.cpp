// The game log: its lines are the steps of the game as the board shows them, it keeps earlier games above the
// new heading, follows the play unless scrolled up, and reads with the keyboard and a screen reader.
#include "players/ComputerPlayers.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/PlayByClicks.h"
#include "tests/support/StepLog.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Placement.h"
#include "ui/main/GameLogWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/StepWords.h"

#include <QAccessible>
#include <QListView>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace kazura;

namespace {

const QString kNames[5] = {"ＹＯＵ", "Ａ", "Ｂ", "Ｃ", "Ｄ"};
const QString kReadings[7] = {"いち", "に", "さん", "し", "ご", "ろく", "しち"};

// The lines a headless replay of the game makes, in order, and the log as it stands at each pause: one line
// per declaration, completed by its outcome, and the deal (with what it laid on the table), the places and the
// end on lines of their own.
QStringList ExpectedLines(const StepLog& log, const GameState& end, QList<QStringList>& atPauses)
{
    const std::vector<std::string>& steps = log.steps;
    QStringList lines{QStringLiteral("第1局")};
    int players = 0;
    QString declared;
    bool dealt = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QStringList w = QString::fromStdString(steps[i]).split(u' ');
        const auto at = [&](int k) { return w[k].toInt(); };
        const auto who = [&](int k) { return kNames[at(k) - 1]; };
        if (w[0] == "names") {
            players = at(1);
        } else if (w[0] == "faceup" && !dealt) {
            dealt = true;
            const QStringList next = QString::fromStdString(steps[i + 1]).split(u' ');
            lines << StepWords::TextOf(
                shown::Deal{players, next[0] == "declare" ? next[1].toInt() : kHuman, log.dealtFaceUp});
        } else if (w[0] == "declare") {
            declared = w[2];
            lines << who(1) + ": " + kReadings[at(2) - 1];
            atPauses << lines;
        } else if (w[0] == "miss") {
            lines.last() += QStringLiteral(" → はずれ");
            atPauses << lines;
        } else if (w[0] == "hit") {
            const QStringList hide = QString::fromStdString(steps.at(i + 1)).split(u' ');
            lines.last() += QStringLiteral(" → 当たり、%1の%2枚目（%3）が場へ").arg(who(1), hide.at(2), declared);
            atPauses << lines;
        } else if (w[0] == "badge") {
            lines << QStringLiteral("%1が%2位で上がり").arg(who(1), w[2]);
        } else if (w[0] == "points") {
            lines << StepWords::TextOf(shown::Points{end.points, end.playerCount});
        } else if (w[0] == "end") {
            // The end holds the board while its words are heard.
            atPauses << lines;
        }
    }
    return lines;
}

std::unique_ptr<MainWindow> MakeGame(std::uint64_t seed, int players, int pause = 0)
{
    auto window = MakeWindow(seed, pause);
    window->settings().playerCount = players;
    return window;
}

} // namespace

class TestGameLog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    // A seeded game's log holds, after its heading, a line for every declaration the engine reported with its
    // outcome, in order; while a bubble is up, the log ends with that bubble's step, though the engine has
    // reported more.
    void linesAreTheStepsAsShown_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("seed");
        QTest::newRow("2 players") << 2 << 11;
        QTest::newRow("5 players, a computer opens") << 5 << 1;
    }
    void linesAreTheStepsAsShown()
    {
        QFETCH(int, players);
        QFETCH(int, seed);
        auto window = MakeGame(seed, players);
        QList<QStringList> atPauses;
        connect(&window->playback(), &TurnPlayback::paused, this, [&] { atPauses << window->gameLog().stringList(); });
        window->StartGame();
        QVERIFY(PlayToTheEnd(*window));

        SplitMix64 random(seed);
        ComputerPlayers computers;
        StepLog log;
        Game game(random, computers, &log);
        game.StartGame(players);
        HumanPolicy human;
        for (int declarations = 0; !game.IsOver(); ++declarations) {
            QVERIFY2(declarations < 500, "the game did not end");
            game.Declare(human.Next(game.state()));
        }
        QList<QStringList> expectedAtPauses;
        const QStringList expected = ExpectedLines(log, game.state(), expectedAtPauses);
        QVERIFY(expected.size() > 10);
        QCOMPARE(window->gameLog().stringList(), expected);
        QCOMPARE(atPauses.size(), expectedAtPauses.size());
        for (int k = 0; k < atPauses.size(); ++k)
            QCOMPARE(atPauses[k], expectedAtPauses[k]);
    }

    // A new game starts with its heading under the old game's lines; what the old game had not yet shown
    // never appears.
    void earlierGamesStayAboveTheNewHeading()
    {
        auto window = MakeGame(1, 5, 60000);
        window->StartGame(); // a computer opens; his first bubble stays up
        const QStringList first = window->gameLog().stringList();
        QCOMPARE(first.size(), 3);
        QCOMPARE(first[0], QStringLiteral("第1局"));
        window->StartGame();
        const QStringList lines = window->gameLog().stringList();
        QVERIFY(lines.size() > first.size() + 1);
        QCOMPARE(lines.mid(0, first.size()), first);
        QCOMPARE(lines[first.size()], QStringLiteral("第1局"));
        for (int row = 0; row < lines.size(); ++row)
            QCOMPARE(window->gameLog().IsHeading(row), row == 0 || row == first.size());
    }

    // Each heading counts the game within its series as the series results count it: single games are each
    // a first game, and a series starts again when the number of players changes or the games setting is
    // lowered below the game in progress.
    void headingsCountWithinTheSeries()
    {
        auto window = MakeGame(7, 3);
        ModalCloser closeSeriesWindows([](QDialog&) {});
        const struct {
            int players;
            int games;
            const char* heading;
        } games[] = {{3, 1, "第1局"},          {3, 1, "第1局"},          {3, 3, "第1局（3局中）"},
                     {3, 3, "第2局（3局中）"}, {2, 3, "第1局（3局中）"}, {2, 3, "第2局（3局中）"},
                     {2, 3, "第3局（3局中）"}, {2, 3, "第1局（3局中）"}, {2, 2, "第2局（2局中）"},
                     {2, 1, "第1局"}};
        QStringList expected;
        for (const auto& game : games) {
            window->settings().playerCount = game.players;
            window->settings().gamesPerSeries = game.games;
            window->StartGame();
            QVERIFY(PlayToTheEnd(*window));
            expected << QString::fromUtf8(game.heading);
        }
        QStringList headings;
        for (int row = 0; row < window->gameLog().rowCount(); ++row) {
            if (window->gameLog().IsHeading(row))
                headings << window->gameLog().stringList()[row];
        }
        QCOMPARE(headings, expected);
    }

    // Beside the main window where the screen has room, on the first side that has it; without room, where
    // the window covers least of the board. The frame never leaves the screen.
    void placedOffTheBoard_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1680, 1050);
        QTest::newRow("room on the right")
            << QRect(100, 50, 1000, 800) << QSize(400, 800) << screen << QPoint(1100, 50);
        QTest::newRow("moved right: the left")
            << QRect(600, 50, 1000, 800) << QSize(400, 800) << screen << QPoint(200, 50);
        QTest::newRow("wide: below") << QRect(20, 10, 1640, 700) << QSize(400, 300) << screen << QPoint(20, 710);
        QTest::newRow("wide, low: above") << QRect(20, 340, 1640, 700) << QSize(400, 300) << screen << QPoint(20, 40);
        // The board is the main window less its 50-pixel frame and menu band at the top.
        QTest::newRow("no room, main nearer the left")
            << QRect(200, 0, 1200, 1000) << QSize(400, 1000) << screen << QPoint(1280, 0);
        QTest::newRow("no room, main nearer the right")
            << QRect(380, 0, 1200, 1000) << QSize(400, 1000) << screen << QPoint(0, 0);
        QTest::newRow("no room, main at the top")
            << QRect(0, 0, 1680, 700) << QSize(1680, 500) << screen << QPoint(0, 550);
        QTest::newRow("screen not at the origin")
            << QRect(1780, 100, 1000, 800) << QSize(400, 800) << QRect(1680, 0, 1920, 1080) << QPoint(2780, 100);
    }
    void placedOffTheBoard()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, window);
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        const QRect board = main.adjusted(0, 50, 0, 0);
        const QPoint placed = PlaceOffBoard(main, board, window, screen);
        QCOMPARE(placed, expected);
        QVERIFY(screen.contains(QRect(placed, window)));
    }

    // The log opens beside the main window where it is at that moment, also after the main window moved,
    // and every line shows whole: the end, with every player's points, wraps rather than being cut off.
    void opensBesideTheMainWindowAndShowsWholeLines()
    {
        InstallLanguage(QStringLiteral("en"));
        const auto restore = qScopeGuard([] { InstallLanguage(QStringLiteral("ja")); });
        auto window = MakeGame(2026, 5);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->StartGame();
        QVERIFY(PlayToTheEnd(*window));
        const QRect screen = window->screen()->availableGeometry();
        for (const QPoint& at : {screen.topLeft(), screen.topRight() - QPoint(window->frameGeometry().width(), 0)}) {
            window->move(at);
            window->ShowGameLog();
            GameLogWindow* log = window->gameLogWindow();
            QVERIFY(QTest::qWaitForWindowExposed(log));
            const QSize frame = log->size() + (window->frameGeometry().size() - window->size());
            const QRect board(window->board().mapToGlobal(QPoint(0, 0)), window->board().size());
            QCOMPARE(log->pos(), PlaceOffBoard(window->frameGeometry(), board, frame, screen));
            log->close();
        }

        window->ShowGameLog();
        QListView* list = window->gameLogWindow()->list();
        QVERIFY(QTest::qWaitForWindowExposed(window->gameLogWindow()));
        list->doItemsLayout();
        const QStringList lines = window->gameLog().stringList();
        QVERIFY(lines.last().startsWith(QStringLiteral("Game over.")));
        for (int row = 0; row < lines.size(); ++row) {
            const QRect shown = list->visualRect(window->gameLog().index(row));
            const QRect needed = list->fontMetrics().boundingRect(shown, Qt::TextWordWrap, lines[row]);
            QVERIFY2(shown.width() <= list->viewport()->width() && needed.height() <= shown.height(),
                     qPrintable(lines[row]));
        }
    }

    // Ctrl+L opens the log beside the game without holding it; the list follows the newest line until the
    // player scrolls up, a screen reader finds a list of the lines, and Escape closes the window.
    void windowFollowsThePlay()
    {
        auto window = MakeGame(2026, 5);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        GameLogWindow* logWindow = window->gameLogWindow();
        QVERIFY(logWindow);
        QVERIFY(logWindow->isVisible());
        QVERIFY(!logWindow->isModal());
        QCOMPARE(logWindow->windowTitle(), QStringLiteral("KAZURA経過"));
        QScrollBar* bar = logWindow->list()->verticalScrollBar();

        // One game fits the window; the second runs past its foot.
        for (int game = 0; game < 2; ++game) {
            window->StartGame();
            QVERIFY(PlayToTheEnd(*window)); // the open log does not hold the game
        }
        // Wrapped lines are laid out once control returns to the event loop.
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        bar->setValue(0);
        window->StartGame();
        QVERIFY(PlayToTheEnd(*window));
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum());
        window->StartGame();
        QVERIFY(WaitForTurn(*window));
        QCOMPARE(bar->value(), bar->maximum());

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(logWindow->list());
        QCOMPARE(list->role(), QAccessible::List);
        const QStringList lines = window->gameLog().stringList();
        QCOMPARE(list->childCount(), lines.size());
        for (int row : {0, 1, int(lines.size()) - 1}) {
            QCOMPARE(list->child(row)->role(), QAccessible::ListItem);
            QCOMPARE(list->child(row)->text(QAccessible::Name), lines[row]);
        }

        QTest::keyClick(logWindow->list(), Qt::Key_Escape);
        QVERIFY(!logWindow->isVisible());
        window->ShowGameLog();
        QCOMPARE(window->gameLogWindow(), logWindow);
        QVERIFY(logWindow->isVisible());
    }

    // Each opening makes the newest line current once the list has the focus, which is when a screen reader
    // is told to read it, also after the player had moved up through the log.
    void openingReadsTheNewestLine()
    {
        auto window = MakeGame(2026, 5);
        window->StartGame();
        QVERIFY(PlayToTheEnd(*window));
        const int newest = window->gameLog().rowCount() - 1;
        QList<int> currentWithFocus;
        for (int opening = 0; opening < 2; ++opening) {
            currentWithFocus.clear();
            window->ShowGameLog();
            QListView* list = window->gameLogWindow()->list();
            if (opening == 0)
                connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                        [&currentWithFocus, list](const QModelIndex& current) {
                            if (list->hasFocus() && current.isValid())
                                currentWithFocus << current.row();
                        });
            QVERIFY(QTest::qWaitForWindowActive(window->gameLogWindow()));
            QVERIFY(QTest::qWaitFor([&] { return !currentWithFocus.isEmpty(); }, 2000));
            QCOMPARE(currentWithFocus.last(), newest);
            QCOMPARE(list->currentIndex().row(), newest);
            QTest::keyClick(list, Qt::Key_Up);
            QCOMPARE(list->currentIndex().row(), newest - 1);
            QTest::keyClick(list, Qt::Key_Escape);
        }
    }
};

QTEST_MAIN(TestGameLog)
#include "test_game_log.moc"
