// The main window: menus, the board, the game and the paced playback of its steps.
#pragma once

#include "engine/Game.h"
#include "players/ComputerPlayers.h"
#include "records/RecordBook.h"
#include "records/SeriesScoring.h"
#include "ui/common/GameSettings.h"
#include "ui/common/PlayerChoices.h"
#include "ui/main/Announcer.h"
#include "ui/main/BoardView.h"
#include "ui/main/GameLog.h"
#include "ui/main/RecordMessages.h"
#include "ui/main/TurnCue.h"
#include "ui/main/TurnPlayback.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QDialog;
class QMenu;

namespace kazura {

class GameLogWindow;
class NotesTable;
class NotesWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // random: the game's source of chance, by default one seeded from the clock;
    // recordFolder: where the record file lives, by default the program's folder or the user's data folder;
    // pauses: the timer of the pauses between bubbles, by default one that waits as long as the pace asks.
    explicit MainWindow(std::unique_ptr<RandomSource> random = nullptr, const QString& recordFolder = {},
                        std::unique_ptr<PauseTimer> pauses = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Menu and button handlers.
    void StartGame();
    void QuitGame();
    // The human declares number 1 to 7 (a number button or key); ignored unless he may now.
    void Declare(int number);
    void ShowSettingsDialog();
    void ShowRecordWindow();
    void ResetRecordsNow();
    void ShowRulesWindow();
    void ShowOperationWindow();
    void ShowVersionWindow();
    // Opens the game log beside the main window, or brings it to the front; it does not hold the game.
    void ShowGameLog();
    // Opens the deduction notes beside the main window (or brings them to the front), taking the keyboard
    // when `activate`.
    void ShowNotes(bool activate = true);
    // On the human's turn, names a number his tiles may bear and why, in the notes and to a screen reader;
    // otherwise says that it waits for his turn.
    void GiveHint();
    void ShowGuide();

    // The player's own choices as they stand, and taking them back at a start.
    PlayerChoices Choices() const;
    void ApplyChoices(const PlayerChoices& choices);

    // Shows a window modally; the running sequence waits until it is closed.
    int RunModal(QDialog& dialog);
    // Shows one of the program's own message boxes modally, beside the board rather than over it.
    int RunMessageBox(QDialog& box);

    // The human may declare now: his turn, and the display has caught up with the game.
    bool AcceptsDeclaration() const { return !playback_->isRunning() && game_.HumanToDeclare(); }
    // The last game's end has been played back.
    bool GameOverShown() const { return gameOverShown_; }

    GameSettings& settings() { return settings_; }
    RecordBook& records() { return records_; }
    RecordMessages& recordMessages() { return messages_; }
    // The game as it stands in the engine (the board may still be catching up).
    const GameState& game() const { return game_.state(); }
    // The series in progress: which game of it comes next.
    const SeriesScoring& series() const { return series_; }
    BoardView& board() { return *board_; }
    TurnPlayback& playback() { return *playback_; }
    Announcer& announcer() { return *announcer_; }
    GameLog& gameLog() { return *log_; }
    // nullptr until the log is first opened.
    GameLogWindow* gameLogWindow() const { return logWindow_; }
    NotesTable& notes() { return *notes_; }
    // nullptr until the notes are first opened.
    NotesWindow* notesWindow() const { return notesWindow_; }
    TurnCue& turnCue() { return *turnCue_; }

signals:
    // The end of a game has been played back, after the points.
    void gameEndShown();
    // The program is about to end, its windows still as the player left them.
    void quitting();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PrepareOpening();
    void CreateMenus();
    void AddPaceMenu(QMenu& options);
    // The game's end: kept in the records and the series as soon as it is shown, told windows after.
    void EndGameShown();
    void EndGameTold();
    void ShowSeriesResults(int gameNumber);

    std::unique_ptr<RandomSource> random_;
    ComputerPlayers computers_;
    Game game_;
    GameSettings settings_;
    RecordBook records_;
    SeriesScoring series_;
    BoardView* board_ = nullptr;
    TurnPlayback* playback_ = nullptr;
    Announcer* announcer_ = nullptr;
    GameLog* log_ = nullptr;
    GameLogWindow* logWindow_ = nullptr;
    NotesTable* notes_ = nullptr;
    NotesWindow* notesWindow_ = nullptr;
    TurnCue* turnCue_ = nullptr;
    QAction* startAction_ = nullptr;
    bool gameOverShown_ = false;
    bool quitAsked_ = false;
    // The game of the series whose window waits for the end to be told; 0 for none.
    int seriesGameToShow_ = 0;
    RecordMessages messages_{*this, [this](QDialog& box) { return RunMessageBox(box); }};
};

} // namespace kazura
