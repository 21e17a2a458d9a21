// Series scoring: storing games, totals, ranks with ties, and the game counter in every case.
#include "records/SeriesScoring.h"

#include <QTest>

using namespace kazura;

namespace {

// Records one game in which player p scores points[p] and takes place p; returns the game it was stored as.
int Record(SeriesScoring& series, int players, std::initializer_list<int> scores, int gamesPerSeries)
{
    PlayerTable points{};
    PlayerTable places{};
    int p = 1;
    for (int score : scores) {
        points[p] = score;
        places[p] = p;
        ++p;
    }
    return series.RecordSeriesGame(players, points, places, gamesPerSeries);
}

} // namespace

class TestSeries : public QObject {
    Q_OBJECT

private slots:
    void ranksWithTies_data()
    {
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QList<int>>("ranks");
        QTest::newRow("30 20 20 5") << QList<int>{30, 20, 20, 5} << QList<int>{1, 2, 2, 4};
        QTest::newRow("all equal") << QList<int>{7, 7, 7, 7} << QList<int>{1, 1, 1, 1};
        QTest::newRow("ascending") << QList<int>{0, 1, 2, 3, 4} << QList<int>{5, 4, 3, 2, 1};
        QTest::newRow("two players tied at 0") << QList<int>{0, 0} << QList<int>{1, 1};
        QTest::newRow("tie behind the leader") << QList<int>{9, 40, 9, 9, 1} << QList<int>{2, 1, 2, 2, 5};
    }
    void ranksWithTies()
    {
        QFETCH(QList<int>, totals);
        QFETCH(QList<int>, ranks);
        SeriesScoring series;
        const int players = static_cast<int>(totals.size());
        for (int p = 1; p <= players; ++p)
            series.seriesTotals[p] = totals[p - 1];
        series.RankSeriesTotals(players);
        for (int p = 1; p <= players; ++p)
            QCOMPARE(series.seriesRanks[p], ranks[p - 1]);
    }

    // A series of three: the games are stored as 1 to 3, totals add up, the series starts again after game 3.
    void threeGameSeries()
    {
        SeriesScoring series;
        QCOMPARE(series.GameInSeries(3, 3), 1);
        QCOMPARE(Record(series, 3, {10, 5, 0}, 3), 1);
        QCOMPARE(series.GameInSeries(3, 3), 2);
        QCOMPARE(series.seriesTotals[1], 10);
        QCOMPARE(Record(series, 3, {0, 20, 4}, 3), 2);
        QCOMPARE(Record(series, 3, {3, 0, 30}, 3), 3);
        QCOMPARE(series.GameInSeries(3, 3), 1);
        QCOMPARE(series.seriesTotals[1], 13);
        QCOMPARE(series.seriesTotals[2], 25);
        QCOMPARE(series.seriesTotals[3], 34);
        QCOMPARE(series.seriesRanks[3], 1);
        QCOMPARE(series.seriesPlaces[2][3], 2);
    }

    // Ten games then a shorter series: the shorter one sums only its own games.
    void shorterSeriesAfterALongerOne()
    {
        SeriesScoring series;
        for (int g = 1; g <= 10; ++g)
            QCOMPARE(Record(series, 2, {g, 0}, 10), g);
        QCOMPARE(series.GameInSeries(2, 10), 1);
        QCOMPARE(series.seriesTotals[1], 55);
        QCOMPARE(Record(series, 2, {4, 0}, 2), 1);
        QCOMPARE(series.seriesTotals[1], 4);
        QCOMPARE(Record(series, 2, {6, 0}, 2), 2);
        QCOMPARE(series.seriesTotals[1], 10);
        QCOMPARE(series.GameInSeries(2, 2), 1);
    }

    // A setting lowered below the game in progress begins a new series: the counter never leaves 1 to 10.
    void loweredSettingStartsANewSeries()
    {
        SeriesScoring series;
        for (int g = 1; g <= 4; ++g)
            Record(series, 4, {1, 1, 1, 1}, 5);
        QCOMPARE(series.GameInSeries(4, 5), 5);
        QCOMPARE(series.GameInSeries(4, 3), 1);
        QCOMPARE(Record(series, 4, {9, 0, 0, 0}, 3), 1);
        QCOMPARE(series.seriesTotals[1], 9);
        QCOMPARE(series.GameInSeries(4, 3), 2);
    }

    // A game with another number of players begins a new series: no total counts absent players' rows.
    void changedPlayerCountStartsANewSeries()
    {
        SeriesScoring series;
        Record(series, 5, {1, 2, 3, 4, 5}, 4);
        Record(series, 5, {1, 2, 3, 4, 5}, 4);
        QCOMPARE(series.GameInSeries(5, 4), 3);
        QCOMPARE(series.GameInSeries(2, 4), 1);
        QCOMPARE(Record(series, 2, {7, 0}, 4), 1);
        QCOMPARE(series.seriesTotals[2], 0);
        QCOMPARE(series.seriesTotals[1], 7);
        QCOMPARE(Record(series, 3, {1, 1, 1}, 4), 1);
        QCOMPARE(series.seriesTotals[3], 1); // not the 3 + 3 of the five-player games
    }
};

QTEST_GUILESS_MAIN(TestSeries)
#include "test_series.moc"
