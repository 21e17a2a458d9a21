// The simulated human's choice of number.
#include "players/HumanPolicy.h"

#include "players/OpponentView.h"

namespace kazura {

int HumanPolicyChoice(const GameState& game, unsigned humanMissedMask)
{
    const PackedTally unseen = UnseenTiles(game, kHuman, humanMissedMask);
    int best = 1;
    for (int n = 2; n <= kHighestNumber; ++n)
        best = unseen[n] > unseen[best] ? n : best;
    return best;
}

} // namespace kazura
