// Strategy choice and the three number-picking rules of the computer players.
#include "players/Strategies.h"

namespace kazura {

// These labels appear as the last word of the trace's "declare" lines.
const char* StrategyName(Strategy strategy)
{
    switch (strategy) {
    case Strategy::RandomPossible:
        return "random";
    case Strategy::MostUnseen:
        return "most";
    case Strategy::SingleOrHumanHeld:
        return "single";
    }
    // Reached only for a value outside the three named strategies.
    return "?";
}

// The first number in the shuffled order with any tile unseen, so each qualifying number gets a
// random chance.
int ChooseRandomPossible(const OpponentView& view)
{
    for (int i = 1; i <= kHighestNumber; ++i) {
        const int n = view.numberOrder[i];
        if (view.unseenCount[n] > 0)
            return n;
    }
    return 0;
}

int ChooseMostUnseen(const OpponentView& view)
{
    for (int i = 1; i <= kHighestNumber; ++i) {
        const int n = view.numberOrder[i];
        // unseenSorted[1] is the largest count, so this picks at random among the numbers tied for
        // most; when every count is 0 it returns numberOrder[1].
        if (view.unseenCount[n] == view.unseenSorted[1])
            return n;
    }
    return 0;
}

int ChooseSingleOrHumanHeld(const OpponentView& view)
{
    for (int i = 1; i <= kHighestNumber; ++i) {
        const int n = view.numberOrder[i];
        // Exactly one tile unseen, or none unseen while the human still holds some hidden.
        if (view.unseenCount[n] == 1 || (view.unseenCount[n] == 0 && view.humanHeld[n] > 0))
            return n;
    }
    return ChooseRandomPossible(view);
}

Strategy PickStrategy(int draw1To3, int declarationsMade, int playerCount)
{
    // Draws 2 and 3 both give MostUnseen, two chances in three.
    if (draw1To3 != 1)
        return Strategy::MostUnseen;
    // E.g. with 4 players, early while fewer than 3 declarations have been made.
    const bool early = declarationsMade < 7 - playerCount;
    return early ? Strategy::RandomPossible : Strategy::SingleOrHumanHeld;
}

int ChooseNumber(Strategy strategy, const OpponentView& view)
{
    switch (strategy) {
    case Strategy::RandomPossible:
        return ChooseRandomPossible(view);
    case Strategy::MostUnseen:
        return ChooseMostUnseen(view);
    case Strategy::SingleOrHumanHeld:
        return ChooseSingleOrHumanHeld(view);
    }
    return 0;
}

} // namespace kazura
