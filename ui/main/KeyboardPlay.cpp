// Window-wide shortcuts of the main window, and of the windows that stand beside it.
#include "ui/main/KeyboardPlay.h"

#include <QShortcut>

namespace kazura {

void InstallGameKeys(const GameKeys& keys, QWidget& keysIn)
{
    const auto add = [&keysIn](QKeySequence sequence, std::function<void()> handler) {
        auto* shortcut = new QShortcut(sequence, &keysIn);
        QObject::connect(shortcut, &QShortcut::activated, &keysIn, std::move(handler));
    };
    // A keypad digit finds the same shortcut when none is set for the keypad.
    for (int number = 1; number <= 7; ++number)
        add(QKeySequence(Qt::Key_0 + number), [declare = keys.declare, number] { declare(number); });
    add(QKeySequence(Qt::Key_H), keys.hint);
    add(QKeySequence(Qt::CTRL | Qt::Key_N), keys.start);
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), keys.quit);
    add(QKeySequence(Qt::Key_F1), keys.rules);
    add(QKeySequence(Qt::CTRL | Qt::Key_L), keys.log);
    add(QKeySequence(Qt::CTRL | Qt::Key_D), keys.notes);
}

} // namespace kazura
