// The number keys: 1 to 7 declare, on the main row and the keypad. The other keys of the game are its menu
// items' own (Ctrl+N, H, T, F1...), shown beside their captions.
#pragma once

#include <functional>

class QWidget;

namespace kazura {

// Number keys (main row and keypad) declare as a click would, in `keysIn`: the main window, or a window beside it
// that the window manager may give the keyboard (the game log, the notes).
void InstallNumberKeys(const std::function<void(int)>& declare, QWidget& keysIn);

} // namespace kazura
