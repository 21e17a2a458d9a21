// The main window: menus, the board and the windows beside it, over the game the core plays.
#pragma once

#include "records/RecordBook.h"
#include "records/SeriesScoring.h"
#include "ui/common/PlayerChoices.h"
#include "ui/game/GameDriver.h"
#include "ui/main/RecordMessages.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QMenu;

namespace kazura {

class Announcer;
class BoardView;
class GameLogModel;
class GameLogWindow;
class NotesModel;
class NotesWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // game: the game the window plays, by default one with chance seeded from the clock and pauses as paced;
    // recordFolder: where the record file lives, by default the program's folder or the user's data folder.
    explicit MainWindow(std::unique_ptr<GameDriver> game = nullptr, const QString& recordFolder = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The player's own choices as they stand, and taking them back at a start.
    PlayerChoices Choices() const;
    void ApplyChoices(const PlayerChoices& choices);

signals:
    // The program is about to end, its windows still as the player left them.
    void quitting();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Menu, key and button handlers.
    void StartGame();
    // Deals the game on the board again, for as many players; or a deal whose number the player types in.
    void ReplayDeal();
    void PlayDealNumber();
    // Starts a game: the session's next deal, or the deal of the given number for `playerCount` players.
    void Deal(std::optional<std::uint64_t> number = std::nullopt, int playerCount = 0);
    void QuitGame();
    // The human declares number 1 to 7 (a number button or key); ignored unless he may now.
    void Declare(int number);
    void ShowSettingsDialog();
    void ShowRecordWindow();
    void ResetRecordsNow();
    void RestoreRecordsNow();
    // Restore Record is offered while the record before the last clear can come back.
    void UpdateRestoreItem();
    void ShowRulesWindow();
    void ShowOperationWindow();
    void ShowVersionWindow();
    void ShowGuide();
    // Opens the game log beside the main window, or brings it to the front; it does not hold the game.
    void ShowGameLog();
    // Opens the deduction notes beside the main window (or brings them to the front), taking the keyboard
    // when `activate`.
    void ShowNotes(bool activate = true);
    // The windows beside the board, made at their first opening.
    GameLogWindow& LogWindow();
    NotesWindow& NotesWindowMade();
    // Where the program put a window beside the board: its frame's corner and its client size. A window found
    // elsewhere was moved or sized by the player, and stays his.
    struct SidePlace {
        QRect placed;
        bool byPlayer = false;
        // The window manager's frame around it, known once it has been on the screen.
        std::optional<QSize> decoration;
    };
    bool PlacedByPlayer(const QWidget& window, SidePlace& place) const;
    // Shows a window beside the board: where the player put it, or laid out with the others the program placed.
    void OpenBeside(QDialog& window, SidePlace& place);
    // Lays out `opening` and every open window beside the board that stands where the program put it, clear of
    // the main window, moving that toward an edge of the screen when no side has room.
    void LayOutBeside(QDialog* opening);
    // The log and the notes as the player left them at the last quit.
    void ReopenBeside(const PlayerChoices& choices);
    // Runs `then` now if the main window is on the screen, otherwise once it is.
    void WhenOnScreen(std::function<void()> then);
    // Names a number the human's tiles may bear and why, in the notes and to a screen reader; otherwise says that
    // it waits for his turn.
    void GiveHint();
    // Tells the answer to one of the player's questions (T, W, R).
    void Ask(std::string (*answer)(const Playback&, const Words&));

    void CreateMenus();
    void AddPaceMenu(QMenu& options);
    // Adds the items T, W and R to the game menu, and gives them in that order.
    std::vector<QAction*> AddQuestions(QMenu& game, QAction* before);
    void InstallKeys(QWidget& keysIn);
    // Shows a window modally; the running sequence waits until it is closed.
    int RunModal(QDialog& dialog);
    // Shows one of the program's own message boxes modally, beside the board rather than over it.
    int RunMessageBox(QDialog& box);
    // The game's end: kept in the records and the series as soon as it is shown, told windows after.
    void EndGameShown();
    void EndGameTold();
    void ShowSeriesResults(int gameNumber);

    GameDriver* game_ = nullptr;
    RecordBook records_;
    SeriesScoring series_;
    BoardView* board_ = nullptr;
    Announcer* announcer_ = nullptr;
    GameLogModel* log_ = nullptr;
    GameLogWindow* logWindow_ = nullptr;
    NotesModel* notes_ = nullptr;
    NotesWindow* notesWindow_ = nullptr;
    SidePlace logPlace_;
    SidePlace notesPlace_;
    QAction* replayItem_ = nullptr;
    QAction* restoreItem_ = nullptr;
    bool quitAsked_ = false;
    // The game of the series whose window waits for the end to be told; 0 for none.
    int seriesGameToShow_ = 0;
    RecordMessages messages_{*this, [this](QDialog& box) { return RunMessageBox(box); }};
};

} // namespace kazura
