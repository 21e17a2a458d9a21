// The whole game by keyboard: number keys, focus on the number buttons, Space and Enter, the shortcuts,
// and Escape on every secondary window.
#include "tests/support/ModalWatch.h"
#include "tests/support/PlayByClicks.h"
#include "ui/common/Fonts.h"
#include "ui/common/WindowLook.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kazura;

namespace {

TestWindow MakeGame(std::uint64_t seed, int players = 5)
{
    auto window = MakeWindow(seed);
    SettingsOf(*window).playerCount = players;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the main window did not become active");
    return window;
}

// A key as the user types it: to the widget with the focus, or the window when none has it.
void Press(MainWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, static_cast<Qt::Key>(key), modifiers);
}

// Starts games with Ctrl+N until the human may declare.
bool StartByKeyUntilHumanMayDeclare(MainWindow& window)
{
    return StartUntilHumanMayDeclare(window, [&] { Press(window, Qt::Key_N, Qt::ControlModifier); });
}

// The number whose bubble the human's declaration put up, 0 for none.
int HumansBubble(MainWindow& window)
{
    PictureBox* bubble = BoardOf(window).controls().declarationBubbles[0];
    for (int number = 1; number <= 7; ++number) {
        if (bubble->isVisible() && bubble->picture() == &Pictures::Get().Bubble(number))
            return number;
    }
    return 0;
}

int FocusedButton(MainWindow& window)
{
    for (int i = 0; i < 7; ++i) {
        if (BoardOf(window).controls().numberButtons[i]->hasFocus())
            return i + 1;
    }
    return 0;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    // A number key declares that number exactly when a click would; at any other moment it does nothing.
    void numberKeysDeclareLikeClicks_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("keypad");
        for (int number : {1, 4, 7}) {
            QTest::addRow("%d main row", number) << number << false;
            QTest::addRow("%d keypad", number) << number << true;
        }
    }
    void numberKeysDeclareLikeClicks()
    {
        QFETCH(int, number);
        QFETCH(bool, keypad);
        const auto key = Qt::Key_0 + number;
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        auto window = MakeGame(7);

        Press(*window, key, modifiers); // before the first game
        QCOMPARE(State(*window).playerCount, 0);

        QVERIFY(StartByKeyUntilHumanMayDeclare(*window));
        (*window.pauses).setLength(60000);
        const int before = State(*window).declarationsMade[1];
        Press(*window, key, modifiers);
        QCOMPARE(State(*window).declarationsMade[1], before + 1);
        QCOMPARE(HumansBubble(*window), number);

        // While his declaration is on screen the key is ignored, as a click is.
        const GameState during = State(*window);
        Press(*window, key, modifiers);
        QCOMPARE(State(*window).declarationsMade[1], during.declarationsMade[1]);
        QCOMPARE(HumansBubble(*window), number);
    }

    // Before a deal the keyboard rests off the number buttons, which take nothing yet, and the title that holds it
    // looks as a title never focused; one Tab reaches button 1.
    void startsOffTheButtons()
    {
        auto window = MakeWindow(3);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(window->focusWidget());
        QCOMPARE(FocusedButton(*window), 0);
        QLabel* const title = BoardOf(*window).controls().titleLabel;
        std::unique_ptr<QLabel> twin(MakeLabel(nullptr, title->text(), QRect(QPoint(), title->size()), Qt::black,
                                               QColor(255, 255, 0), title->font()));
        QCOMPARE(title->grab().toImage(), twin->grab().toImage());
        Press(*window, Qt::Key_Tab);
        QCOMPARE(FocusedButton(*window), 1);
    }

    // Tab and Shift+Tab run through the buttons 1 to 7, Left and Right step between them; the frame shows only
    // while the keyboard holds the focus, never at start-up and not after a click.
    void focusMovesAlongTheButtons()
    {
        auto window = MakeGame(3);
        BoardView& view = BoardOf(*window);
        const BoardView::Controls& board = view.controls();
        const QImage atStart = window->grab().toImage();
        for (PictureBox* button : board.numberButtons)
            QVERIFY(!button->focusFrameShown());

        QWidget::setTabOrder(board.numberButtons[6], board.numberButtons[0]);
        board.numberButtons[6]->setFocus(Qt::TabFocusReason);
        QList<int> order;
        for (int i = 0; i < 8; ++i) {
            Press(*window, Qt::Key_Tab);
            order << FocusedButton(*window);
        }
        QCOMPARE(order, QList<int>({1, 2, 3, 4, 5, 6, 7, 1}));
        QVERIFY(board.numberButtons[0]->focusFrameShown());
        const QImage framed = window->grab().toImage();
        const QRect button = board.numberButtons[0]->geometry().translated(view.mapTo(window.get(), QPoint()));
        QVERIFY(framed.copy(button) != atStart.copy(button));
        QCOMPARE(framed.copy(button.translated(0, button.height() + 20)),
                 atStart.copy(button.translated(0, button.height() + 20)));

        order.clear();
        for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
            Press(*window, key);
            order << FocusedButton(*window);
        }
        Press(*window, Qt::Key_Backtab, Qt::ShiftModifier);
        order << FocusedButton(*window);
        QCOMPARE(order, QList<int>({2, 3, 2, 1}));
        QVERIFY(board.numberButtons[0]->focusFrameShown());

        QTest::mouseClick(board.numberButtons[3], Qt::LeftButton);
        QCOMPARE(FocusedButton(*window), 4);
        for (PictureBox* button : board.numberButtons)
            QVERIFY(!button->focusFrameShown());
        QCOMPARE(window->grab().toImage(), atStart);
    }

    // Space and Enter declare the focused number when he may, and nothing otherwise.
    void spaceAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void spaceAndEnterPressTheFocusedButton()
    {
        QFETCH(int, key);
        auto window = MakeGame(5);
        BoardOf(*window).controls().numberButtons[2]->setFocus(Qt::TabFocusReason);
        Press(*window, key); // no game yet
        QCOMPARE(State(*window).playerCount, 0);
        QVERIFY(StartByKeyUntilHumanMayDeclare(*window));
        BoardOf(*window).controls().numberButtons[2]->setFocus(Qt::TabFocusReason);
        (*window.pauses).setLength(60000);
        const int before = State(*window).declarationsMade[1];
        Press(*window, key);
        QCOMPARE(State(*window).declarationsMade[1], before + 1);
        QCOMPARE(HumansBubble(*window), 3);
    }

    // A whole five-player game by keys alone: Ctrl+N, then number keys, keypad keys and Tab + Space in turn.
    void wholeGameByKeys()
    {
        auto window = MakeGame(2026);
        QVERIFY(StartByKeyUntilHumanMayDeclare(*window));
        HumanPolicy human;
        int way = 0;
        for (int declarations = 0; !GameOverShown(*window); ++declarations) {
            QVERIFY(WaitForTurn(*window));
            if (GameOverShown(*window))
                break;
            QVERIFY(MayDeclare(*window));
            QVERIFY(declarations < 500);
            const int number = human.Next(State(*window));
            switch (way++ % 3) {
            case 0:
                Press(*window, Qt::Key_0 + number);
                break;
            case 1:
                Press(*window, Qt::Key_0 + number, Qt::KeypadModifier);
                break;
            default:
                BoardOf(*window).controls().numberButtons[0]->setFocus(Qt::TabFocusReason);
                for (int k = 1; k < number; ++k)
                    Press(*window, Qt::Key_Tab);
                QCOMPARE(FocusedButton(*window), number);
                Press(*window, Qt::Key_Space);
            }
        }
        QVERIFY(State(*window).gameOver);
        QCOMPARE(State(*window).playerCount, 5);
        // Ctrl+N deals the next game.
        Press(*window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!GameOverShown(*window));
        QVERIFY(!State(*window).gameOver);
    }

    // F1 opens the rules; Escape closes it and every other secondary window.
    void escapeClosesSecondaryWindows_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("title");
        QTest::newRow("F1") << "F1"
                            << "ルールの説明";
        QTest::newRow("設定変更") << "メニュー設定"
                                  << "設定変更";
        QTest::newRow("成績表示") << "メニュー成績表示"
                                  << "KAZURA成績";
        QTest::newRow("ルールの説明") << "メニュールール"
                                      << "ルールの説明";
        QTest::newRow("操作の説明") << "メニュー操作"
                                    << "操作の説明";
        QTest::newRow("バージョン情報") << "メニューバージョン"
                                        << "バージョン情報";
        QTest::newRow("series results") << "series"
                                        << "KAZURA成績";
    }
    void escapeClosesSecondaryWindows()
    {
        QFETCH(QString, opener);
        QFETCH(QString, title);
        auto window = MakeGame(9, 2);
        ModalEscaper escaper;
        if (opener == QLatin1String("F1")) {
            Press(*window, Qt::Key_F1);
        } else if (opener == QLatin1String("series")) {
            SettingsOf(*window).gamesPerSeries = 2;
            Press(*window, Qt::Key_N, Qt::ControlModifier);
            QVERIFY(PlayToTheEnd(*window)); // the series window opens at the end and Escape closes it
        } else {
            QAction* action = window->findChild<QAction*>(opener);
            QVERIFY(action);
            action->trigger();
        }
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(escaper.closed, title);
    }

    // The settings dialog opens on the checked player option; Tab goes on to "OK" and the checked game option.
    void settingsFocusTheCheckedOptions()
    {
        auto window = MakeGame(1);
        SettingsOf(*window).playerCount = 3;
        SettingsOf(*window).gamesPerSeries = 7;
        QStringList visited;
        ModalWatcher watcher([&](QWidget& dialog) {
            if (!dialog.isActiveWindow() || !QApplication::focusWidget())
                return false;
            for (int i = 0; i < 4; ++i) {
                auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                visited << (focused ? focused->text() : QString());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return true;
        });
        window->findChild<QAction*>(QStringLiteral("メニュー設定"))->trigger();
        QCOMPARE(visited, QStringList({"３人", "OK", "７回", "３人"}));
    }

    // Ctrl+Q ends the program at once, also while a computer sequence is being shown.
    void controlQQuits()
    {
        auto window = MakeGame(3);
        (*window.pauses).setLength(1000);
        Press(*window, Qt::Key_N, Qt::ControlModifier);
        const qint64 took = TimeToQuit(*window, [&] { Press(*window, Qt::Key_Q, Qt::ControlModifier); });
        QVERIFY(took >= 0);
        QVERIFY(took < 900);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
