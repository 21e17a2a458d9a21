// What the human may see of the hands: the other players' tiles as dealt, his own face down.
#pragma once

#include "engine/GameTables.h"

namespace kazura {

// A hand place the human sees face down: one of his own tiles, still hidden.
constexpr int kFaceDownTile = -1;

class HumanHandView {
public:
    HumanHandView() = default;
    // Made from the whole deal; the human's own numbers never leave it.
    HumanHandView(const HandTable& hand, int playerCount, int handSize);

    // The number on `player`'s slot as the human sees it: kFaceDownTile for one of his own, 0 for none.
    int At(int player, int slot) const { return seen_[player][slot]; }
    // Every hand as a table, for the views that take the engine's steps.
    const HandTable& Table() const { return seen_; }
    // The tile in that slot was revealed: it has left the hand for the table.
    void Remove(int player, int slot) { seen_[player][slot] = 0; }

private:
    HandTable seen_{};
};

} // namespace kazura
