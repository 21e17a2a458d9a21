// The main window: menus, the board, the game and the paced playback of its steps.
#pragma once

#include "BoardView.h"
#include "ui/main/RecordMessages.h"
#include "TurnPlayback.h"
#include "engine/Game.h"
#include "records/RecordBook.h"
#include "records/SeriesScoring.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QDialog;

namespace kazura {

// The settings of the running program; never saved.
struct GameSettings {
    int playerCount = 5;
    int gamesPerSeries = 1;
    int gameNumber = 1;
};

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // random: the game's source of chance, by default one seeded from the clock;
    // recordFolder: where the record file lives, by default the program's folder or the user's data folder.
    explicit Form1(std::unique_ptr<RandomSource> random = nullptr, const QString& recordFolder = {},
                   QWidget* parent = nullptr);
    ~Form1() override;

    void setPauseLength(int milliseconds) { playback_->setPauseLength(milliseconds); }

    // Menu and button handlers.
    void StartGame();
    void QuitGame();
    void Image4_Click(int index);
    void ShowSettingsDialog();
    void ShowRecordWindow();
    void ResetRecordsNow();
    void ShowRulesWindow();
    void ShowOperationWindow();
    void ShowVersionWindow();

    // Shows a window modally; the running sequence waits until it is closed.
    int RunModal(QDialog& dialog);

    // The human may declare now: his turn, and the display has caught up with the game.
    bool AcceptsDeclaration() const { return !playback_->isRunning() && game_.HumanToDeclare(); }
    // The last game's end has been played back.
    bool GameOverShown() const { return gameOverShown_; }

    GameSettings& settings() { return settings_; }
    RecordBook& records() { return records_; }
    RecordMessages& recordMessages() { return messages_; }
    const SeriesScoring& series() const { return series_; }
    const Game& game() const { return game_; }
    BoardView& board() { return *board_; }
    TurnPlayback& playback() { return *playback_; }

    QAction* startAction() const { return startAction_; }

signals:
    // The end of a game has been played back, after the points.
    void gameEndShown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void CreateMenus();
    void EndGameShown();
    void ShowSeriesResults();

    std::unique_ptr<RandomSource> random_;
    Game game_;
    GameSettings settings_;
    RecordBook records_;
    SeriesScoring series_;
    BoardView* board_ = nullptr;
    TurnPlayback* playback_ = nullptr;
    QAction* startAction_ = nullptr;
    bool gameOverShown_ = false;
    RecordMessages messages_{*this, [this](QDialog& dialog) { return RunModal(dialog); }};
};

} // namespace kazura
