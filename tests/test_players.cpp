// The computer players' view of the tiles and their three ways of choosing a number.
#include "engine/Game.h"
#include "players/ComputerPlayers.h"
#include "players/HumanPolicy.h"
#include "players/HumanView.h"
#include "players/Strategies.h"
#include "tests/support/GameStart.h"
#include "tests/support/ScriptedRandom.h"

#include <QTest>

#include <algorithm>
#include <functional>

using namespace kazura;

Q_DECLARE_METATYPE(Strategy)

namespace {

// A view with the given unseen counts (numbers 1 to 7) and tie-break order, sorted as the rebuild sorts it.
OpponentView MakeView(const NumberTable& unseen, const NumberTable& order, const NumberTable& human = {})
{
    OpponentView view;
    view.unseenCount = unseen;
    view.numberOrder = order;
    view.humanHeld = human;
    view.SortUnseenCounts();
    return view;
}

const NumberTable kAscending{0, 1, 2, 3, 4, 5, 6, 7};
const NumberTable kDescending{0, 7, 6, 5, 4, 3, 2, 1};

} // namespace

class TestPlayers : public QObject {
    Q_OBJECT

private slots:
    // Early while fewer than 7 − players declarations are made: draw 1 picks at random, later the single
    // or human-held number; draws 2 and 3 always take the most unseen.
    void strategyByPhase_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("made");
        QTest::addColumn<int>("players");
        QTest::addColumn<Strategy>("expected");
        QTest::newRow("5p first, draw 1") << 1 << 0 << 5 << Strategy::RandomPossible;
        QTest::newRow("5p second, draw 1") << 1 << 1 << 5 << Strategy::RandomPossible;
        QTest::newRow("5p third, draw 1") << 1 << 2 << 5 << Strategy::SingleOrHumanHeld;
        QTest::newRow("5p third, draw 2") << 2 << 2 << 5 << Strategy::MostUnseen;
        QTest::newRow("2p fifth, draw 1") << 1 << 4 << 2 << Strategy::RandomPossible;
        QTest::newRow("2p sixth, draw 1") << 1 << 5 << 2 << Strategy::SingleOrHumanHeld;
        QTest::newRow("3p fifth, draw 1") << 1 << 4 << 3 << Strategy::SingleOrHumanHeld;
        QTest::newRow("4p fourth, draw 3") << 3 << 3 << 4 << Strategy::MostUnseen;
        QTest::newRow("4p first, draw 3") << 3 << 0 << 4 << Strategy::MostUnseen;
    }
    void strategyByPhase()
    {
        QFETCH(int, draw);
        QFETCH(int, made);
        QFETCH(int, players);
        QFETCH(Strategy, expected);
        QCOMPARE(PickStrategy(draw, made, players), expected);
    }

    // Each rule takes the first qualifying number in the tie-break order.
    void choices_data()
    {
        QTest::addColumn<NumberTable>("unseen");
        QTest::addColumn<NumberTable>("order");
        QTest::addColumn<NumberTable>("human");
        QTest::addColumn<int>("randomPossible");
        QTest::addColumn<int>("mostUnseen");
        QTest::addColumn<int>("singleOrHuman");
        const NumberTable none{};
        QTest::newRow("ties broken by order")
            << NumberTable{0, 0, 2, 0, 2, 1, 0, 0} << kAscending << none << 2 << 2 << 5;
        QTest::newRow("reverse order") << NumberTable{0, 0, 2, 0, 2, 1, 0, 0} << kDescending << none << 5 << 4 << 5;
        QTest::newRow("human-held, unseen 0")
            << NumberTable{0, 0, 0, 3, 0, 0, 2, 0} << kAscending << NumberTable{0, 0, 1, 0, 0, 0, 0, 0} << 3 << 3 << 2;
        QTest::newRow("no single: falls back")
            << NumberTable{0, 0, 0, 3, 0, 0, 2, 0} << kDescending << none << 6 << 3 << 6;
        QTest::newRow("nothing qualifies") << NumberTable{} << kAscending << none << 0 << 1 << 0;
    }
    void choices()
    {
        QFETCH(NumberTable, unseen);
        QFETCH(NumberTable, order);
        QFETCH(NumberTable, human);
        QFETCH(int, randomPossible);
        QFETCH(int, mostUnseen);
        QFETCH(int, singleOrHuman);
        const OpponentView view = MakeView(unseen, order, human);
        QCOMPARE(ChooseRandomPossible(view), randomPossible);
        QCOMPARE(ChooseMostUnseen(view), mostUnseen);
        QCOMPARE(ChooseSingleOrHumanHeld(view), singleOrHuman);
    }

    // The counts are sorted into descending order for every possible set of seven counts 0 to 7.
    void sortsEveryCombination()
    {
        OpponentView view;
        int wrong = 0;
        for (int code = 0; code < (1 << 21); ++code) {
            for (int n = 1, c = code; n <= kHighestNumber; ++n, c >>= 3)
                view.unseenCount[n] = c & 7;
            view.SortUnseenCounts();
            NumberTable expected = view.unseenCount;
            std::sort(expected.begin() + 1, expected.end(), std::greater<int>());
            wrong += expected == view.unseenSorted ? 0 : 1;
        }
        QCOMPARE(wrong, 0);
    }

    // At the first declaration a computer player cannot see its own hand and the face-down tiles.
    void unseenAtTheStart_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("unseenSum");
        QTest::newRow("2 players: own 7 + 7 face down") << 2 << 14;
        QTest::newRow("3 players: own 7 + 7 face down") << 3 << 14;
        QTest::newRow("4 players: own 5 + 4 face down") << 4 << 9;
        QTest::newRow("5 players: own 4 + 4 face down") << 5 << 8;
    }
    void unseenAtTheStart()
    {
        QFETCH(int, players);
        QFETCH(int, unseenSum);
        SplitMix64 random(3);
        ComputerPlayers computers;
        Game game(random, computers);
        for (int round = 0; round < 50; ++round) {
            QVERIFY(StartUntilHumanOpens(game, players));
            OpponentView view;
            view.CountUnseenTiles(game.state(), 2, random);
            int sum = 0;
            int seen = 0;
            for (int n = 1; n <= kHighestNumber; ++n) {
                sum += view.unseenCount[n];
                seen += view.seenInHands[n];
                QVERIFY(view.unseenCount[n] >= 0);
                int own = 0;
                int human = 0;
                for (int s = 1; s <= game.state().HandSize(); ++s) {
                    own += game.state().hand[2][s] == n ? 1 : 0;
                    human += game.state().hand[1][s] == n ? 1 : 0;
                }
                QVERIFY(view.unseenCount[n] >= own); // a held number always stays possible
                QCOMPARE(view.humanHeld[n], human);
            }
            QCOMPARE(sum, unseenSum);
            QCOMPARE(seen, (players - 1) * game.state().HandSize());
            QVERIFY(view.unseenCount[1] <= 1);
            QCOMPARE(view.unseenSorted[1], *std::max_element(view.unseenCount.begin() + 1, view.unseenCount.end()));
            NumberTable order = view.numberOrder;
            std::sort(order.begin() + 1, order.end());
            QCOMPARE(order, kAscending);
        }
    }

    // The tie-break order is shuffled with seven draws, each exchanging with a position from 1 to 7.
    void numberOrderShuffle()
    {
        ScriptedRandom random;
        random.AddPosition(7, 7, 7);
        OpponentView view;
        view.ShuffleNumberOrder(random);
        QCOMPARE(random.Remaining(), std::size_t{0});
        QCOMPARE(view.numberOrder, (NumberTable{0, 7, 1, 2, 3, 4, 5, 6}));
    }

    // The simulated human remembers a number he declared and does not hold, never one he holds, and forgets
    // them all at a new game.
    void humanPolicyRemembersMisses()
    {
        GameState game;
        game.playerCount = 2;
        game.hiddenTally[kHuman].Add(6);
        HumanPolicy human;
        QCOMPARE(human.Next(game), 7); // the most unseen, and he holds none
        QCOMPARE(human.Next(game), 6); // 7 is missed now
        QCOMPARE(human.Next(game), 6); // he holds a 6: still possible
        game.hiddenTally[kHuman].Remove(6);
        QCOMPARE(human.Next(game), 6); // now a miss, remembered
        QCOMPARE(human.Next(game), 5);
        human.Reset();
        QCOMPARE(human.Next(game), 7);
    }

    // The human's view of a deal: every other hand as dealt, each of his own tiles face down, nothing beyond
    // the hand size; made again from itself it stays the same, and a revealed tile leaves it.
    void humanViewHidesOnlyHisOwnTiles_data()
    {
        QTest::addColumn<int>("players");
        for (int players = 2; players <= kMaxPlayers; ++players)
            QTest::addRow("%d players", players) << players;
    }
    void humanViewHidesOnlyHisOwnTiles()
    {
        QFETCH(int, players);
        SplitMix64 random(static_cast<std::uint64_t>(players));
        ComputerPlayers computers;
        Game game(random, computers);
        QVERIFY(StartUntilHumanOpens(game, players)); // every hand as dealt
        const GameState& state = game.state();
        HumanHandView view(state.hand, players, state.HandSize());
        for (int p = 1; p <= kMaxPlayers; ++p) {
            for (int s = 1; s <= kMaxSlots; ++s) {
                const bool dealt = p <= players && s <= state.HandSize();
                const int expected = !dealt        ? 0
                                     : p == kHuman ? kFaceDownTile
                                                   : state.deck[(p - 1) * state.HandSize() + s];
                QCOMPARE(view.At(p, s), expected);
            }
        }
        QCOMPARE(HumanHandView(view.Table(), players, state.HandSize()).Table(), view.Table());
        view.Remove(kHuman, 2);
        view.Remove(2, 3);
        QCOMPARE(view.At(kHuman, 2), 0);
        QCOMPARE(view.At(2, 3), 0);
    }
};

QTEST_GUILESS_MAIN(TestPlayers)
#include "test_players.moc"
