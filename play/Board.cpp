// Follows the board step by step.
#include "play/Board.h"

namespace kazura {

void Board::Show(const ShownStep& step)
{
    // Each kind of step changes only the fields it shows; everything else stays from earlier steps
    // until the next deal.
    std::visit(Overloaded{
                   [this](const shown::Deal& deal) {
                       *this = Board{};
                       playerCount_ = deal.playerCount;
                       handSize_ = deal.handSize;
                       hand_ = deal.hand;
                       table_ = deal.table;
                   },
                   [this](const step::Declaration& declaration) {
                       declared_[declaration.player] = declaration.number;
                       declaring_ = declaration.player;
                   },
                   [this](const step::Hit&) { hit_ = true; },
                   [this](const step::Miss& miss) {
                       hit_ = false;
                       // Only the human's misses are kept, as bit `number` of a mask: a miss on 3
                       // sets bit 3, value 8, which HumanMissed reads back.
                       if (miss.player == kHuman)
                           humanMisses_ |= 1u << miss.number;
                   },
                   [this](const step::Reveal& reveal) {
                       hand_.Remove(reveal.player, reveal.slot);
                       // The table is taken whole from the step, not counted up here.
                       table_ = reveal.table;
                   },
                   [this](const step::Place& place) {
                       place_[place.player] = place.place;
                       points_[place.player] = place.points;
                   },
                   [this](const step::End& end) {
                       over_ = true;
                       declaring_ = 0;
                       for (int p = 1; p <= end.playerCount; ++p)
                           points_[p] = end.points[p];
                   },
                   [this](const shown::BubblesDown&) {
                       // Takes down the declaration and hit or miss bubbles; place badges and
                       // points stay.
                       declared_ = {};
                       hit_.reset();
                   },
                   [](const shown::YourTurn&) {},
               },
               step);
}

int Board::HiddenTiles() const
{
    int hidden = 0;
    // Counts face-down tiles in the human's slots 1 to handSize_; 0 before a deal, when handSize_
    // is 0.
    for (int s = 1; s <= handSize_; ++s)
        hidden += hand_.At(kHuman, s) == kFaceDownTile ? 1 : 0;
    return hidden;
}

} // namespace kazura
