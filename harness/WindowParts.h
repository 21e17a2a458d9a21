// Finds the parts of the game's main window and works its controls as a player would, for the tools and tests
// that drive the window: its game through the seam it was made with, its controls by their names.
#pragma once

#include "ui/board/BoardView.h"
#include "ui/game/GameDriver.h"
#include "ui/main/MainWindow.h"
#include "ui/side/GameLogWindow.h"
#include "ui/side/NotesWindow.h"

#include <QAction>

namespace kazura {

inline GameDriver& GameOf(const MainWindow& window) { return *window.findChild<GameDriver*>(); }
inline BoardView& BoardOf(const MainWindow& window) { return *window.findChild<BoardView*>(); }
// nullptr until the window is first opened.
inline GameLogWindow* LogWindowOf(const MainWindow& window) { return window.findChild<GameLogWindow*>(); }
inline NotesWindow* NotesWindowOf(const MainWindow& window) { return window.findChild<NotesWindow*>(); }

// Chooses a menu item by its object name ("メニュー開始", "メニューヒント"…).
inline void Choose(const MainWindow& window, const char* item)
{
    window.findChild<QAction*>(QString::fromUtf8(item))->trigger();
}
inline void StartGame(const MainWindow& window) { Choose(window, "メニュー開始"); }

// Opens the game log from the menu, as the player does, and returns it.
inline GameLogWindow& OpenLog(const MainWindow& window)
{
    Choose(window, "メニュー経過");
    return *LogWindowOf(window);
}

// Presses number button 1 to 7, as a click or the key Space does.
inline void PressNumber(const MainWindow& window, int number)
{
    emit BoardOf(window).controls().numberButtons[number - 1]->clicked();
}

// The human may declare: his turn, and the board has caught up.
inline bool MayDeclare(const MainWindow& window) { return GameOf(window).HumanMayDeclare(); }
// The end of the last game has been played back and told.
inline bool GameOverShown(const MainWindow& window)
{
    const GameDriver& game = GameOf(window);
    return game.board().over() && !game.playback().IsRunning();
}

} // namespace kazura
