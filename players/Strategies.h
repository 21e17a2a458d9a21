// The three ways a computer player picks the number it declares, from a freshly built view.
#pragma once

#include "players/OpponentView.h"

namespace kazura {

// How a computer declaration's number is chosen.
enum class Strategy { RandomPossible, MostUnseen, SingleOrHumanHeld };

// The label a trace shows: "random", "most", "single".
const char* StrategyName(Strategy strategy);

// Each returns the chosen number, or 0 when no number qualifies.
int ChooseRandomPossible(const OpponentView& view);
int ChooseMostUnseen(const OpponentView& view);
int ChooseSingleOrHumanHeld(const OpponentView& view);

// The strategy for one declaration: early while declarationsMade < 7 − playerCount.
Strategy PickStrategy(int draw1To3, int declarationsMade, int playerCount);

int ChooseNumber(Strategy strategy, const OpponentView& view);

} // namespace kazura
