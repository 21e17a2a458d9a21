// The main window's keys: 1 to 7 declare, and the shortcuts players of desktop games expect.
#pragma once

class QWidget;

namespace kazura {

class MainWindow;

// Number keys (main row and keypad) declare as a click would; Ctrl+N starts a game, Ctrl+Q quits, F1 opens
// the rules. The menus keep their captions: the shortcuts are not shown there.
void InstallKeyboardPlay(MainWindow& window);

// The keys of a turn, 1 to 7 and H, also in a window that stands beside the main window and may have the
// keyboard (the notes, which a hint opens).
void InstallTurnKeys(MainWindow& window, QWidget& beside);

} // namespace kazura
