// The turn cue: switched off (as it starts), the window is the window without it, pixel for pixel; on, the
// number buttons are dimmed exactly while a click would be ignored, and the declaring player's name is lit.
#include "tests/support/PlayByClicks.h"
#include "ui/common/Fonts.h"
#include "ui/main/MainWindow.h"

#include <QTest>

using namespace kazura;

namespace {

QAction* CueItem(MainWindow& window) { return window.findChild<QAction*>(QStringLiteral("メニュー手番")); }

// Switches the cue on and off again through its menu item.
void ToggleTwice(MainWindow& window)
{
    CueItem(window)->trigger();
    QVERIFY(BoardOf(window).turnCueShown());
    CueItem(window)->trigger();
    QVERIFY(!BoardOf(window).turnCueShown());
}

QRect On(MainWindow& window, const QWidget* control)
{
    return control->geometry().translated(BoardOf(window).mapTo(&window, QPoint()));
}

QColor Paper(const QLabel* label) { return label->palette().color(QPalette::Window); }

} // namespace

class TestTurnCue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    // Off, the cue leaves no trace: a window that had it on and off again draws as one that never had it,
    // before a game, during a computer's bubble and on the human's turn; the buttons and names look the same
    // whether or not he may declare.
    void offLeavesEveryPixel()
    {
        auto plain = MakeWindow(1, 60000);
        auto toggled = MakeWindow(1, 60000);
        QVERIFY(!CueItem(*plain)->isChecked());
        QVERIFY(!BoardOf(*plain).turnCueShown());
        const auto same = [&] {
            ToggleTwice(*toggled);
            QCOMPARE(toggled->grab().toImage(), plain->grab().toImage());
        };
        same();
        const QImage beforeGame = plain->grab().toImage();
        for (MainWindow* window : {plain.window.get(), toggled.window.get()}) {
            SettingsOf(*window).playerCount = 5;
            StartGame(*window); // seed 1: a computer opens
        }
        QVERIFY(!MayDeclare(*plain));
        same();
        for (TestWindow* window : {&plain, &toggled}) {
            window->pauses->setLength(0);
            QVERIFY(StartUntilOpener(**window, true));
        }
        QVERIFY(MayDeclare(*plain));
        same();
        const QImage humansTurn = plain->grab().toImage();
        const BoardView::Controls& board = BoardOf(*plain).controls();
        const QRect buttons = On(*plain, board.numberButtons[0]).united(On(*plain, board.numberButtons[6]));
        QCOMPARE(humansTurn.copy(buttons), beforeGame.copy(buttons));
        for (const QLabel* name : board.nameLabels)
            QCOMPARE(Paper(name), QColor(0, 64, 0));
    }

    // On, at every bubble and at the end of every sequence, the buttons are dimmed exactly when a click is
    // ignored, and the name lit is the declaring player's (the human's on his turn, none between games).
    void onFollowsWhoDeclares_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<std::uint64_t>("seed");
        QTest::newRow("2 players") << 2 << std::uint64_t{11};
        QTest::newRow("5 players, a computer opens") << 5 << std::uint64_t{1};
    }
    void onFollowsWhoDeclares()
    {
        QFETCH(int, players);
        QFETCH(std::uint64_t, seed);
        auto window = MakeManualWindow(seed);
        SettingsOf(*window).playerCount = players;
        const BoardView::Controls& board = BoardOf(*window).controls();
        const QImage plain = window->grab().toImage();
        CueItem(*window)->trigger();
        const QRect button = On(*window, board.numberButtons[0]);
        QVERIFY(window->grab().toImage().copy(button) != plain.copy(button));

        int checks = 0;
        int lastDeclarer = 0;
        bool endShown = false;
        connect(window.game, &GameDriver::gameEnded, this, [&] { endShown = true; });
        QStringList faults;
        const auto check = [&] {
            ++checks;
            const bool ignored = !MayDeclare(*window);
            for (int p = 1; p <= 5; ++p) {
                if (board.declarationBubbles[p - 1]->isVisible())
                    lastDeclarer = p;
            }
            // The pause after the end of the game leaves the last bubble up, but nobody declares any more.
            const bool bubbleUp = window.game->playback().IsRunning() && !endShown;
            const int lit = !ignored ? 1 : bubbleUp ? lastDeclarer : 0;
            for (const PictureBox* b : board.numberButtons) {
                if (b->isDimmed() != ignored)
                    faults << QStringLiteral("check %1: dimmed %2, click ignored %3")
                                  .arg(checks)
                                  .arg(b->isDimmed())
                                  .arg(ignored);
            }
            for (int p = 1; p <= 5; ++p) {
                const QColor expected = p == lit ? QColor(255, 255, 0) : QColor(0, 64, 0);
                if (Paper(board.nameLabels[p - 1]) != expected)
                    faults << QStringLiteral("check %1: name %2 painted %3")
                                  .arg(checks)
                                  .arg(p)
                                  .arg(Paper(board.nameLabels[p - 1]).name());
            }
        };
        check(); // before the first game: nothing to click, nobody to light
        // At every pause and each time the board has caught up.
        connect(window.game, &GameDriver::caughtUp, this, check);
        StartGame(*window);
        HumanPolicy human;
        for (int declarations = 0; !GameOverShown(*window); ++declarations) {
            QVERIFY(declarations < 500);
            for (int pause = 0; window.clock->IsActive(); ++pause) {
                QVERIFY(pause < 1000);
                check();
                window.clock->Elapse(window.clock->Remaining());
            }
            if (MayDeclare(*window))
                Click(*window, human.Next(State(*window)));
        }
        check();
        QVERIFY(checks > 20);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QStringLiteral("; "))));
        QVERIFY(board.numberButtons[0]->isDimmed()); // the game is over
    }
};

QTEST_MAIN(TestTurnCue)
#include "test_turn_cue.moc"
