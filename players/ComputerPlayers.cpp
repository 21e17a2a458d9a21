// One computer declaration: draw the strategy, rebuild the view, choose.
#include "players/ComputerPlayers.h"

#include "players/Strategies.h"

namespace kazura {

Declaration ComputerPlayers::Declare(const GameState& game, int player, RandomSource& random)
{
    const int draw = UniformFrom1To(random, 3);
    const Strategy strategy = PickStrategy(draw, game.declarationsMade[player], game.playerCount);
    view_.CountUnseenTiles(game, player, random);
    return {ChooseNumber(strategy, view_), StrategyName(strategy)};
}

} // namespace kazura
