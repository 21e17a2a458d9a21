// The human player's long-term statistics, one slot per number of players (slot = players − 1).
#pragma once

#include <array>
#include <string>

namespace kazura {

struct RecordStatistics {
    static constexpr int kSlots = 4; // slots 1 to 4: 2 to 5 players; slot 0 stays idle

    std::array<int, kSlots + 1> recordGames{};
    std::array<std::array<int, 6>, kSlots + 1> recordPlaces{}; // [slot][place 1..5]
    std::array<int, kSlots + 1> recordPoints{};
    // UTF-8: " 13点", empty for a slot without games.
    std::array<std::string, kSlots + 1> recordAverage{};

    // Adds the human's result of a game just ended with `players` players.
    void UpdateRecords(int players, int place, int points);
    // Clears every slot: the empty record.
    void Clear();

    // " 13点": the average rounded half up, after one blank (UTF-8).
    static std::string AverageText(int points, int games);

    bool operator==(const RecordStatistics&) const = default;
};

} // namespace kazura
