// Counts what the human sees step by step; his own hidden tiles are never read.
#include "players/DeductionNotes.h"

namespace kazura {

int DeductionNotes::Seen(int number) const
{
    int seen = onTable_[number];
    for (int p = 2; p <= playerCount_; ++p) {
        for (int s = 1; s <= kMaxSlots; ++s)
            seen += others_[p][s] == number ? 1 : 0;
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
    others_ = {};
    for (int p = 2; p <= playerCount; ++p) {
        for (int s = 1; s <= handSize; ++s)
            others_[p][s] = hand[p][s];
    }
    hiddenTiles_ = handSize;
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
    else
        others_[player][slot] = 0;
}

} // namespace kazura
