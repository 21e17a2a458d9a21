// Deals games until the human opens, so that nothing has been declared yet.
#pragma once

#include "engine/Game.h"

inline void StartUntilHumanOpens(kazura::Game& game, int players)
{
    do
        game.StartGame(players);
    while (game.state().openerDraw != 1);
}
