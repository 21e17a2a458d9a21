// The game log: its lines are the steps of the game as the board shows them, it keeps earlier games above the
// new heading, follows the play unless scrolled up, and reads with the keyboard and a screen reader.
#include "players/ComputerPlayers.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/PlayByClicks.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Placement.h"
#include "ui/game/QtWords.h"
#include "ui/main/MainWindow.h"
#include "ui/side/GameLogModel.h"

#include <QAccessible>
#include <QListView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

using namespace kazura;

namespace {

const QString kNames[5] = {"ＹＯＵ", "Ａ", "Ｂ", "Ｃ", "Ｄ"};

// Keeps the engine's steps of a game as it reports them.
class Steps final : public GameObserver {
public:
    std::vector<Step> steps;
    void Take(const Step& step) override { steps.push_back(step); }
};

// The lines a headless replay of the game makes, in order, and the log as it stands at each pause: the heading
// with the deal's number, one line per declaration (its number in digits), completed by its outcome, and the deal
// (with what it laid on the table), the places and the end on lines of their own.
QStringList ExpectedLines(const std::vector<Step>& steps, const Words& words, std::uint64_t deal,
                          QList<QStringList>& atPauses)
{
    QStringList lines{QStringLiteral("第1局　配り番号 %1").arg(deal)};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (const auto* deal = std::get_if<step::Deal>(&step)) {
            const auto* next = i + 1 < steps.size() ? std::get_if<step::Declaration>(&steps[i + 1]) : nullptr;
            lines << Text(
                words.Written(shown::Deal{deal->playerCount, next ? next->player : kHuman, deal->handSize,
                                          HumanHandView(deal->hand, deal->playerCount, deal->handSize), deal->table}));
        } else if (const auto* d = std::get_if<step::Declaration>(&step)) {
            lines << kNames[d->player - 1] + ": " + QString::number(d->number);
            atPauses << lines;
        } else if (std::holds_alternative<step::Miss>(step)) {
            lines.last() += QStringLiteral(" → はずれ");
            atPauses << lines;
        } else if (const auto* hit = std::get_if<step::Hit>(&step)) {
            lines.last() += QStringLiteral(" → 当たり、%1の%2枚目（%3）が場へ")
                                .arg(kNames[hit->player - 1])
                                .arg(hit->slot)
                                .arg(hit->number);
            atPauses << lines;
        } else if (const auto* place = std::get_if<step::Place>(&step)) {
            lines << QStringLiteral("%1が%2位で上がり").arg(kNames[place->player - 1]).arg(place->place);
        } else if (const auto* end = std::get_if<step::End>(&step)) {
            lines << Text(words.Written(*end));
            // The end holds the board while its words are heard.
            atPauses << lines;
        }
    }
    return lines;
}

// The log's lines, and whether a row is a heading (drawn bold).
QStringList LogLines(const MainWindow& window)
{
    const GameLogModel& log = *window.findChild<GameLogModel*>();
    QStringList lines;
    for (int row = 0; row < log.rowCount(); ++row)
        lines << log.data(log.index(row), Qt::DisplayRole).toString();
    return lines;
}
bool IsHeading(const MainWindow& window, int row)
{
    const GameLogModel& log = *window.findChild<GameLogModel*>();
    return log.data(log.index(row), Qt::FontRole).value<QFont>().bold();
}

TestWindow MakeGame(std::uint64_t seed, int players, int pause = 0)
{
    auto window = MakeWindow(seed, pause);
    SettingsOf(*window).playerCount = players;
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
        auto window = MakeManualWindow(seed);
        SettingsOf(*window).playerCount = players;
        QList<QStringList> atPauses;
        StartGame(*window);
        HumanPolicy human;
        for (int declarations = 0; !GameOverShown(*window); ++declarations) {
            QVERIFY2(declarations < 500, "the game did not end");
            for (int pause = 0; window.clock->IsActive(); ++pause) {
                QVERIFY(pause < 1000);
                atPauses << LogLines(*window);
                window.clock->Elapse(window.clock->Remaining());
            }
            if (MayDeclare(*window))
                Click(*window, human.Next(State(*window)));
        }

        SplitMix64 random(seed);
        ComputerPlayers computers;
        Steps steps;
        Game game(random, computers, &steps);
        game.StartGame(players);
        human.Reset();
        for (int declarations = 0; !game.IsOver(); ++declarations) {
            QVERIFY2(declarations < 500, "the game did not end");
            game.Declare(human.Next(game.state()));
        }
        QList<QStringList> expectedAtPauses;
        const QStringList expected = ExpectedLines(steps.steps, window.game->words(), seed, expectedAtPauses);
        QVERIFY(expected.size() > 10);
        QCOMPARE(LogLines(*window), expected);
        QCOMPARE(atPauses.size(), expectedAtPauses.size());
        for (int k = 0; k < atPauses.size(); ++k)
            QCOMPARE(atPauses[k], expectedAtPauses[k]);
    }

    // A new game starts with its heading under the old game's lines; what the old game had not yet shown
    // never appears.
    void earlierGamesStayAboveTheNewHeading()
    {
        auto window = MakeGame(1, 5, 60000);
        StartGame(*window); // a computer opens; his first bubble stays up
        const QStringList first = LogLines(*window);
        QCOMPARE(first.size(), 3);
        QCOMPARE(first[0], QStringLiteral("第1局　配り番号 1"));
        StartGame(*window);
        const QStringList lines = LogLines(*window);
        QVERIFY(lines.size() > first.size() + 1);
        QCOMPARE(lines.mid(0, first.size()), first);
        QCOMPARE(lines[first.size()], QStringLiteral("第1局　配り番号 %1").arg(GameOf(*window).session().dealNumber()));
        for (int row = 0; row < lines.size(); ++row)
            QCOMPARE(IsHeading(*window, row), row == 0 || row == first.size());
    }

    // Each heading counts the game within its series as the series results count it: single games are each
    // a first game, and a series starts again when the number of players changes or the games setting is
    // lowered below the game in progress. It names the number of its deal, also of a deal played again.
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
            SettingsOf(*window).playerCount = game.players;
            SettingsOf(*window).gamesPerSeries = game.games;
            // The fourth game plays the third's deal again.
            if (expected.size() == 3)
                Choose(*window, "メニュー同じ配り");
            else
                StartGame(*window);
            QVERIFY(PlayToTheEnd(*window));
            expected << QStringLiteral("%1　配り番号 %2")
                            .arg(QString::fromUtf8(game.heading))
                            .arg(GameOf(*window).session().dealNumber());
        }
        QCOMPARE(expected[3].section(u'　', 1), expected[2].section(u'　', 1));
        QStringList headings;
        const QStringList lines = LogLines(*window);
        for (int row = 0; row < lines.size(); ++row) {
            if (IsHeading(*window, row))
                headings << lines[row];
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

    // Every line of the log shows whole: the end, with every player's points, wraps rather than being cut off.
    void showsWholeLines()
    {
        InstallLanguage(QStringLiteral("en"));
        const auto restore = qScopeGuard([] { InstallLanguage(QStringLiteral("ja")); });
        auto window = MakeGame(2026, 5);
        QVERIFY(QTest::qWaitForWindowExposed(window.window.get()));
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));
        GameLogWindow& logWindow = OpenLog(*window);
        auto* list = logWindow.findChild<QListView*>(QStringLiteral("GameLogList"));
        QVERIFY(QTest::qWaitForWindowExposed(&logWindow));
        list->doItemsLayout();
        const QStringList lines = LogLines(*window);
        QVERIFY(lines.last().startsWith(QStringLiteral("Game over.")));
        for (int row = 0; row < lines.size(); ++row) {
            const QRect shown = list->visualRect(list->model()->index(row, 0));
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
        QVERIFY(QTest::qWaitForWindowExposed(window.window.get()));
        QTest::keyClick(window.window.get(), Qt::Key_L, Qt::ControlModifier);
        GameLogWindow* logWindow = LogWindowOf(*window);
        QVERIFY(logWindow);
        QVERIFY(logWindow->isVisible());
        QVERIFY(!logWindow->isModal());
        QCOMPARE(logWindow->windowTitle(), QStringLiteral("KAZURA経過"));
        auto* view = logWindow->findChild<QListView*>(QStringLiteral("GameLogList"));
        QScrollBar* bar = view->verticalScrollBar();

        // One game fits the window; the second runs past its foot.
        for (int game = 0; game < 2; ++game) {
            StartGame(*window);
            QVERIFY(PlayToTheEnd(*window)); // the open log does not hold the game
        }
        // Wrapped lines are laid out once control returns to the event loop.
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        bar->setValue(0);
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum());
        StartGame(*window);
        QVERIFY(WaitForTurn(*window));
        QCOMPARE(bar->value(), bar->maximum());

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(list->role(), QAccessible::List);
        const QStringList lines = LogLines(*window);
        QCOMPARE(list->childCount(), lines.size());
        for (int row : {0, 1, int(lines.size()) - 1}) {
            QCOMPARE(list->child(row)->role(), QAccessible::ListItem);
            QCOMPARE(list->child(row)->text(QAccessible::Name), lines[row]);
        }

        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!logWindow->isVisible());
        QCOMPARE(&OpenLog(*window), logWindow);
        QVERIFY(logWindow->isVisible());
    }

    // Each opening makes the newest line current once the list has the focus, which is when a screen reader
    // is told to read it, also after the player had moved up through the log.
    void openingReadsTheNewestLine()
    {
        auto window = MakeGame(2026, 5);
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));
        const int newest = int(LogLines(*window).size()) - 1;
        QList<int> currentWithFocus;
        for (int opening = 0; opening < 2; ++opening) {
            currentWithFocus.clear();
            GameLogWindow& logWindow = OpenLog(*window);
            auto* list = logWindow.findChild<QListView*>(QStringLiteral("GameLogList"));
            if (opening == 0)
                connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                        [&currentWithFocus, list](const QModelIndex& current) {
                            if (list->hasFocus() && current.isValid())
                                currentWithFocus << current.row();
                        });
            QVERIFY(QTest::qWaitForWindowActive(&logWindow));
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
