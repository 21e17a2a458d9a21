// A series of 2 to 10 games: every player's points and places per game, totals and ranks.
#pragma once

#include "engine/GameTables.h"

#include <array>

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

    // The number within its series that the next game of this many players counts as.
    int GameInSeries(int players, int gamesPerSeries) const;
    // Stores the game just ended under the number GameInSeries gives it, totals and ranks the series, then moves
    // the series on (back to 1 after the last game); returns the number the game was stored as.
    int RecordSeriesGame(int players, const PlayerTable& points, const PlayerTable& places, int gamesPerSeries);

    void ComputeSeriesTotals(int players, int gameNumber);
    void RankSeriesTotals(int players);
    void FindSeriesRank(int player, int players);

private:
    // The game the series goes on with; GameInSeries decides whether it still belongs to the series.
    int nextGame_ = 1;
};

} // namespace kazura
