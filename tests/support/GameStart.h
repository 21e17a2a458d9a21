// Deals games until the human opens, so that nothing has been declared yet.
#pragma once

#include "engine/Game.h"

#include <cstdio>

// false, with a message, when none of 200 deals let him open: with fair deals the odds are below 1e-19.
[[nodiscard]] inline bool StartUntilHumanOpens(kazura::Game& game, int players)
{
    for (int deal = 0; deal < 200; ++deal) {
        game.StartGame(players);
        if (game.state().openerDraw == kazura::kHuman)
            return true;
    }
    std::fprintf(stderr, "no deal of 200 let the human open\n");
    return false;
}
