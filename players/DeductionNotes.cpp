// Counts what the human sees step by step; his own hidden tiles are never read.
#include "players/DeductionNotes.h"

namespace kazura {

int DeductionNotes::Seen(int number) const
{
    int seen = onTable_[number];
    for (int p = 1; p <= playerCount_; ++p) {
        for (int s = 1; s <= kMaxSlots; ++s)
            seen += hands_.At(p, s) == number ? 1 : 0;
    }
    return seen;
}

int DeductionNotes::HintNumber() const
{
    int best = 0;
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (Possible(n) && (best == 0 || Unseen(n) > Unseen(best)))
            best = n;
    }
    return best;
}

void DeductionNotes::OnBoardCleared() { *this = DeductionNotes{}; }

void DeductionNotes::OnHands(const HandTable& hand, int playerCount, int handSize)
{
    playerCount_ = playerCount;
    hands_ = HumanHandView(hand, playerCount, handSize);
    hiddenTiles_ = 0;
    for (int s = 1; s <= handSize; ++s)
        hiddenTiles_ += hands_.At(kHuman, s) == kFaceDownTile ? 1 : 0;
}

void DeductionNotes::OnFaceUpTiles(const NumberTable& faceUpPerNumber) { onTable_ = faceUpPerNumber; }

void DeductionNotes::OnDeclaration(int, int number, const char*) { declaredNumber_ = number; }

void DeductionNotes::OnHitOrMiss(int player, int matchingTiles)
{
    if (player == kHuman && matchingTiles == 0)
        missedMask_ |= 1u << declaredNumber_;
}

void DeductionNotes::OnTileRevealed(int player, int slot)
{
    // The tile leaves the hand; the table's count that follows shows it there.
    if (player == kHuman)
        --hiddenTiles_;
    hands_.Remove(player, slot);
}

} // namespace kazura
