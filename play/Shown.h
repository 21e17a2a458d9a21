// One step of play as the board shows it: the engine's steps as they are played back, the deal as the human may
// see it, and the board's own moments (the bubbles come down, the human's turn). Every view follows this one
// description, with std::visit.
#pragma once

#include "engine/GameObserver.h"
#include "players/HumanView.h"

#include <variant>

namespace kazura {

namespace shown {
// A new game is dealt: the board is emptied, then shows the names, the hands as the human may see them (his own
// face down) and the table, told with who declares first.
struct Deal {
    int playerCount;
    int opener;
    int handSize;
    HumanHandView hand;
    NumberTable table;
};
// A pause is over: the bubbles come down.
struct BubblesDown {};
// The board has caught up and the human may declare.
struct YourTurn {};
} // namespace shown

using ShownStep = std::variant<shown::Deal, step::Declaration, step::Hit, step::Miss, step::Reveal, step::Place,
                               step::End, shown::BubblesDown, shown::YourTurn>;

// A bubble, or the end of the game, holds the board for a pause after it.
inline bool PausesAfter(const ShownStep& step)
{
    return std::holds_alternative<step::Declaration>(step) || std::holds_alternative<step::Hit>(step) ||
           std::holds_alternative<step::Miss>(step) || std::holds_alternative<step::End>(step);
}

} // namespace kazura
