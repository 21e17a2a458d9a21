// What a computer player can see of the tiles, rebuilt before each of its declarations.
#pragma once

#include "engine/GameState.h"
#include "engine/RandomSource.h"

namespace kazura {

// The tiles of each number that `viewer` cannot see: not in the other hands, not on the table; the numbers
// in missedMask (bit n for number n) count none, for he knows he holds none of them.
PackedTally UnseenTiles(const GameState& game, int viewer, unsigned missedMask);

struct OpponentView {
    NumberTable seenInHands{};
    NumberTable unseenCount{};
    NumberTable unseenSorted{}; // descending; single digits, so numeric and text order agree
    NumberTable numberOrder{};
    NumberTable humanHeld{};

    // Rebuilds every table for `player`; draws seven random values for numberOrder.
    void CountUnseenTiles(const GameState& game, int player, RandomSource& random);

    void SortUnseenCounts();
    void ShuffleNumberOrder(RandomSource& random);
    void CountHumanHand(const PackedTally& humanHidden);
};

} // namespace kazura
