// Fixed-size tables of a game, indexed from 1 by player, slot, number or position; index 0 stays idle.
#pragma once

#include <array>
#include <cstdint>

namespace kazura {

constexpr int kMaxPlayers = 5;
constexpr int kMaxSlots = 7;
constexpr int kTileCount = 28;
constexpr int kHighestNumber = 7;
constexpr int kTileSum = 140;

using PlayerTable = std::array<int, kMaxPlayers + 1>;
using NumberTable = std::array<int, kHighestNumber + 1>;
using SlotTable = std::array<int, kMaxSlots + 1>;
using DeckTable = std::array<int, kTileCount + 1>;
using HandTable = std::array<SlotTable, kMaxPlayers + 1>;

// Counts of the values 0 to 7, one byte each: tallying in a register avoids a chain of memory updates.
struct PackedTally {
    std::uint64_t bytes = 0;
    void Add(int value) { bytes += std::uint64_t{1} << (8 * value); }
    void Remove(int value) { bytes -= std::uint64_t{1} << (8 * value); }
    int operator[](int value) const { return static_cast<int>((bytes >> (8 * value)) & 0xFF); }
};

using HiddenTallyTable = std::array<PackedTally, kMaxPlayers + 1>;

} // namespace kazura
