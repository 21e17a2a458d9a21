// Plays whole games headless with a fixed policy for the human; optional step-by-step trace.
#pragma once

#include "engine/GameObserver.h"
#include "engine/GameTables.h"
#include "engine/RandomSource.h"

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

// Receives the trace text in chunks; the simulator never holds a whole long trace in memory.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Write(const std::string& text) = 0;
};

SimSummary RunSimulation(const SimOptions& options, TraceSink* trace);

// The trace's line for a step, if it has one, added to `out`: "game 1 players 5 opener 3" and "deal 5 6 …" for a
// deal, "declare 2 3 most", "hit 2 1 4" (matching tiles, slot), "miss 2", "finish 2 1 23" (place, points),
// "end 23 0 …".
void AppendTraceLine(std::string& out, const Step& step, std::uint64_t gameNumber);

std::string FormatSummary(const SimOptions& options, const SimSummary& summary);

} // namespace kazura
