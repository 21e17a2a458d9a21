// One step of play as the board shows it, with every fact its views need: the board, the announcements, the
// game log, the turn cue, the board's accessibility and the deduction notes all follow this one description.
#pragma once

#include "engine/GameTables.h"
#include "players/HumanView.h"

#include <variant>

namespace kazura {

namespace shown {
// A new game: the board is emptied.
struct NewGame {};
struct Names {
    int playerCount;
};
// The hands as the human may see them: his own tiles face down.
struct Hands {
    HumanHandView hand;
    int playerCount;
    int handSize;
};
// The deal's table, told with who declares first.
struct Deal {
    int playerCount;
    int opener;
    NumberTable table{};
};
// The table once a revealed tile has joined it.
struct Table {
    NumberTable table{};
};
struct Declaration {
    int player;
    int number;
};
// On a hit, the tile that goes to the table with it: its slot (0 when none is told) and number.
struct HitOrMiss {
    int player;
    bool hit;
    int slot = 0;
    int number = 0;
};
// The revealed tile leaves the hand.
struct Reveal {
    int player;
    int slot;
};
struct Place {
    int player;
    int place;
};
struct Points {
    PlayerTable points;
    int playerCount;
};
// Every player has finished: the records are kept now, and the end is left to be heard.
struct End {};
// The board has caught up and the human may declare.
struct YourTurn {};
} // namespace shown

using ShownStep =
    std::variant<shown::NewGame, shown::Names, shown::Hands, shown::Deal, shown::Table, shown::Declaration,
                 shown::HitOrMiss, shown::Reveal, shown::Place, shown::Points, shown::End, shown::YourTurn>;

// A bubble, or the end of the game, holds the board for a pause after it.
inline bool PausesAfter(const ShownStep& step)
{
    return std::holds_alternative<shown::Declaration>(step) || std::holds_alternative<shown::HitOrMiss>(step) ||
           std::holds_alternative<shown::End>(step);
}

} // namespace kazura
