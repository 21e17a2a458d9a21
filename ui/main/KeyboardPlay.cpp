// Window-wide shortcuts of the main window.
#include "ui/main/KeyboardPlay.h"

#include "ui/main/MainWindow.h"

#include <QShortcut>

namespace kazura {

void InstallTurnKeys(MainWindow& window, QWidget& beside)
{
    // A keypad digit finds the same shortcut when none is set for the keypad.
    for (int number = 1; number <= 7; ++number) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_0 + number), &beside);
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window, number] { window.Declare(number); });
    }
    auto* hint = new QShortcut(QKeySequence(Qt::Key_H), &beside);
    QObject::connect(hint, &QShortcut::activated, &window, [&window] { window.GiveHint(); });
}

void InstallKeyboardPlay(MainWindow& window)
{
    const auto add = [&window](QKeySequence keys, auto handler) {
        auto* shortcut = new QShortcut(keys, &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, handler);
    };
    InstallTurnKeys(window, window);
    add(QKeySequence(Qt::CTRL | Qt::Key_N), [&window] { window.StartGame(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), [&window] { window.QuitGame(); });
    add(QKeySequence(Qt::Key_F1), [&window] { window.ShowRulesWindow(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_L), [&window] { window.ShowGameLog(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_D), [&window] { window.ShowNotes(); });
}

} // namespace kazura
