// What a screen reader finds and hears: the board's names and roles mid-game, the number buttons as buttons,
// the announcements in the order the steps are shown, and the results windows as tables.
#include "players/ComputerPlayers.h"
#include "tests/support/PlayByClicks.h"
#include "tests/support/SettingsControls.h"
#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/game/QtWords.h"
#include "ui/main/MainWindow.h"
#include "ui/results/RecordWindow.h"
#include "ui/results/SeriesResultsWindow.h"
#include "ui/speech/Announcer.h"

#include <QAccessible>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kazura;

namespace {

const QString kNames[5] = {"ＹＯＵ", "Ａ", "Ｂ", "Ｃ", "Ｄ"};
const QString kReadings[7] = {"いち", "に", "さん", "し", "ご", "ろく", "しち"};

TestWindow MakeGame(std::uint64_t seed, int players)
{
    auto window = MakeWindow(seed);
    SettingsOf(*window).playerCount = players;
    return window;
}

void Walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& all)
{
    all << node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            Walk(child, all);
    }
}

// The names of the objects of one role that a screen reader is shown (not invisible), sorted.
QStringList Shown(QWidget& window, QAccessible::Role role)
{
    QList<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(&window), all);
    QStringList names;
    for (QAccessibleInterface* node : all) {
        if (node->role() == role && !node->state().invisible)
            names << node->text(QAccessible::Name);
    }
    names.sort();
    return names;
}

// What the board shows of the game once playback has caught up, in the words expected.
QStringList ExpectedPictures(const GameState& game)
{
    QStringList names;
    for (int p = 1; p <= game.playerCount; ++p) {
        for (int s = 1; s <= game.HandSize(); ++s) {
            if (game.hand[p][s] != 0)
                names << QStringLiteral("%1 %2枚目 %3")
                             .arg(kNames[p - 1])
                             .arg(s)
                             .arg(p == 1 ? QStringLiteral("伏せ") : QString::number(game.hand[p][s]));
        }
        if (game.place[p] != 0)
            names << QStringLiteral("%1 %2位").arg(kNames[p - 1]).arg(game.place[p]);
    }
    QStringList table;
    for (int n = 1; n <= 7; ++n) {
        if (game.faceUpPerNumber[n] > 0) {
            names << QStringLiteral("場 %1: %2枚").arg(n).arg(game.faceUpPerNumber[n]);
            table << QStringLiteral("%1が%2枚").arg(n).arg(game.faceUpPerNumber[n]);
        }
    }
    // The table as a whole, for a review of the screen.
    names << "場: " + (table.isEmpty() ? QStringLiteral("なし") : table.join("、"));
    names.sort();
    return names;
}

QStringList* announcements = nullptr;

void CatchAnnouncements(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && qobject_cast<Announcer*>(event->object()))
        announcements->append(QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Name));
}

// The engine's steps of a game, with an empty place where the human declared.
class Steps final : public GameObserver {
public:
    std::vector<std::optional<Step>> steps;
    void Take(const Step& step) override { steps.push_back(step); }
};

// The words a screen reader should hear for a game's steps.
QStringList ExpectedAnnouncements(const std::vector<std::optional<Step>>& steps)
{
    QStringList said;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]) {
            said << "あなたの番";
            continue;
        }
        const Step& step = *steps[i];
        const auto who = [](int player) { return player == 1 ? QStringLiteral("あなた") : kNames[player - 1]; };
        if (const auto* deal = std::get_if<step::Deal>(&step)) {
            const bool humanOpens = i + 1 < steps.size() && !steps[i + 1];
            QString words = QStringLiteral("%1人で開始").arg(deal->playerCount);
            // In the same sentence, what the deal laid on the table, when it laid anything; a computer player's
            // declaration that follows names the opener.
            QStringList table;
            for (int n = 1; n <= 7; ++n) {
                if (deal->table[n] > 0)
                    table << QStringLiteral("%1が%2枚").arg(n).arg(deal->table[n]);
            }
            if (!table.isEmpty())
                words += "　場に　" + table.join("　");
            if (humanOpens)
                words += "　あなたの番";
            said << words;
            if (humanOpens)
                ++i;
        } else if (const auto* d = std::get_if<step::Declaration>(&step)) {
            said << QStringLiteral("%1は%2").arg(who(d->player)).arg(d->number);
        } else if (std::holds_alternative<step::Miss>(step)) {
            said << "はずれ";
        } else if (const auto* hit = std::get_if<step::Hit>(&step)) {
            // A hit says which tile goes to the table.
            said << QStringLiteral("%1枚目が当たり").arg(hit->slot);
        } else if (const auto* place = std::get_if<step::Place>(&step)) {
            said << QStringLiteral("%1が%2位で上がり").arg(who(place->player)).arg(place->place);
        } else if (const auto* end = std::get_if<step::End>(&step)) {
            QStringList each;
            for (int p = 1; p <= end->playerCount; ++p)
                each << QStringLiteral("%1%2点").arg(who(p)).arg(end->points[p]);
            said << "終了　" + each.join("　");
        }
    }
    return said;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterFontSubstitutes();
        QAccessible::setActive(true);
    }

    // Mid-game every tile place, table column, badge, label and button is named for what it shows, and the
    // names follow the board: the bubbles while they are up, the badges and points at the end.
    void boardNamesFollowTheGame_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("seed");
        QTest::newRow("2 players") << 2 << 11;
        QTest::newRow("5 players") << 5 << 2026;
    }
    void boardNamesFollowTheGame()
    {
        QFETCH(int, players);
        QFETCH(int, seed);
        auto window = MakeGame(seed, players);
        QCOMPARE(Shown(*window, QAccessible::Graphic), QStringList());
        QVERIFY(StartUntilOpener(*window, true));
        HumanPolicy human;
        for (int k = 0; k < 3; ++k) {
            QVERIFY(WaitForTurn(*window));
            Click(*window, human.Next(State(*window)));
        }
        QVERIFY(WaitForTurn(*window));
        QVERIFY(MayDeclare(*window));

        const GameState& game = State(*window);
        const BoardView::Controls& board = BoardOf(*window).controls();
        QCOMPARE(Shown(*window, QAccessible::Graphic), ExpectedPictures(game));
        QStringList labels = QStringList(kNames, kNames + players) << "KAZURA"
                                                                   << "場のタイル";
        labels.sort();
        QCOMPARE(Shown(*window, QAccessible::StaticText), labels);

        QCOMPARE(Shown(*window, QAccessible::Button), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
        for (PictureBox* button : board.numberButtons) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(node->role(), QAccessible::Button);
            QVERIFY(node->state().focusable);
            QVERIFY(!node->state().disabled);
            QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }

        // His declaration by the press action, with its bubble and then the hit or miss bubble up.
        window.pauses->setLength(200);
        const int number = human.Next(game);
        const bool hit = game.hiddenTally[1][number] > 0;
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(board.numberButtons[number - 1]);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(Shown(*window, QAccessible::Graphic).contains("ＹＯＵ: " + kReadings[number - 1]));
        QVERIFY(button->state().disabled);
        QVERIFY(QTest::qWaitFor([&] { return board.hitOrMissBubble->isVisible(); }, 2000));
        QVERIFY(Shown(*window, QAccessible::Graphic).contains(hit ? "当たり" : "はずれ"));
        QVERIFY(!Shown(*window, QAccessible::Graphic).contains("ＹＯＵ: " + kReadings[number - 1]));

        window.pauses->setLength(0);
        QVERIFY(PlayToTheEnd(*window));
        QCOMPARE(Shown(*window, QAccessible::Graphic), ExpectedPictures(game));
        for (int p = 1; p <= players; ++p)
            labels << QStringLiteral("%1 %2点").arg(kNames[p - 1]).arg(game.points[p]);
        labels.sort();
        QCOMPARE(Shown(*window, QAccessible::StaticText), labels);
        QVERIFY(button->state().disabled);
    }

    // Each table column is named on the tile a sighted player sees whole: the front one, at the column's
    // last place, with nothing drawn over it; the covered tiles say nothing.
    void columnNamedOnItsFrontTile()
    {
        auto window = MakeGame(2026, 5);
        QVERIFY(StartUntilOpener(*window, true));
        HumanPolicy human;
        for (int k = 0; k < 4; ++k) {
            QVERIFY(WaitForTurn(*window));
            Click(*window, human.Next(State(*window)));
        }
        QVERIFY(WaitForTurn(*window));
        const BoardView& view = BoardOf(*window);
        const BoardView::Controls& board = view.controls();
        const NumberTable& faceUp = window.game->board().table();
        QStringList named;
        for (int n = 1; n <= 7; ++n) {
            for (int k = 1; k <= n; ++k) {
                PictureBox* place = board.tablePlaces[TablePlaceIndex(n, k)];
                const QString name = QAccessible::queryAccessibleInterface(place)->text(QAccessible::Name);
                if (name.isEmpty())
                    continue;
                named << name;
                QCOMPARE(name, QStringLiteral("場 %1: %2枚").arg(n).arg(faceUp[n]));
                QCOMPARE(place->geometry(), layout::TablePlace(n, faceUp[n]));
                const QObjectList siblings = view.children();
                for (qsizetype i = siblings.indexOf(place) + 1; i < siblings.size(); ++i) {
                    auto* over = qobject_cast<QWidget*>(siblings[i]);
                    QVERIFY2(!over || !over->isVisible() || !over->geometry().intersects(place->geometry()),
                             qPrintable(name + " is covered by " + over->objectName()));
                }
            }
        }
        QCOMPARE(named.size(), std::count_if(faceUp.begin() + 1, faceUp.end(), [](int c) { return c > 0; }));
        QVERIFY(named.size() >= 3);
    }

    // The announcements of a seeded game are its steps as shown, in order, with "あなたの番" each time he
    // may declare; the same game played without a window gives the steps.
    void announcementsFollowTheSteps_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("seed");
        QTest::newRow("2 players") << 2 << 11;
        QTest::newRow("3 players") << 3 << 5;
        QTest::newRow("5 players") << 5 << 2026;
        QTest::newRow("5 players, a computer opens") << 5 << 1;
    }
    void announcementsFollowTheSteps()
    {
        QFETCH(int, players);
        QFETCH(int, seed);
        // Where a platform bridge makes accessibility active, the events themselves are caught; offscreen has
        // none and Qt drops every event before the handler, so the announcer's own signal is heard there.
        QStringList heard;
        announcements = &heard;
        const auto previous = QAccessible::installUpdateHandler(CatchAnnouncements);
        auto window = MakeGame(seed, players);
        if (!QAccessible::isActive())
            connect(window.game, &GameDriver::stepShown, this, [&](const ShownStep& step) {
                if (const QString text = Text(window.game->words().Told(step)); !text.isEmpty())
                    heard << text;
            });
        QStringList notified;
        connect(window.game, &GameDriver::told, this, [&notified](const QString& text, bool answer) {
            if (!answer)
                notified << text;
        });
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));

        // Each group of steps shown together is a notification in the status object, shown, named with the
        // steps' words; the latest few are kept for a screen reader that reads late.
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window->findChild<Announcer*>());
        QCOMPARE(status->role(), QAccessible::StatusBar);
        QVERIFY(status->childCount() > 0 && status->childCount() <= 32);
        QAccessibleInterface* last = status->child(status->childCount() - 1);
        QCOMPARE(last->role(), QAccessible::Notification);
        QCOMPARE(last->text(QAccessible::Name), notified.last());
        QVERIFY(!last->state().invisible);
        QVERIFY(notified.last().contains(QStringLiteral("位で上がり　終了　")));
        QAccessible::installUpdateHandler(previous);
        announcements = nullptr;

        SplitMix64 random(seed);
        ComputerPlayers computers;
        Steps log;
        Game game(random, computers, &log);
        game.StartGame(players);
        HumanPolicy human;
        for (int declarations = 0; !game.IsOver(); ++declarations) {
            QVERIFY(game.HumanToDeclare());
            QVERIFY2(declarations < 500, "the game did not end");
            log.steps.push_back(std::nullopt);
            game.Declare(human.Next(game.state()));
        }
        QCOMPARE(game.state().points, State(*window).points);
        const QStringList expected = ExpectedAnnouncements(log.steps);
        QVERIFY(expected.size() > 10);
        if (QAccessible::isActive()) { // the events carry the steps shown together, ending with a space
            for (QString& notification : heard) {
                QVERIFY2(notification.endsWith(u' '), qPrintable(notification));
                notification.chop(1);
            }
            QCOMPARE(heard.join(u'　'), expected.join(u'　'));
        } else {
            QCOMPARE(heard, expected);
        }
    }

    // The status object keeps the latest 32 notifications for a screen reader that reads late, oldest going
    // first, and no more however many are told.
    void announcerKeepsTheLatestNotifications()
    {
        auto window = MakeGame(1, 5);
        auto* announcer = window->findChild<Announcer*>();
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(announcer);
        for (int i = 1; i <= 40; ++i)
            announcer->Tell(QStringLiteral("answer %1").arg(i), true);
        QTRY_COMPARE(status->childCount(), 32);
        QStringList kept;
        for (int i = 0; i < status->childCount(); ++i)
            kept << status->child(i)->text(QAccessible::Name);
        QCOMPARE(kept.first(), QStringLiteral("answer 9"));
        QCOMPARE(kept.last(), QStringLiteral("answer 40"));
    }

    // The keyboard lands on the first cell of the record's row for the number of players the next game is
    // dealt for when the window opens; the arrows move it one cell, Home and End to the row's ends, with Ctrl to
    // the table's corners, never off the table; the cell it is on is the table's focused child. An empty cell
    // says nothing, so that a row read whole names only what it holds, and hands a screen reader its column's
    // header for when it is reached alone. Escape still closes the window.
    void resultsTableTakesTheKeyboard_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::newRow("opening") << 2 << QList<int>{} << 0 << 0 << "0";
        QTest::newRow("opening for 4 players") << 4 << QList<int>{} << 2 << 0 << "4";
        QTest::newRow("opening for 5 players") << 5 << QList<int>{} << 3 << 0 << "0";
        QTest::newRow("right") << 2 << QList<int>{Qt::Key_Right} << 0 << 1 << "";
        QTest::newRow("down twice") << 2 << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2 << 0 << "4";
        QTest::newRow("end") << 2 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_End} << 2 << 7 << "6点";
        QTest::newRow("not off the right") << 2 << QList<int>(9, Qt::Key_Right) << 0 << 7 << "";
        QTest::newRow("not off the bottom") << 2 << QList<int>(5, Qt::Key_Down) << 3 << 0 << "0";
        QTest::newRow("not off the top") << 2 << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up} << 0 << 0 << "0";
        QTest::newRow("ctrl+end, home") << 2
                                        << QList<int>{(Qt::Key_End | Qt::ControlModifier).toCombined(), Qt::Key_Home}
                                        << 3 << 0 << "0";
        QTest::newRow("ctrl+home") << 2
                                   << QList<int>{(Qt::Key_End | Qt::ControlModifier).toCombined(),
                                                 (Qt::Key_Home | Qt::ControlModifier).toCombined()}
                                   << 0 << 0 << "0";
    }
    void resultsTableTakesTheKeyboard()
    {
        QFETCH(int, players);
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, cell);
        RecordStatistics stats;
        stats.recordGames[3] = 4;
        stats.recordPoints[3] = 24;
        stats.recordAverage[3] = " 6点";
        RecordWindow window(stats, players);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* keyboard = window.focusWidget();
        QVERIFY(keyboard);
        QVERIFY(keyboard->size().isEmpty()); // takes no room: the window looks as it did
        for (const int key : keys)
            QTest::keyClick(keyboard, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(keyboard);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleInterface* focused = table->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused, table->tableInterface()->cellAt(row, column + 1));
        QCOMPARE(focused->text(QAccessible::Name).section(u' ', 1), cell);
        QCOMPARE(focused->tableCellInterface()->columnHeaderCells().size(), cell.isEmpty() ? 1 : 0);
        QVERIFY(focused->state().focused);
        QCOMPARE(window.focusWidget(), keyboard);
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // Each option of the settings is labelled by its group's caption, the player options too though they lie
    // over their frame; the frames are no stop of their own, so the caption is spoken once.
    void settingsOptionsReadWithTheirGroup()
    {
        QWidget main;
        GameSettings settings;
        SettingsDialog dialog(settings, main);
        const SettingsControls controls(dialog);
        const auto labelOf = [](QWidget* option) -> QAccessibleInterface* {
            const auto labels = QAccessible::queryAccessibleInterface(option)->relations(QAccessible::Label);
            return labels.size() == 1 ? labels.first().first : nullptr;
        };
        for (QGroupBox* frame : {controls.playersFrame, controls.gamesFrame}) {
            QAccessibleInterface* group = QAccessible::queryAccessibleInterface(frame);
            QCOMPARE(group->role(), QAccessible::Client);
            QCOMPARE(group->text(QAccessible::Name), frame->title());
        }
        for (QRadioButton* option : controls.playerOptions)
            QCOMPARE(labelOf(option), QAccessible::queryAccessibleInterface(controls.playersFrame));
        for (QRadioButton* option : controls.gameOptions)
            QCOMPARE(labelOf(option), QAccessible::queryAccessibleInterface(controls.gamesFrame));
        QAccessibleInterface* five = QAccessible::queryAccessibleInterface(controls.playerOptions[3]);
        QCOMPARE(five->role(), QAccessible::RadioButton);
        QCOMPARE(five->text(QAccessible::Name), QStringLiteral("５人"));
        QVERIFY(five->state().checkable && five->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(controls.playerOptions[0])->state().checked);
        five->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QAccessible::queryAccessibleInterface(controls.playerOptions[0])
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(controls.playerOptions[0]->isChecked());
    }

    // Both results windows are tables: rows and columns with headers, every cell that shows something
    // named, an empty cell not; the window itself keeps its look and its dialog role.
    void resultsWindowsAreTables_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("columnHeader");
        QTest::addColumn<QString>("rowHeader");
        QTest::newRow("record: games") << false << 1 << 0 << "3"
                                       << "回数"
                                       << "３人";
        QTest::newRow("record: first places") << false << 1 << 1 << "1"
                                              << "１位"
                                              << "３人";
        QTest::newRow("record: no second place") << false << 1 << 2 << ""
                                                 << "２位"
                                                 << "３人";
        QTest::newRow("record: third places") << false << 1 << 3 << "2"
                                              << "３位"
                                              << "３人";
        QTest::newRow("record: points") << false << 1 << 6 << "30"
                                        << "合計得点"
                                        << "３人";
        QTest::newRow("record: average") << false << 1 << 7 << "10点"
                                         << "平均得点"
                                         << "３人";
        QTest::newRow("record: empty average") << false << 3 << 7 << ""
                                               << "平均得点"
                                               << "５人";
        QTest::newRow("series: game 2") << true << 2 << 1 << "0点 3位"
                                        << "第2局"
                                        << "Ｂ";
        QTest::newRow("series: total") << true << 0 << 2 << "19点"
                                       << "合計点"
                                       << "ＹＯＵ";
        QTest::newRow("series: rank") << true << 1 << 3 << "2位"
                                      << "順位"
                                      << "Ａ";
    }
    void resultsWindowsAreTables()
    {
        QFETCH(bool, series);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QString, columnHeader);
        QFETCH(QString, rowHeader);
        RecordStatistics stats;
        stats.recordGames[2] = 3;
        stats.recordPlaces[2][1] = 1;
        stats.recordPlaces[2][3] = 2;
        stats.recordPoints[2] = 30;
        stats.recordAverage[2] = " 10点";
        SeriesScoring scoring;
        const int points[4][3] = {{}, {12, 7}, {5, 9}, {8, 0}};
        const int places[4][3] = {{}, {1, 2}, {3, 1}, {2, 3}};
        for (int p = 1; p <= 3; ++p) {
            for (int g = 1; g <= 2; ++g) {
                scoring.seriesPoints[p][g] = points[p][g - 1];
                scoring.seriesPlaces[p][g] = places[p][g - 1];
            }
            scoring.seriesTotals[p] = points[p][0] + points[p][1];
            scoring.seriesRanks[p] = p;
        }
        std::unique_ptr<QDialog> window;
        if (series)
            window = std::make_unique<SeriesResultsWindow>(scoring, 3, 2);
        else
            window = std::make_unique<RecordWindow>(stats);
        window->show();

        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->childCount(), 1);
        QAccessibleInterface* table = dialog->child(0);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->parent(), dialog);
        // The record's table opens with what it holds in one sentence.
        QCOMPARE(table->text(QAccessible::Name),
                 series ? QStringLiteral("シリーズの成績") : QStringLiteral("成績: ３人で3回"));
        QAccessibleTableInterface* grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), series ? 3 : 4);
        // The first column holds the row headers.
        QCOMPARE(grid->columnCount(), series ? 5 : 9);
        QCOMPARE(grid->cellAt(row, 0)->role(), QAccessible::RowHeader);
        QCOMPARE(grid->cellAt(row, 0)->text(QAccessible::Name), rowHeader);
        QAccessibleInterface* at = grid->cellAt(row, column + 1);
        QVERIFY(at);
        QCOMPARE(at->role(), QAccessible::Cell);
        // A cell says its column first: a screen reader reading a whole row says no headers of its own; an empty
        // cell says nothing.
        QCOMPARE(at->text(QAccessible::Name), cell.isEmpty() ? QString() : columnHeader + " " + cell);
        QCOMPARE(table->indexOfChild(at) >= 0, true);
        QCOMPARE(table->child(table->indexOfChild(at)), at);
        QAccessibleTableCellInterface* place = at->tableCellInterface();
        QCOMPARE(place->rowIndex(), row);
        QCOMPARE(place->columnIndex(), column + 1);
        QCOMPARE(place->columnHeaderCells().size(), cell.isEmpty() ? 1 : 0); // not said twice
        QCOMPARE(grid->cellAt(row, column + 1), at);
        QCOMPARE(table->child(column)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->child(column)->text(QAccessible::Name), columnHeader);
        QCOMPARE(place->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
        QCOMPARE(place->rowHeaderCells().value(0)->text(QAccessible::Name), rowHeader);
        QCOMPARE(grid->columnDescription(column + 1), columnHeader);
        QCOMPARE(grid->rowDescription(row), rowHeader);
        QVERIFY(!at->rect().isEmpty());

        // Every header and every cell that shows something has a name; the children are the headers and the
        // cells, nothing else.
        QCOMPARE(table->childCount(), grid->columnCount() - 1 + grid->rowCount() * grid->columnCount());
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            QVERIFY(child->role() == QAccessible::Cell || !child->text(QAccessible::Name).isEmpty());
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
