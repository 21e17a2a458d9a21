// Hides the human's own tiles where the rules are, so no view of his can show more than he may see.
#include "players/HumanView.h"

namespace kazura {

HumanHandView::HumanHandView(const HandTable& hand, int playerCount, int handSize)
{
    for (int p = 1; p <= playerCount; ++p) {
        for (int s = 1; s <= handSize; ++s)
            seen_[p][s] = p == kHuman && hand[p][s] != 0 ? kFaceDownTile : hand[p][s];
    }
}

} // namespace kazura
