// The lines of the game log: a heading before each game, one line per declaration with its outcome, and the
// deal, the places and the end on lines of their own. Kept for as long as the program runs; nothing is saved.
#pragma once

#include "play/Shown.h"
#include "play/Words.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kazura {

class GameLog {
public:
    // Which game of its series a new deal is, how many games the series has, and the number of the deal.
    struct DealInSeries {
        int game = 1;
        int games = 1;
        std::uint64_t deal = 0;
    };
    using GameInSeries = std::function<DealInSeries()>;

    GameLog(const Words& words, GameInSeries gameInSeries) : words_(words), gameInSeries_(std::move(gameInSeries)) {}

    struct Line {
        std::string text;
        bool heading = false;
    };
    const std::vector<Line>& lines() const { return lines_; }

    // What a shown step did to the lines.
    enum class Change { None, Added, LastChanged };
    // A new game's heading and its deal, a declaration's line that its hit or miss completes, or a line of its own.
    Change Add(const ShownStep& step);

private:
    void Append(std::string text, bool heading = false) { lines_.push_back({std::move(text), heading}); }

    const Words& words_;
    GameInSeries gameInSeries_;
    std::vector<Line> lines_;
    // The declaration whose line waits for its outcome; player 0 when none.
    step::Declaration open_{0, 0, ""};
};

} // namespace kazura
