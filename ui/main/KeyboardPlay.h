// The game's keys: 1 to 7 declare, H asks for a hint, T, W and R for the table, whose turn and a repeat, and the
// shortcuts players of desktop games expect.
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
    std::function<void()> start;
    std::function<void()> quit;
    std::function<void()> rules;
    std::function<void()> log;
    std::function<void()> notes;
};

// Number keys (main row and keypad) declare as a click would, H gives a hint, T, W and R answer; Ctrl+N starts a
// game, Ctrl+Q quits, F1 opens the rules, Ctrl+L the game log, Ctrl+D the notes; in `keysIn`: the main window, or
// a window beside it that the window manager may give the keyboard (the game log, the notes), whichever of its
// widgets has the keyboard. The single keys reach a screen reader first, as typing does, so that it stops what it
// was saying; the menus keep their captions: the keys are not shown there.
void InstallGameKeys(const GameKeys& keys, QWidget& keysIn);

} // namespace kazura
