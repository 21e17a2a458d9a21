// A game as a face plays it: the settings of the running program, the engine with its computer players, and the
// playback that shows its steps. The face starts games and passes on the human's declarations; everything it
// shows comes from here.
#pragma once

#include "engine/Game.h"
#include "engine/RandomSource.h"
#include "play/Playback.h"
#include "players/ComputerPlayers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kazura {

// A deal number as the player types it: decimal digits (full-width ones too) with blanks around them, no more than
// a deal number holds; nullopt for anything else.
std::optional<std::uint64_t> ParseDealNumber(std::string_view text);

// The settings of the running program, chosen in the settings dialog; never saved.
struct GameSettings {
    int playerCount = 5;
    int gamesPerSeries = 1;
};

class GameSession {
public:
    // random: every draw of chance, each deal going on from where the last left it; words, clock, listener: how
    // the playback words, paces and tells each step.
    GameSession(std::unique_ptr<SplitMix64> random, const Words& words, PauseClock& clock, PlaybackListener& listener);
    ~GameSession();

    GameSettings& settings() { return settings_; }
    const GameSettings& settings() const { return settings_; }

    // Drops whatever the old game still had to show and deals a new one for the chosen number of players.
    void StartGame();
    // The same, for the deal of the given number with `playerCount` players: the same number, players and
    // declarations give the same game. The next StartGame goes on with the session's own deals as if this one had
    // not been played.
    void StartDeal(std::uint64_t number, int playerCount);
    // The number of the last deal: the seed of the draws of its game; 0 before the first.
    std::uint64_t dealNumber() const { return dealNumber_; }
    // The human declares number 1 to 7; ignored (false) unless he may now.
    bool Declare(int number);

    // The game as it stands in the engine: the board may still be catching up.
    const GameState& game() const { return game_.state(); }
    Playback& playback() { return playback_; }
    const Playback& playback() const { return playback_; }
    const Board& board() const { return playback_.board(); }

private:
    void Deal(int playerCount);

    // The game's draws: the session's own deals, or a chosen one while its game is played.
    std::unique_ptr<SplitMix64> random_;
    // Where the session's own deals go on after a chosen deal.
    std::optional<SplitMix64> ownDeals_;
    std::uint64_t dealNumber_ = 0;
    ComputerPlayers computers_;
    Game game_;
    GameSettings settings_;
    Playback playback_;
};

} // namespace kazura
