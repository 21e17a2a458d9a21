// What the engine asks of the computer players: the number one of them declares now.
#pragma once

#include "engine/GameState.h"
#include "engine/RandomSource.h"

namespace kazura {

struct Declaration {
    // 1 to 7; 0 when no number qualifies, and the number declared last is declared again.
    int number = 0;
    // How the number was chosen, for traces and tests ("random", "most", "single").
    const char* how = "";
};

class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;
    // `player`'s declaration, from what he can see of `game`; draws its chances from `random`.
    virtual Declaration Declare(const GameState& game, int player, RandomSource& random) = 0;
};

} // namespace kazura
