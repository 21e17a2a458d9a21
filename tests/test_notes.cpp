// The deduction notes and the hint: the notes count what the board shows after every shown step and nothing the
// engine has not shown yet, never the human's own hidden tiles; his misses are marked; the hint never names a
// number he missed or one with nothing unseen, and comes only on his turn; the window reads as a table.
#include "play/Notes.h"
#include "tests/support/PlayByClicks.h"
#include "tests/support/Unseen.h"
#include "ui/common/Fonts.h"
#include "ui/common/Pictures.h"
#include "ui/game/QtWords.h"
#include "ui/side/NotesModel.h"

#include <QAccessible>
#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace kazura;

namespace {

// What the board shows, counted from its visible pictures alone.
struct BoardCount {
    NumberTable seen{};
    int hidden = 0;
};

BoardCount CountBoard(MainWindow& window)
{
    const Pictures& pictures = Pictures::Get();
    const BoardView& view = BoardOf(window);
    const BoardView::Controls& board = view.controls();
    BoardCount count;
    const auto tally = [&](const PictureBox* place) {
        if (!place->isVisibleTo(&view))
            return;
        for (int n = 1; n <= kHighestNumber; ++n)
            count.seen[n] += place->picture() == &pictures.Tile(n) ? 1 : 0;
    };
    for (int i = 0; i < 7; ++i)
        count.hidden +=
            board.handPlaces[i]->isVisibleTo(&view) && board.handPlaces[i]->picture() == &pictures.BlankTile() ? 1 : 0;
    for (int i = 7; i < 35; ++i)
        tally(board.handPlaces[i]);
    for (const PictureBox* place : board.tablePlaces)
        tally(place);
    return count;
}

// The first difference between the notes and the board, or an empty text.
QString NotesMismatch(MainWindow& window)
{
    const Notes notes(GameOf(window).board());
    const BoardCount board = CountBoard(window);
    if (notes.HiddenTiles() != board.hidden)
        return QStringLiteral("hidden tiles: notes %1, board %2").arg(notes.HiddenTiles()).arg(board.hidden);
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (notes.Seen(n) != board.seen[n])
            return QStringLiteral("seen %1: notes %2, board %3").arg(n).arg(notes.Seen(n)).arg(board.seen[n]);
        if (notes.Unseen(n) != n - board.seen[n])
            return QStringLiteral("unseen %1").arg(n);
    }
    return {};
}

} // namespace

class TestNotes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    // After every shown step of seeded games, the notes hold what the board's visible tiles show; at each of
    // the human's turns his misses, told by his hidden tiles staying as many, are the ones marked.
    void notesFollowTheBoard_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("seed");
        QTest::newRow("2 players") << 2 << 11;
        QTest::newRow("3 players") << 3 << 5;
        QTest::newRow("4 players") << 4 << 7;
        QTest::newRow("5 players") << 5 << 2026;
    }
    void notesFollowTheBoard()
    {
        QFETCH(int, players);
        QFETCH(int, seed);
        auto window = MakeWindow(seed);
        SettingsOf(*window).playerCount = players;
        int checks = 0;
        QString firstMismatch;
        connect(window->findChild<NotesModel*>(), &NotesModel::changed, this, [&] {
            ++checks;
            if (firstMismatch.isEmpty())
                firstMismatch = NotesMismatch(*window);
        });
        StartGame(*window);
        QRandomGenerator choice(seed);
        unsigned missed = 0;
        int misses = 0;
        while (!GameOverShown(*window)) {
            QVERIFY(WaitForTurn(*window));
            if (GameOverShown(*window))
                break;
            for (int n = 1; n <= kHighestNumber; ++n)
                QCOMPARE(Notes(window.game->board()).Missed(n), (missed >> n & 1u) != 0);
            const int hiddenBefore = CountBoard(*window).hidden;
            const int number = 1 + static_cast<int>(choice.bounded(7));
            Click(*window, number);
            QVERIFY(WaitForTurn(*window));
            if (CountBoard(*window).hidden == hiddenBefore) {
                missed |= 1u << number;
                ++misses;
            }
        }
        QCOMPARE(firstMismatch, QString());
        QVERIFY(checks > 30);
        QVERIFY(misses > 0);
    }

    // The engine has already played the human's declaration when its bubble goes up; the notes take his
    // revealed tile and his miss only as the board shows them.
    void aStepNotYetShownIsNotCounted()
    {
        auto window = MakeManualWindow(2026);
        SettingsOf(*window).playerCount = 4;
        QVERIFY(StartUntilHumanMayDeclare(*window, [&] {
            StartGame(*window);
            window.clock->RunOut();
        }));
        const Notes notes(window.game->board());
        struct AtPause {
            int hidden;
            int unseen;
            bool missed;
        };
        QList<AtPause> pauses;
        int number = 0;
        // Each pause as it runs, until the board has caught up.
        const auto playBack = [&] {
            for (int pause = 0; window.clock->IsActive() && pause < 1000; ++pause) {
                pauses << AtPause{notes.HiddenTiles(), notes.Unseen(number), notes.Missed(number)};
                window.clock->Elapse(window.clock->Remaining());
            }
        };
        const auto declare = [&](bool held) {
            const GameState& game = State(*window);
            for (number = 1; number <= 7 && (game.hiddenTally[kHuman][number] > 0) != held; ++number) {
            }
            QVERIFY(number <= 7);
            const int hidden = notes.HiddenTiles();
            const int unseen = notes.Unseen(number);
            pauses.clear();
            Click(*window, number);
            QCOMPARE(UnseenInEngine(State(*window))[number], held ? unseen - 1 : unseen); // the engine is ahead
            playBack();
            QVERIFY(pauses.size() >= 2);
            // The declaration bubble, then the hit or miss bubble: the tile is still in his hand.
            for (int k = 0; k < 2; ++k) {
                QCOMPARE(pauses[k].hidden, hidden);
                QCOMPARE(pauses[k].unseen, unseen);
            }
            QCOMPARE(pauses[0].missed, false);
            QCOMPARE(pauses[1].missed, !held);
            if (held && pauses.size() > 2) {
                QCOMPARE(pauses[2].hidden, hidden - 1);
                QCOMPARE(pauses[2].unseen, unseen - 1);
            }
        };
        declare(false);
        QVERIFY(StartUntilHumanMayDeclare(*window, [&] {
            StartGame(*window);
            window.clock->RunOut();
        }));
        declare(true);
        QCOMPARE(NotesMismatch(*window), QString());
    }

    // H gives the hint on the human's turn only, in the notes window and to a screen reader; elsewhere it says
    // why not. A hint holds until the next step is shown; the turn's keys work from the notes window too.
    void hintOnTheHumansTurnOnly()
    {
        auto window = MakeWindow(1, 60000);
        QVERIFY(QTest::qWaitForWindowExposed(window.window.get()));
        QSignalSpy told(window.game, &GameDriver::told);
        StartGame(*window); // seed 1: a computer opens; his bubble is up
        QVERIFY(!MayDeclare(*window));
        told.clear();
        QTest::keyClick(window.window.get(), Qt::Key_H);
        NotesWindow* notes = NotesWindowOf(*window);
        QVERIFY(notes && notes->isVisible());
        auto* hint = notes->findChild<QLabel*>(QStringLiteral("NotesHint"));
        const QString notYet = hint->text();
        QVERIFY(!notYet.isEmpty());
        QVERIFY(!notYet.contains(QStringLiteral("ヒント:")));
        QVERIFY(!told.isEmpty() || told.wait(1000));
        QCOMPARE(told.last().first().toString(), QStringLiteral("ヒントは自分の番に使えます "));

        window.pauses->setLength(0);
        QVERIFY(StartUntilHumanMayDeclare(*window, [&] { StartGame(*window); }));
        told.clear();
        // The keyboard is back on the board, as a player who clicked it.
        QApplication::setActiveWindow(window.window.get());
        QTest::keyClick(window.window.get(), Qt::Key_H);
        const Notes counted(window.game->board());
        const int number = counted.HintNumber();
        const QString expected =
            QStringLiteral("ヒント: %1（見えていない%1が%2枚）").arg(number).arg(counted.Unseen(number));
        QCOMPARE(hint->text(), expected);
        // Told once, for the ear; the window's hint line is a status line to a screen reader, which does not read
        // it again with the window's labels.
        QVERIFY(!told.isEmpty() || told.wait(1000));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.last().first().toString(),
                 QStringLiteral("ヒントは%1　見えていない%1が%2枚 ").arg(number).arg(counted.Unseen(number)));
        QCOMPARE(QAccessible::queryAccessibleInterface(hint)->role(), QAccessible::StatusBar);
        // With the keyboard in the notes, the number keys still declare.
        QApplication::setActiveWindow(notes);
        const int declared = State(*window).declarationsMade[kHuman];
        QTest::keyClick(notes->findChild<QTableView*>(QStringLiteral("NotesTable")), Qt::Key_0 + number);
        QCOMPARE(State(*window).declarationsMade[kHuman], declared + 1);
        QCOMPARE(hint->text(), QString());
    }

    // Ctrl+D opens the notes without holding the game; a screen reader finds a table with column headers and reads each
    // cell; Escape closes it.
    void windowReadsAsATable()
    {
        auto window = MakeWindow(2026);
        QVERIFY(QTest::qWaitForWindowExposed(window.window.get()));
        OpenLog(*window);
        QTest::keyClick(window.window.get(), Qt::Key_D, Qt::ControlModifier);
        NotesWindow* notes = NotesWindowOf(*window);
        QVERIFY(notes && notes->isVisible());
        QVERIFY(!notes->isModal());
        QCOMPARE(notes->windowTitle(), QStringLiteral("KAZURA推理メモ"));
        auto* view = notes->findChild<QTableView*>(QStringLiteral("NotesTable"));

        QVERIFY(StartUntilHumanMayDeclare(*window, [&] { StartGame(*window); }));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 7);
        QCOMPARE(cells->columnCount(), 5);
        const QString headers[5] = {"数", "総数", "見えている", "見えていない", "はずれ（宣言済み）"};
        const Notes counted(window.game->board());
        for (int row : {0, 4, 6}) {
            QAccessibleTableCellInterface* unseen = cells->cellAt(row, Notes::UnseenColumn)->tableCellInterface();
            // Header cells come made anew for the caller, who lets them go.
            const QList<QAccessibleInterface*> header = unseen->columnHeaderCells();
            const QString headerName = header.isEmpty() ? QString() : header.first()->text(QAccessible::Name);
            for (QAccessibleInterface* cell : header)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
            QCOMPARE(headerName, headers[3]);
            // Each cell says its column, so that a row read whole on Up or Down names them; an empty cell
            // (nothing missed) says nothing.
            QCOMPARE(cells->cellAt(row, Notes::UnseenColumn)->text(QAccessible::Name),
                     QStringLiteral("見えていない%1枚").arg(counted.Unseen(row + 1)));
            QCOMPARE(cells->cellAt(row, Notes::SeenColumn)->text(QAccessible::Name),
                     QStringLiteral("見えている%1枚").arg(counted.Seen(row + 1)));
            QCOMPARE(cells->cellAt(row, Notes::InAllColumn)->text(QAccessible::Name),
                     QStringLiteral("全部で%1枚").arg(row + 1));
            QCOMPARE(cells->cellAt(row, Notes::NumberColumn)->text(QAccessible::Name), QString::number(row + 1));
            QCOMPARE(cells->cellAt(row, Notes::MissedColumn)->text(QAccessible::Name), QString());
        }
        for (int c = 0; c < 5; ++c)
            QCOMPARE(cells->columnDescription(c), headers[c]);
        QVERIFY(notes->findChild<QLabel*>(QStringLiteral("NotesSummary"))
                    ->text()
                    .contains(QString::number(counted.HiddenTiles())));

        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!notes->isVisible());
        Choose(*window, "メニュー推理メモ");
        QCOMPARE(NotesWindowOf(*window), notes);
        QVERIFY(notes->isVisible());
    }

    // Notes open, a hint given: the main window draws as one without them, pixel for pixel.
    void mainWindowUnchanged()
    {
        auto plain = MakeWindow(2026);
        auto noted = MakeWindow(2026);
        Choose(*noted, "メニュー推理メモ");
        Choose(*noted, "メニューヒント");
        QCOMPARE(noted->grab().toImage(), plain->grab().toImage());
        for (MainWindow* window : {plain.window.get(), noted.window.get()}) {
            QVERIFY(StartUntilHumanMayDeclare(*window, [window] { StartGame(*window); }));
        }
        Choose(*noted, "メニューヒント");
        QVERIFY(NotesWindowOf(*noted)
                    ->findChild<QLabel*>(QStringLiteral("NotesHint"))
                    ->text()
                    .startsWith(QStringLiteral("ヒント:")));
        QCOMPARE(noted->grab().toImage(), plain->grab().toImage());
    }
};

QTEST_MAIN(TestNotes)
#include "test_notes.moc"
