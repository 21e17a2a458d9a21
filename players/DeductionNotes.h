// What the human can deduce from the steps shown so far: for each number, the tiles seen in the other hands and
// on the table, those still unseen, his own misses; and the hint a careful player would take from it.
#pragma once

#include "engine/GameObserver.h"
#include "players/HumanView.h"

namespace kazura {

class DeductionNotes : public GameObserver {
public:
    // Before any deal, and after each new board: nothing counted.
    bool dealt() const { return playerCount_ > 0; }
    int playerCount() const { return playerCount_; }

    // The tiles of `number` in the whole set, and of them those the human sees now.
    static int InAll(int number) { return number; }
    int Seen(int number) const;
    int Unseen(int number) const { return InAll(number) - Seen(number); }
    // He declared the number in this game and missed: none of his hidden tiles bears it.
    bool Missed(int number) const { return (missedMask_ >> number & 1u) != 0; }
    // Some tile of it unseen and not missed: one of his hidden tiles may bear it.
    bool Possible(int number) const { return dealt() && hiddenTiles_ > 0 && Unseen(number) > 0 && !Missed(number); }
    int HiddenTiles() const { return hiddenTiles_; }

    // The number with the most tiles still unseen among the possible ones, the smallest among equals; 0 for none.
    int HintNumber() const;

    // The steps, as they are shown.
    void OnBoardCleared() override;
    void OnHands(const HandTable& hand, int playerCount, int handSize) override;
    void OnFaceUpTiles(const NumberTable& faceUpPerNumber) override;
    void OnDeclaration(int player, int number, const char* how) override;
    void OnHitOrMiss(int player, int matchingTiles) override;
    void OnTileRevealed(int player, int slot) override;

private:
    int playerCount_ = 0;
    // The hands as the board shows them, 0 once revealed; the human's own tiles face down.
    HumanHandView hands_;
    NumberTable onTable_{};
    int hiddenTiles_ = 0;
    unsigned missedMask_ = 0;
    // The number whose hit or miss comes next.
    int declaredNumber_ = 0;
};

} // namespace kazura
