// What the board shows after each shown step: the hands as the human sees them, the table, the bubbles, the
// badges and the points, whose declaration is on screen, and whether a game is dealt or over.
#pragma once

#include "play/Shown.h"

#include <array>
#include <optional>

namespace kazura {

// A place of the hands laid out in one row of 7 per player, and a place of the table's columns laid out one
// after the other: the inverses of HandPlaceIndex and TablePlaceIndex.
struct HandPlace {
    int player;
    int slot;
};
constexpr HandPlace HandPlaceAt(int index) { return {index / kMaxSlots + 1, index % kMaxSlots + 1}; }
struct TablePlace {
    int number;
    int k;
};
constexpr TablePlace TablePlaceAt(int index)
{
    int number = 1;
    while (TablePlaceIndex(number + 1, 1) <= index)
        ++number;
    return {number, index - TablePlaceIndex(number, 1) + 1};
}

class Board {
public:
    // Takes a step as it is shown.
    void Show(const ShownStep& step);

    // The players whose names show; 0 before the first deal.
    int playerCount() const { return playerCount_; }
    bool dealt() const { return playerCount_ > 0; }
    // Every player's points show: the game on screen is over.
    bool over() const { return over_; }
    int handSize() const { return handSize_; }

    // The tile on a hand place: its number, kFaceDownTile for one of the human's own, 0 for none.
    int TileAt(int player, int slot) const { return hand_.At(player, slot); }
    const HumanHandView& hands() const { return hand_; }
    // The tiles of each number on the table.
    const NumberTable& table() const { return table_; }
    // The tiles of `number` the table's column shows: a column has room for `number` of them.
    int ColumnCount(int number) const { return table_[number] < number ? table_[number] : number; }
    // The number in a player's declaration bubble; 0 for none.
    int Declared(int player) const { return declared_[player]; }
    // The hit or miss bubble, when it shows.
    std::optional<bool> HitBubble() const { return hit_; }
    // A player's place badge; 0 for none.
    int Place(int player) const { return place_[player]; }
    // A player's points, shown at the end.
    std::optional<int> Points(int player) const { return over_ ? std::optional<int>(points_[player]) : std::nullopt; }
    // The player whose declaration was shown last in the game on screen; 0 before the first and after the end.
    int Declaring() const { return declaring_; }
    // The human's tiles still face down.
    int HiddenTiles() const;
    // The human declared `number` in this game and missed: none of his hidden tiles bears it.
    bool HumanMissed(int number) const { return (humanMisses_ >> number & 1u) != 0; }

private:
    int playerCount_ = 0;
    int handSize_ = 0;
    bool over_ = false;
    HumanHandView hand_;
    NumberTable table_{};
    PlayerTable declared_{};
    std::optional<bool> hit_;
    PlayerTable place_{};
    PlayerTable points_{};
    int declaring_ = 0;
    unsigned humanMisses_ = 0;
};

} // namespace kazura
