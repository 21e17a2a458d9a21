// A fixed policy for the human, so that whole games can be played without a window (simulator, tests).
#pragma once

#include "engine/GameState.h"

namespace kazura {

// The number with the most tiles he cannot see, his missed ones counting 0; the smallest among equals.
// Draws no random number.
int HumanPolicyChoice(const GameState& game, unsigned humanMissedMask);

// The policy with its memory of the human's misses in the game in progress.
class HumanPolicy {
public:
    // The number to declare next; a number he does not hold is remembered as missed.
    int Next(const GameState& game)
    {
        const int number = HumanPolicyChoice(game, missed_);
        if (game.hiddenTally[kHuman][number] == 0)
            missed_ |= 1u << number;
        return number;
    }
    // A new game: nothing missed yet.
    void Reset() { missed_ = 0; }

private:
    unsigned missed_ = 0;
};

} // namespace kazura
