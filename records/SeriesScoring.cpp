// Series bookkeeping at the end of each game of a series.
#include "records/SeriesScoring.h"

#include <utility>

namespace kazura {

// Returns the stored next game unless it no longer fits. For example, with game 4 next and the
// setting lowered to 3 games, it returns 1.
int SeriesScoring::GameInSeries(int players, int gamesPerSeries) const
{
    const int gameNumber = nextGame_;
    // A setting lowered below the game in progress, or a different number of players, begins a new series.
    if (gameNumber < 1 || gameNumber > gamesPerSeries || gameNumber > kMostGames ||
        (gameNumber > 1 && players != seriesPlayerCount))
        return 1;
    return gameNumber;
}

int SeriesScoring::RecordSeriesGame(int players, const PlayerTable& points, const PlayerTable& places,
                                    int gamesPerSeries)
{
    // Computed before seriesPlayerCount is replaced, because GameInSeries compares against the
    // previous count.
    const int k = GameInSeries(players, gamesPerSeries);
    seriesPlayerCount = players;

    for (int p = 1; p <= players; ++p) {
        seriesPoints[p][k] = points[p];
        seriesPlaces[p][k] = places[p];
    }
    ComputeSeriesTotals(players, k);
    RankSeriesTotals(players);
    // With 5 games per series, game 5 sends the series back to 1; any earlier game k goes on to k
    // + 1.
    nextGame_ = k == gamesPerSeries ? 1 : k + 1;
    return k;
}

void SeriesScoring::ComputeSeriesTotals(int players, int gameNumber)
{
    for (int p = 1; p <= players; ++p) {
        int seriesSum = 0;
        // Only games 1 to gameNumber are summed, so entries left from a longer earlier series are
        // ignored.
        for (int g = 1; g <= gameNumber; ++g)
            seriesSum += seriesPoints[p][g];
        seriesTotals[p] = seriesSum;
    }
}

void SeriesScoring::RankSeriesTotals(int players)
{
    for (int i = 1; i <= players; ++i)
        sortedTotals[i] = seriesTotals[i];
    // Exchange sort into descending order: [1,3,2] becomes [3,1,2], then [3,2,1].
    for (int i = 1; i <= players; ++i) {
        for (int j = 1; j < i; ++j) {
            if (sortedTotals[i] > sortedTotals[j])
                std::swap(sortedTotals[i], sortedTotals[j]);
        }
    }
    for (int p = 1; p <= players; ++p)
        FindSeriesRank(p, players);
}

void SeriesScoring::FindSeriesRank(int player, int players)
{
    for (int j = 1; j <= players; ++j) {
        // The rank is the first position holding the player's total, so tied players share the
        // better rank: totals 30, 20, 20 and 10 give ranks 1, 2, 2 and 4.
        if (sortedTotals[j] == seriesTotals[player]) {
            seriesRanks[player] = j;
            return;
        }
    }
}

} // namespace kazura
