// A game as a face plays it: the settings of the running program, the engine with its computer players, and the
// playback that shows its steps. The face starts games and passes on the human's declarations; everything it
// shows comes from here.
#pragma once

#include "engine/Game.h"
#include "engine/RandomSource.h"
#include "play/Playback.h"
#include "players/ComputerPlayers.h"

#include <memory>

namespace kazura {

// The settings of the running program, chosen in the settings dialog; never saved.
struct GameSettings {
    int playerCount = 5;
    int gamesPerSeries = 1;
};

class GameSession {
public:
    // random: every draw of chance; words, clock, listener: how the playback words, paces and tells each step.
    GameSession(std::unique_ptr<RandomSource> random, const Words& words, PauseClock& clock,
                PlaybackListener& listener);
    ~GameSession();

    GameSettings& settings() { return settings_; }
    const GameSettings& settings() const { return settings_; }

    // Drops whatever the old game still had to show and deals a new one for the chosen number of players.
    void StartGame();
    // The human declares number 1 to 7; ignored (false) unless he may now.
    bool Declare(int number);

    // The game as it stands in the engine: the board may still be catching up.
    const GameState& game() const { return game_.state(); }
    Playback& playback() { return playback_; }
    const Playback& playback() const { return playback_; }
    const Board& board() const { return playback_.board(); }

private:
    std::unique_ptr<RandomSource> random_;
    ComputerPlayers computers_;
    Game game_;
    GameSettings settings_;
    Playback playback_;
};

} // namespace kazura
