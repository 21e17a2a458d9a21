// Plays whole games headless with a fixed policy for the human; optional step-by-step trace.
#pragma once

#include "../../engine/Game.h"

#include <array>
#include <cstdint>
#include <string>

namespace kazura {

struct SimOptions {
    int players = 0;
    std::uint64_t games = 1;
    std::uint64_t seed = 0;
    bool trace = false;
};

struct SimSummary {
    std::uint64_t games = 0;
    std::uint64_t declarations = 0;
    double seconds = 0;
    std::array<std::uint64_t, kMaxPlayers + 1> pointsSum{};
    std::array<std::array<std::uint64_t, kMaxPlayers + 1>, kMaxPlayers + 1> placeCount{}; // [player][place]
};

// The human's fixed policy: the number with the most tiles he cannot see, his missed ones counting 0;
// the smallest number among equals. Draws no random number.
int HumanPolicyChoice(const Game& game, unsigned humanMissedMask);

// The policy with its memory of the human's misses in the game in progress.
class HumanPolicy {
public:
    // The number to declare next; a number he does not hold is remembered as missed.
    int Next(const Game& game)
    {
        const int number = HumanPolicyChoice(game, missed_);
        if (game.hiddenTally[1][number] == 0)
            missed_ |= 1u << number;
        return number;
    }
    // A new game: nothing missed yet.
    void Reset() { missed_ = 0; }

private:
    unsigned missed_ = 0;
};

// Receives the trace text in chunks; the simulator never holds a whole long trace in memory.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Write(const std::string& text) = 0;
};

SimSummary RunSimulation(const SimOptions& options, TraceSink* trace);

std::string FormatSummary(const SimOptions& options, const SimSummary& summary);

} // namespace kazura
