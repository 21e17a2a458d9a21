// What a game holds between two steps: hands, table, turn, places and points; read by players, windows and tests.
#pragma once

#include "engine/GameTables.h"

namespace kazura {

struct GameState {
    // The player count the current game was dealt with; 0 before the first game.
    int playerCount = 0;
    // The value drawn to decide who opens (1 to playerCount).
    int openerDraw = 0;

    // The shuffled deck the game was dealt from; the positions after the face-up tiles lie face down.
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
    int finishCount = 0;
    PlayerTable place{};
    PlayerTable points{};
    PlayerTable declarationsMade{};
    // Bit n set: that computer player has declared n and missed, so he knows he holds none.
    std::array<unsigned, kMaxPlayers + 1> missedMask{};

    int HandSize() const { return handSizeByPlayers[playerCount]; }
    int FaceUpAtDeal() const { return faceUpByPlayers[playerCount]; }
    int FaceDownCount() const { return FaceDownByPlayers(playerCount); }
    int FaceUpCount() const
    {
        int count = 0;
        for (int n = 1; n <= kHighestNumber; ++n)
            count += faceUpPerNumber[n];
        return count;
    }
    // With 2 or 3 players a hit lets the same player declare again; with 4 or 5 the turn always passes.
    bool HitKeepsTurn() const { return playerCount <= 3; }
    // The packed tallies agree with the tables they are made from.
    bool TalliesAgree() const;
};

} // namespace kazura
