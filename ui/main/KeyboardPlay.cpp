// Window-wide shortcuts of the main window.
#include "ui/main/KeyboardPlay.h"

#include "ui/main/MainWindow.h"

#include <QShortcut>

namespace kazura {

void InstallKeyboardPlay(MainWindow& window)
{
    const auto add = [&window](QKeySequence keys, auto handler) {
        auto* shortcut = new QShortcut(keys, &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, handler);
    };
    // A keypad digit finds the same shortcut when none is set for the keypad.
    for (int number = 1; number <= 7; ++number)
        add(QKeySequence(Qt::Key_0 + number), [&window, number] { window.Declare(number); });
    add(QKeySequence(Qt::CTRL | Qt::Key_N), [&window] { window.StartGame(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), [&window] { window.QuitGame(); });
    add(QKeySequence(Qt::Key_F1), [&window] { window.ShowRulesWindow(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_L), [&window] { window.ShowGameLog(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_D), [&window] { window.ShowNotes(); });
    add(QKeySequence(Qt::Key_H), [&window] { window.GiveHint(); });
}

} // namespace kazura
