// The game's single keys, taken as key presses in the main window and the windows beside it.
#include "ui/main/KeyboardPlay.h"

#include <QKeyEvent>
#include <QWidget>

namespace kazura {

namespace {

// Takes the single keys wherever the keyboard is in a window. A shortcut would take them before any widget, and so
// before Qt hands the key to a screen reader, which would then neither stop speaking nor say the key; watching
// each widget sees the key once the screen reader has let it through, before a list or table searches with it.
class SingleKeys : public QObject {
public:
    SingleKeys(const GameKeys& keys, QWidget& window) : QObject(&window), keys_(keys) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const int key = press->key();
        if (key >= Qt::Key_1 && key <= Qt::Key_7)
            keys_.declare(key - Qt::Key_0);
        else if (key == Qt::Key_H)
            keys_.hint();
        else if (key == Qt::Key_T)
            keys_.table();
        else if (key == Qt::Key_W)
            keys_.turn();
        else if (key == Qt::Key_R)
            keys_.repeat();
        else
            return false;
        return true;
    }

private:
    GameKeys keys_;
};

} // namespace

void InstallGameKeys(const GameKeys& keys, QWidget& keysIn)
{
    auto* single = new SingleKeys(keys, keysIn);
    keysIn.installEventFilter(single);
    // The window's own widgets: not its menus, nor the windows it owns, which have keys of their own.
    for (QWidget* widget : keysIn.findChildren<QWidget*>()) {
        if (widget->window() == &keysIn)
            widget->installEventFilter(single);
    }
}

} // namespace kazura
