// Window-wide number keys of the main window, and of the windows that stand beside it.
#include "ui/main/KeyboardPlay.h"

#include <QShortcut>

namespace kazura {

void InstallNumberKeys(const std::function<void(int)>& declare, QWidget& keysIn)
{
    // A keypad digit finds the same shortcut when none is set for the keypad.
    for (int number = 1; number <= 7; ++number) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_0 + number), &keysIn);
        QObject::connect(shortcut, &QShortcut::activated, &keysIn, [declare, number] { declare(number); });
    }
}

} // namespace kazura
