// Window-wide shortcuts of the main window, and of the windows that stand beside it.
#include "ui/main/KeyboardPlay.h"

#include "ui/main/MainWindow.h"

#include <QShortcut>

namespace kazura {

void InstallGameKeys(MainWindow& window, QWidget& keysIn)
{
    const auto add = [&window, &keysIn](QKeySequence keys, auto handler) {
        auto* shortcut = new QShortcut(keys, &keysIn);
        QObject::connect(shortcut, &QShortcut::activated, &window, handler);
    };
    // A keypad digit finds the same shortcut when none is set for the keypad.
    for (int number = 1; number <= 7; ++number)
        add(QKeySequence(Qt::Key_0 + number), [&window, number] { window.Declare(number); });
    add(QKeySequence(Qt::Key_H), [&window] { window.GiveHint(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_N), [&window] { window.StartGame(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), [&window] { window.QuitGame(); });
    add(QKeySequence(Qt::Key_F1), [&window] { window.ShowRulesWindow(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_L), [&window] { window.ShowGameLog(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_D), [&window] { window.ShowNotes(); });
}

void InstallKeyboardPlay(MainWindow& window) { InstallGameKeys(window, window); }

} // namespace kazura
