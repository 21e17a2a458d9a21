// A series of 2 to 10 games: every player's points and places per game, totals and ranks.
#pragma once

#include "engine/GameTables.h"

#include <array>
#include <functional>

namespace kazura {

constexpr int kMostGames = 10;

struct SeriesScoring {
    using GameTable = std::array<std::array<int, kMostGames + 1>, kMaxPlayers + 1>; // [player][game]

    GameTable seriesPoints{};
    GameTable seriesPlaces{};
    PlayerTable seriesTotals{};
    PlayerTable seriesRanks{};
    PlayerTable sortedTotals{};
    // The number of players in the series in progress; a game of another count begins a new series.
    int seriesPlayerCount = 0;

    // The number within its series that a game of this many players, played as game gameNumber, counts as.
    int GameInSeries(int players, int gamesPerSeries, int gameNumber) const;
    // Stores the game just ended as game gameNumber, totals and ranks the series, lets the window show it,
    // then moves gameNumber on (back to 1 after the last game).
    void RecordSeriesGame(int players, const PlayerTable& points, const PlayerTable& places, int gamesPerSeries,
                          int& gameNumber, const std::function<void()>& ShowSeriesResults);

    void ComputeSeriesTotals(int players, int gameNumber);
    void RankSeriesTotals(int players);
    void FindSeriesRank(int player, int players);
};

} // namespace kazura
