// The game's single keys: 1 to 7 declare, H asks for a hint, T, W and R for the table, whose turn and a repeat.
// The keys with Ctrl and F1 are the menu items' own, shown beside their captions.
#pragma once

#include <functional>

class QWidget;

namespace kazura {

// What the keys do.
struct GameKeys {
    std::function<void(int)> declare;
    std::function<void()> hint;
    std::function<void()> table;
    std::function<void()> turn;
    std::function<void()> repeat;
};

// Number keys (main row and keypad) declare as a click would, H gives a hint, T, W and R answer; in `keysIn`: the
// main window, or a window beside it that the window manager may give the keyboard (the game log, the notes),
// whichever of its widgets has the keyboard. They reach a screen reader first, as typing does, so that it stops
// what it was saying: the menu items that show H, T, W and R take their key only while their menu is open.
void InstallGameKeys(const GameKeys& keys, QWidget& keysIn);

} // namespace kazura
