// The main window's keys: 1 to 7 declare, and the shortcuts players of desktop games expect.
#pragma once

namespace kazura {

class MainWindow;

// Number keys (main row and keypad) declare as a click would; Ctrl+N starts a game, Ctrl+Q quits, F1 opens
// the rules. The menus keep their captions: the shortcuts are not shown there.
void InstallKeyboardPlay(MainWindow& window);

} // namespace kazura
