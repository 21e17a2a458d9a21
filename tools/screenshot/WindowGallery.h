// Every window of the game, filled as a player would see it, for screenshots and for checks of their texts.
#pragma once

#include "ui/main/MainWindow.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace kazura {

// A main window in the middle of a 5-player game from a fixed seed, on the human's turn after two misses.
std::unique_ptr<MainWindow> MainWindowOnHisTurn(const QString& recordFolder);

// A main window in the middle of a 5-player game from a fixed seed: tiles revealed, the human's bubble up.
// Its record file lives in recordFolder.
std::unique_ptr<MainWindow> MainWindowInPlay(const QString& recordFolder);

// A main window after the end of a 5-player game from a fixed seed: every badge and all the points shown.
std::unique_ptr<MainWindow> MainWindowAtEnd(const QString& recordFolder);

// Calls look with each secondary window in turn, built over main and shown: its name ("settings", "rules",
// "operation", "version", "log", "notes", "guide", "record", "series") and the window, filled with a few games'
// results.
void ForEachSecondaryWindow(MainWindow& main, const std::function<void(const QString&, QDialog&)>& look);

} // namespace kazura
