// Program-wide set-up and the opening of the main window, shared by the game and its benchmarks.
#pragma once

#include "ui/main/MainWindow.h"

#include <memory>

namespace kazura {

// Installs the language (the user's, unless languageOverride is "ja" or "en"), names the program, gives every
// window the icon, registers the font substitutes, shows the main window.
std::unique_ptr<MainWindow> OpenMainWindow(const QString& languageOverride = {});

} // namespace kazura
