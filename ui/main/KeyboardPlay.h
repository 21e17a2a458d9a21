// The main window's keys: 1 to 7 declare, and the shortcuts players of desktop games expect.
#pragma once

class QWidget;

namespace kazura {

class MainWindow;

// Number keys (main row and keypad) declare as a click would; Ctrl+N starts a game, Ctrl+Q quits, F1 opens
// the rules. The menus keep their captions: the shortcuts are not shown there.
void InstallKeyboardPlay(MainWindow& window);

// The same keys, and H for a hint, in `keysIn`: the main window, or a window beside it that the window manager
// may give the keyboard (the game log, the notes).
void InstallGameKeys(MainWindow& window, QWidget& keysIn);

} // namespace kazura
