// Program-wide set-up and the opening of the main window, shared by the game and its benchmarks.
#pragma once

#include "engine/RandomSource.h"
#include "play/Playback.h"
#include "ui/main/MainWindow.h"

#include <memory>

namespace kazura {

// Installs the language (the user's, unless languageOverride is "ja" or "en"), names the program, gives every
// window the icon, registers the font substitutes, shows the main window. random, recordFolder and pauses: as
// for MainWindow (by default chance seeded from the clock, the record in its usual place, pauses as paced).
std::unique_ptr<MainWindow> OpenMainWindow(const QString& languageOverride = {},
                                           std::unique_ptr<SplitMix64> random = nullptr,
                                           const QString& recordFolder = {},
                                           std::unique_ptr<PauseClock> pauses = nullptr);

} // namespace kazura
