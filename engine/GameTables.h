// Fixed-size tables of a game, indexed from 1 by player, slot, number or position; index 0 stays idle; and the
// constants of the deal.
#pragma once

#include <array>
#include <cstdint>

namespace kazura {

constexpr int kMaxPlayers = 5;
constexpr int kMaxSlots = 7;
constexpr int kTileCount = 28;
constexpr int kHighestNumber = 7;
// The places of all hands side by side, 7 per player.
constexpr int kHandPlaces = kMaxPlayers * kMaxSlots;

using PlayerTable = std::array<int, kMaxPlayers + 1>;
using NumberTable = std::array<int, kHighestNumber + 1>;
using SlotTable = std::array<int, kMaxSlots + 1>;
using DeckTable = std::array<int, kTileCount + 1>;
using HandTable = std::array<SlotTable, kMaxPlayers + 1>;

// Player 1 is the human; players 2 to 5 are the computer players.
constexpr int kHuman = 1;

// Tiles in each hand and tiles dealt face up, by the number of players (2 to 5).
constexpr PlayerTable handSizeByPlayers{0, 0, 7, 7, 5, 4};
constexpr PlayerTable faceUpByPlayers{0, 0, 7, 0, 4, 4};
// The tiles left face down, out of every hand, by the number of players.
constexpr int FaceDownByPlayers(int playerCount)
{
    return kTileCount - playerCount * handSizeByPlayers[playerCount] - faceUpByPlayers[playerCount];
}

// The deck before the shuffle: 1, 2, 2, 3, 3, 3, ... seven 7s.
constexpr DeckTable kUnshuffledDeck = [] {
    DeckTable deck{};
    int position = 1;
    for (int v = 1; v <= kHighestNumber; ++v) {
        for (int k = 0; k < v; ++k)
            deck[position++] = v;
    }
    return deck;
}();

// Where slot `slot` of player `player` lies when all hands are laid out in one row of 7 places per player,
// counted from 0.
constexpr int HandPlaceIndex(int player, int slot) { return (player - 1) * kMaxSlots + (slot - 1); }

// Where the k-th tile of number `number` lies when the table's columns 1 to 7 are laid out one after the
// other (column n holds n places), counted from 0.
constexpr int TablePlaceIndex(int number, int k) { return number * (number - 1) / 2 + k - 1; }

// Counts of the values 0 to 7, one byte each: tallying in a register avoids a chain of memory updates.
struct PackedTally {
    std::uint64_t bytes = 0;
    void Add(int value) { bytes += std::uint64_t{1} << (8 * value); }
    void Remove(int value) { bytes -= std::uint64_t{1} << (8 * value); }
    int operator[](int value) const { return static_cast<int>((bytes >> (8 * value)) & 0xFF); }
};

using HiddenTallyTable = std::array<PackedTally, kMaxPlayers + 1>;

} // namespace kazura
