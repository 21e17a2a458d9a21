// The game log: its lines are the steps of the game as the board shows them, it keeps earlier games above the
// new heading, follows the play unless scrolled up, and reads with the keyboard and a screen reader.
#include "players/ComputerPlayers.h"
#include "tests/support/PlayByClicks.h"
#include "tests/support/StepLog.h"
#include "ui/common/Fonts.h"
#include "ui/main/GameLogWindow.h"
#include "ui/main/MainWindow.h"

#include <QAccessible>
#include <QListView>
#include <QScrollBar>
#include <QTest>

using namespace kazura;

namespace {

// The words of each step a headless replay of the game reports, in order; bubbles: the lines of the steps
// that hold the board for a pause.
QString Told(const AnnouncedStep& step) { return Announcer::TextOf(step); }

QStringList ExpectedLines(const std::vector<std::string>& steps, const GameState& end, QList<int>& bubbles)
{
    QStringList lines{GameLog::Heading(1)};
    int players = 0;
    int declared = 0;
    bool dealt = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QStringList w = QString::fromStdString(steps[i]).split(u' ');
        const auto at = [&](int k) { return w[k].toInt(); };
        if (w[0] == "names") {
            players = at(1);
        } else if (w[0] == "faceup" && !dealt) {
            dealt = true;
            const QStringList next = QString::fromStdString(steps[i + 1]).split(u' ');
            lines << Told(told::Deal{players, next[0] == "declare" ? next[1].toInt() : kHuman});
        } else if (w[0] == "declare") {
            declared = at(2);
            bubbles << lines.size();
            lines << Told(told::Declaration{at(1), declared});
        } else if (w[0] == "hit" || w[0] == "miss") {
            bubbles << lines.size();
            lines << Told(told::HitOrMiss{at(1), w[0] == "hit"});
        } else if (w[0] == "hide") {
            lines << Told(told::TileToTable{at(1), at(2), declared});
        } else if (w[0] == "badge") {
            lines << Told(told::Place{at(1), at(2)});
        } else if (w[0] == "points") {
            lines << Told(told::Points{end.points, end.playerCount});
        } else if (w[0] == "end") {
            // The end holds the board while its words are heard.
            bubbles << lines.size() - 1;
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

    // A seeded game's log holds, after its heading, the words of every step the engine reported, in order;
    // while a bubble is up, the log ends with that bubble's step, though the engine has reported more.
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
        QList<int> bubbles;
        const QStringList expected = ExpectedLines(log.steps, game.state(), bubbles);
        QVERIFY(expected.size() > 20);
        QCOMPARE(window->gameLog().stringList(), expected);
        QCOMPARE(atPauses.size(), bubbles.size());
        for (int k = 0; k < atPauses.size(); ++k)
            QCOMPARE(atPauses[k], expected.mid(0, bubbles[k] + 1));
    }

    // A new game starts with its heading under the old game's lines; what the old game had not yet shown
    // never appears.
    void earlierGamesStayAboveTheNewHeading()
    {
        auto window = MakeGame(1, 5, 60000);
        window->StartGame(); // a computer opens; his first bubble stays up
        const QStringList first = window->gameLog().stringList();
        QCOMPARE(first.size(), 3);
        QCOMPARE(first[0], GameLog::Heading(1));
        window->StartGame();
        const QStringList lines = window->gameLog().stringList();
        QVERIFY(lines.size() > first.size() + 1);
        QCOMPARE(lines.mid(0, first.size()), first);
        QCOMPARE(lines[first.size()], GameLog::Heading(2));
        for (int row = 0; row < lines.size(); ++row)
            QCOMPARE(window->gameLog().IsHeading(row), row == 0 || row == first.size());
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

        window->StartGame();
        QVERIFY(PlayToTheEnd(*window)); // the open log does not hold the game
        QVERIFY(bar->maximum() > 0);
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
};

QTEST_MAIN(TestGameLog)
#include "test_game_log.moc"
