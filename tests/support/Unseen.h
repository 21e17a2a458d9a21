// What the human cannot see in the engine's state, for checking the notes against the game itself.
#pragma once

#include "engine/GameState.h"

// The tiles of each number not in the other hands and not on the table.
inline kazura::NumberTable UnseenInEngine(const kazura::GameState& game)
{
    kazura::NumberTable unseen{};
    for (int n = 1; n <= kazura::kHighestNumber; ++n) {
        unseen[n] = n - game.faceUpPerNumber[n];
        for (int p = 2; p <= game.playerCount; ++p)
            unseen[n] -= game.hiddenTally[p][n];
    }
    return unseen;
}
