// The visible steps of a game, each reported once and complete, in the order they happen; a window plays them
// back with pauses, a trace writes them down.
#pragma once

#include "engine/GameTables.h"

#include <variant>

namespace kazura {

namespace step {
// A new game is dealt: who plays, who opens, the shuffled deck, every hand and the table.
struct Deal {
    int playerCount;
    // The value drawn to decide who opens (1 to playerCount), and the player who declares first.
    int openerDraw;
    int opener;
    int handSize;
    DeckTable deck;
    HandTable hand;
    NumberTable table;
};
// A declaration bubble; a pause follows it on screen. `how`: "human" or the computer's way of choosing.
struct Declaration {
    int player;
    int number;
    const char* how;
};
// The hit bubble: `matchingTiles` of the player's hidden tiles show the number; the one in `slot` goes to the
// table after the pause that follows.
struct Hit {
    int player;
    int number;
    int matchingTiles;
    int slot;
};
// The miss bubble; a pause follows it.
struct Miss {
    int player;
    int number;
};
// The tile of the hit leaves its slot for the table, which now holds `table`.
struct Reveal {
    int player;
    int slot;
    int number;
    NumberTable table;
};
// A player has revealed every tile: his place, and the points he scored, shown at the end.
struct Place {
    int player;
    int place;
    int points;
};
// Every player has finished: the points of all.
struct End {
    PlayerTable points;
    int playerCount;
};
} // namespace step

using Step = std::variant<step::Deal, step::Declaration, step::Hit, step::Miss, step::Reveal, step::Place, step::End>;

class GameObserver {
public:
    virtual ~GameObserver() = default;
    virtual void Take(const Step& step) = 0;
};

// Builds a visitor from lambdas, one per kind of step: std::visit(Overloaded{...}, step).
template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace kazura
