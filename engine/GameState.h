// What a game holds at any moment: hands, table, turn, places and points; read by players, windows and tests.
#pragma once

#include "engine/GameTables.h"

namespace kazura {

struct GameState {
    // The player count the current game was dealt with; 0 before the first game.
    int playerCount = 0;
    // The value drawn to decide who opens (1 to playerCount).
    int openerDraw = 0;

    PlayerTable handSizeByPlayers{};
    PlayerTable faceUpByPlayers{};
    DeckTable deck{};
    // Each slot's tile, 0 once revealed.
    HandTable hand{};
    PlayerTable tilesLeft{};
    // The tiles of each number still hidden in each hand: `hand` packed for quick counting.
    HiddenTallyTable hiddenTally{};
    // The face-up tiles of each number, packed; `faceUpPerNumber` is read out of it.
    PackedTally faceUpTally{};
    NumberTable faceUpPerNumber{};
    int currentPlayer = 0;
    bool gameOver = false;
    int declaredNumber = 0;
    int hitCount = 0;
    // The order in which a player's slots are searched for a tile to reveal; reshuffled at every reveal.
    SlotTable slotOrder{};
    int revealSlot = 0;
    int turnIndex = 0;
    int finishCount = 0;
    PlayerTable place{};
    PlayerTable points{};
    PlayerTable declarationsMade{};
    // Bit n set: that computer player has declared n and missed, so he knows he holds none.
    std::array<unsigned, kMaxPlayers + 1> missedMask{};

    int HandSize() const { return handSizeByPlayers[playerCount]; }
    int FaceUpAtDeal() const { return faceUpByPlayers[playerCount]; }
    int FaceDownCount() const { return kTileCount - playerCount * HandSize() - FaceUpAtDeal(); }
    int FaceUpCount() const
    {
        int count = 0;
        for (int n = 1; n <= kHighestNumber; ++n)
            count += faceUpPerNumber[n];
        return count;
    }
    // The packed tallies agree with the tables they are made from.
    bool TalliesAgree() const;
};

} // namespace kazura
