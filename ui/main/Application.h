// Program-wide set-up and the opening of the main window, shared by the game and its benchmarks.
#pragma once

#include "ui/main/MainWindow.h"

#include <memory>

namespace kazura {

// Names the program, gives every window the icon, registers the font substitutes, shows the main window.
std::unique_ptr<MainWindow> OpenMainWindow();

} // namespace kazura
