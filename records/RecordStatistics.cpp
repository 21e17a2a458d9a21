// Updating and clearing the human's statistics.
#include "records/RecordStatistics.h"

#include <climits>
#include <cmath>

namespace kazura {

namespace {

// Counts from a damaged file can sit at the top of the range; they stop there instead of wrapping.
int SaturatingAdd(int value, int add) { return value > INT_MAX - add ? INT_MAX : value + add; }

} // namespace

void RecordStatistics::UpdateRecords(int players, int place, int points)
{
    const int slot = players - 1;
    if (slot < 1 || slot > kSlots || place < 1 || place > 5 || points < 0)
        return;
    recordGames[slot] = SaturatingAdd(recordGames[slot], 1);
    recordPlaces[slot][place] = SaturatingAdd(recordPlaces[slot][place], 1);
    recordPoints[slot] = SaturatingAdd(recordPoints[slot], points);
    recordAverage[slot] = AverageText(recordPoints[slot], recordGames[slot]);
}

void RecordStatistics::Clear()
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        recordGames[slot] = 0;
        recordPlaces[slot].fill(0);
        recordPoints[slot] = 0;
        recordAverage[slot].clear();
    }
}

std::string RecordStatistics::AverageText(int points, int games)
{
    const double average = std::floor(static_cast<double>(points) / static_cast<double>(games) + 0.5);
    return " " + std::to_string(static_cast<long long>(average)) + "点";
}

} // namespace kazura
