// What a computer player can see of the tiles, rebuilt before each of its declarations.
#pragma once

#include "../engine/GameTables.h"
#include "../engine/RandomSource.h"

namespace kazura {

// The visible part of a game that a computer player's view is built from.
struct VisibleTiles {
    const HiddenTallyTable& hidden; // per player: hidden tiles of each number
    int playerCount;
    int currentPlayer;
    const PackedTally& faceUp;          // face-up tiles of each number
    unsigned missedMask;                // bit n set: the current player has missed number n
};

struct OpponentView {
    NumberTable seenInHands{};
    NumberTable unseenCount{};
    NumberTable unseenSorted{}; // descending; single digits, so numeric and text order agree
    NumberTable numberOrder{};
    NumberTable humanHeld{};

    // Rebuilds every table; draws seven random values for numberOrder.
    void CountUnseenTiles(const VisibleTiles& visible, RandomSource& random);

    static void AddVisibleHand(const VisibleTiles& visible, int player, PackedTally& seen);
    static void ExcludeMissedNumbers(PackedTally& unseen, unsigned missedMask);
    void SortUnseenCounts();
    void ShuffleNumberOrder(RandomSource& random);
    void CountHumanHand(const PackedTally& humanHidden);
};

} // namespace kazura
