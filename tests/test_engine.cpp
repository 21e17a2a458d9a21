// The deal, the turn sequence, reveals, places and points, on scripted random values.
#include "engine/Game.h"
#include "players/ComputerPlayers.h"
#include "players/HumanPolicy.h"
#include "tests/support/DeckScript.h"
#include "tests/support/GameStart.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/StepLog.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <numeric>
#include <string>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace kazura;

namespace {

// Scripts the start of a game whose shuffle deals `deck`; opener is the value drawn first (1 = the human).
void ScriptStart(ScriptedRandom& random, int players, int opener, const DeckTable& deck)
{
    random.AddPosition(opener, players);
    ScriptShuffle(random, deck);
}

void StartWithDeck(Game& game, ScriptedRandom& random, int players, int opener, const DeckTable& deck)
{
    ScriptStart(random, players, opener, deck);
    game.StartGame(players);
}

// What the latest hit told of its tile, and the reveal that followed it.
class RevealLog final : public GameObserver {
public:
    int matchingTiles = -1;
    int revealedSlot = 0;
    // The reveal: its slot and the tiles on the table with it.
    int slotLeft = 0;
    int tableAfterReveal = 0;

    void Take(const Step& step) override
    {
        if (const auto* hit = std::get_if<step::Hit>(&step)) {
            matchingTiles = hit->matchingTiles;
            revealedSlot = hit->slot;
        } else if (const auto* reveal = std::get_if<step::Reveal>(&step)) {
            slotLeft = reveal->slot;
            tableAfterReveal = 0;
            for (int n = 1; n <= kHighestNumber; ++n)
                tableAfterReveal += reveal->table[n];
        }
    }
};

// Draws for one computer declaration by ChooseMostUnseen that hits, with the slot order left as it is.
void ScriptMostUnseenHit(ScriptedRandom& random, int handSize)
{
    random.AddPosition(2, 3);
    random.AddPosition(1, 7, 7);
    for (int i = 1; i <= handSize; ++i)
        random.AddPosition(i, handSize);
}

// Plays seeded whole games of every size to their end, the human by the simulator's policy; says what went
// wrong, or nothing. The step log stops a turn loop that keeps playing, the human gets a bounded number of
// declarations.
std::string PlayWholeGames(int gamesEach)
{
    constexpr int kMostHumanDeclarations = 1000;
    try {
        for (int players = 2; players <= kMaxPlayers; ++players) {
            SplitMix64 random(20261213 + static_cast<std::uint64_t>(players));
            ComputerPlayers computers;
            Game game(random, computers);
            StepLog log;
            game.SetObserver(&log);
            for (int g = 1; g <= gamesEach; ++g) {
                game.StartGame(players);
                HumanPolicy human;
                for (int declarations = 0; !game.IsOver(); ++declarations) {
                    if (declarations == kMostHumanDeclarations)
                        return "the game has not ended after 1000 declarations by the human";
                    if (!game.Declare(human.Next(game.state())))
                        return "the game is not over, yet the human may not declare";
                }
                if (log.Count("end") != g)
                    return "a game of " + std::to_string(players) + " players did not end exactly once";
            }
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// Runs `play` in a child process and gives what it says; one that has not finished within `seconds` (a turn
// loop that never ends, even one that reports no more steps) is stopped, and the test fails at once with
// the reason instead of hanging.
std::string InChildWithin(int seconds, const std::function<std::string()>& play)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe to the child";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string said = play();
        const ssize_t ignored = write(channel[1], said.data(), said.size());
        static_cast<void>(ignored);
        _exit(0);
    }
    close(channel[1]);
    std::string said;
    for (int waited = 0; waited < seconds * 100; ++waited) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            char chunk[256];
            for (ssize_t n; (n = read(channel[0], chunk, sizeof chunk)) > 0;)
                said.append(chunk, static_cast<std::size_t>(n));
            close(channel[0]);
            return WIFEXITED(status) ? said : "the games ended abnormally";
        }
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(channel[0]);
    return "the games have not ended within " + std::to_string(seconds) + " s: the turn loop never ends";
}

} // namespace

class TestEngine : public QObject {
    Q_OBJECT

private slots:
    // The unshuffled deck is 1, 2, 2, 3, 3, 3, ... seven 7s; the deal reads it player by player.
    void dealFollowsTheDeck_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("handSize");
        QTest::addColumn<int>("faceUp");
        QTest::newRow("2 players") << 2 << 7 << 7;
        QTest::newRow("3 players") << 3 << 7 << 0;
        QTest::newRow("4 players") << 4 << 5 << 4;
        QTest::newRow("5 players") << 5 << 4 << 4;
    }
    void dealFollowsTheDeck()
    {
        QFETCH(int, players);
        QFETCH(int, handSize);
        QFETCH(int, faceUp);
        ScriptedRandom random;
        ComputerPlayers computers;
        Game game(random, computers);
        const DeckTable unshuffled = DeckStartingWith({});
        QCOMPARE(std::accumulate(unshuffled.begin(), unshuffled.end(), 0), 140); // 1×1 + 2×2 + … + 7×7
        StartWithDeck(game, random, players, 1, unshuffled);

        QCOMPARE(game.state().deck, unshuffled);
        QCOMPARE(game.state().HandSize(), handSize);
        QCOMPARE(game.state().FaceUpCount(), faceUp);
        for (int p = 1; p <= players; ++p) {
            QCOMPARE(game.state().tilesLeft[p], handSize);
            for (int s = 1; s <= handSize; ++s)
                QCOMPARE(game.state().hand[p][s], unshuffled[(p - 1) * handSize + s]);
        }
        NumberTable dealtFaceUp{};
        for (int k = 1; k <= faceUp; ++k)
            ++dealtFaceUp[unshuffled[players * handSize + k]];
        QCOMPARE(game.state().faceUpPerNumber, dealtFaceUp);
        for (int p = 1; p <= kMaxPlayers; ++p) {
            QCOMPARE(game.state().place[p], 0);
            QCOMPARE(game.state().points[p], 0);
            QCOMPARE(game.state().declarationsMade[p], 0);
            QCOMPARE(game.state().missedMask[p], 0u);
        }
        QVERIFY(game.HumanToDeclare());
        QCOMPARE(random.Remaining(), std::size_t{0});
    }

    // Each position is exchanged with one drawn from all 28: drawing 28 every time rotates the deck by one.
    void shuffleDrawsFromAllPositions()
    {
        ScriptedRandom random;
        random.AddPosition(1, 5);
        random.AddPosition(28, 28, 28);
        ComputerPlayers computers;
        Game game(random, computers);
        game.StartGame(5);
        const DeckTable unshuffled = DeckStartingWith({});
        QCOMPARE(game.state().deck[1], unshuffled[28]);
        for (int i = 2; i <= kTileCount; ++i)
            QCOMPARE(game.state().deck[i], unshuffled[i - 1]);
        QCOMPARE(random.Remaining(), std::size_t{0});
    }

    // A hit reveals one of several matching tiles, the first in the shuffled slot order, which persists
    // through the game and starts again from 1 to 7 at the next deal.
    void hitRevealsOneMatchingTile()
    {
        ScriptedRandom random;
        ComputerPlayers computers;
        Game game(random, computers);
        RevealLog log;
        game.SetObserver(&log);
        const DeckTable deck = DeckStartingWith({7, 3, 7, 5, 7, 1, 2});
        StartWithDeck(game, random, 2, 1, deck);

        random.AddPosition(5, 7); // slot order becomes 5, 2, 3, 4, 1, 6, 7
        for (int i = 2; i <= 7; ++i)
            random.AddPosition(i, 7);
        QVERIFY(game.Declare(7));
        QCOMPARE(log.matchingTiles, 3);
        QCOMPARE(log.revealedSlot, 5);
        QCOMPARE(game.state().hand[1][5], 0);
        QCOMPARE(game.state().hand[1][1], 7);
        QCOMPARE(game.state().hand[1][3], 7);
        QCOMPARE(game.state().tilesLeft[1], 6);
        QCOMPARE(game.state().faceUpPerNumber[7], 1);
        QCOMPARE(game.state().FaceUpCount(), 8);
        QVERIFY(game.HumanToDeclare()); // two players: a hit keeps the turn
        QCOMPARE(game.state().currentPlayer, kHuman);
        QCOMPARE(log.slotLeft, 5);
        QCOMPARE(log.tableAfterReveal, 8);

        for (int i = 1; i <= 7; ++i)
            random.AddPosition(i, 7); // the order 5, 2, 3, ... stays: slot 3 is the first 7 left
        QVERIFY(game.Declare(7));
        QCOMPARE(log.revealedSlot, 3);
        QCOMPARE(game.state().hand[1][1], 7);
        QCOMPARE(log.matchingTiles, 2);

        StartWithDeck(game, random, 2, 1, deck);
        for (int i = 1; i <= 7; ++i)
            random.AddPosition(i, 7); // from the order 1 to 7 again: slot 1 is the first 7
        QVERIFY(game.Declare(7));
        QCOMPARE(log.revealedSlot, 1);
        QCOMPARE(log.matchingTiles, 3);
        QCOMPARE(random.Remaining(), std::size_t{0});
    }

    // A hit keeps the human's turn with two or three players and passes it with four or five.
    void humanHitKeepsTurnOnlyInSmallGames_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("keepsTurn");
        QTest::newRow("2 players") << 2 << true;
        QTest::newRow("3 players") << 3 << true;
        QTest::newRow("4 players") << 4 << false;
        QTest::newRow("5 players") << 5 << false;
    }
    void humanHitKeepsTurnOnlyInSmallGames()
    {
        QFETCH(int, players);
        QFETCH(bool, keepsTurn);
        ScriptedRandom random;
        ComputerPlayers computers;
        Game game(random, computers);
        StepLog log;
        game.SetObserver(&log);
        StartWithDeck(game, random, players, 1, DeckStartingWith({1}));
        for (int i = 1; i <= game.state().HandSize(); ++i)
            random.AddPosition(i, game.state().HandSize());
        if (!keepsTurn)
            random.AddPosition(2, 3, 12 * 4); // enough for one declaration of each computer player
        QVERIFY(game.Declare(1));
        QCOMPARE(game.state().tilesLeft[1], game.state().HandSize() - 1);
        const auto hit = std::find(log.steps.begin(), log.steps.end(), "hit 1");
        QVERIFY(std::distance(hit, log.steps.end()) >= 2);
        const auto afterHit = hit + 2; // then the tile to the table
        if (keepsTurn) {
            QVERIFY(afterHit == log.steps.end());
            QCOMPARE(random.Remaining(), std::size_t{0});
        } else {
            QVERIFY(afterHit != log.steps.end());
            QVERIFY(afterHit->rfind("declare 2 ", 0) == 0);
            for (int p = 2; p <= players; ++p)
                QCOMPARE(game.state().declarationsMade[p], 1);
        }
        QVERIFY(game.HumanToDeclare());
    }

    // The human's miss passes the turn but is never recorded as a computer player's miss.
    void humanMissIsNotRecorded()
    {
        ScriptedRandom random;
        ComputerPlayers computers;
        Game game(random, computers);
        StepLog log;
        game.SetObserver(&log);
        // Five players, the human holds 1, 2, 2, 3; player 2 holds four 7s and declares 7 at once.
        StartWithDeck(game, random, 5, 1, DeckStartingWith({1, 2, 2, 3, 7, 7, 7, 7}));
        QVERIFY(!game.Declare(8));
        QVERIFY(!game.Declare(0));
        QCOMPARE(game.state().declarationsMade[1], 0);

        // After the human's miss, players 2 to 5 each declare once; each draws 1 + 7 (+ 4 on a hit).
        random.AddPosition(2, 3);
        random.AddPosition(1, 7, 7);
        random.AddPosition(1, 4, 4); // player 2 hits a 7
        for (int p = 3; p <= 5; ++p) {
            random.AddPosition(2, 3);
            random.AddPosition(1, 7, 7);
            random.AddPosition(1, 4, 4); // spare draws for a hit; unused ones are left over
        }
        QVERIFY(game.Declare(7));
        QCOMPARE(log.steps[1], std::string("declare 1 7 human"));
        QCOMPARE(log.steps[2], std::string("miss 1"));
        QCOMPARE(log.steps[3], std::string("declare 2 7 most"));
        QCOMPARE(log.steps[4], std::string("hit 2"));
        QCOMPARE(game.state().missedMask[1], 0u);
        QCOMPARE(game.state().declarationsMade[1], 1);
        for (int p = 2; p <= 5; ++p)
            QCOMPARE(game.state().declarationsMade[p], 1); // four or five players: every declaration passes the turn
        QVERIFY(game.HumanToDeclare());
    }

    // With two players a computer that hits declares again until it misses; a player who has finished is
    // passed over; the game ends once, after the last tile. Scores: the tiles still hidden in all hands.
    void twoPlayerGameFromFirstToLastStep()
    {
        ScriptedRandom random;
        ComputerPlayers computers;
        Game game(random, computers);
        StepLog log;
        game.SetObserver(&log);
        // The human holds six 6s and a 5; player 2 holds the seven 7s. Face up: 1 2 2 3 3 3 4; face down:
        // 4 4 4 5 5 5 5. Player 2 sees 7 unseen 7s and four unseen 5s: it takes 7 while it has at least four.
        const std::vector<int> humanHand{6, 6, 6, 6, 6, 6, 5};
        std::vector<int> dealt = humanHand;
        dealt.insert(dealt.end(), 7, 7);
        ScriptStart(random, 2, 2, DeckStartingWith(dealt));
        for (int k = 0; k < 4; ++k)
            ScriptMostUnseenHit(random, 7);
        random.AddPosition(2, 3);
        random.AddPosition(1, 7, 7); // tie-break order 7, 1, 2, ...: then 5 has the most unseen and misses
        game.StartGame(2);

        QCOMPARE(random.Remaining(), std::size_t{0});
        const std::vector<std::string> opening{"deal 2", "declare 2 7 most", "hit 2", "reveal 2 1", "declare 2 7 most"};
        QCOMPARE(std::vector<std::string>(log.steps.begin(), log.steps.begin() + 5), opening);
        QCOMPARE(log.Count("declare 2 7 most"), 4);
        QCOMPARE(log.steps[log.steps.size() - 2], std::string("declare 2 5 most"));
        QCOMPARE(log.steps.back(), std::string("miss 2"));
        QCOMPARE(game.state().missedMask[2], 1u << 5);
        QVERIFY(game.HumanToDeclare());

        for (int tile : humanHand) {
            for (int i = 1; i <= 7; ++i)
                random.AddPosition(i, 7);
            if (tile == humanHand.back())
                random.ContinueWith(5); // player 2 then plays on alone
            QVERIFY(game.Declare(tile));
        }
        const auto finished = std::find(log.steps.begin(), log.steps.end(), "place 1 1 21");
        QVERIFY(finished != log.steps.end());
        QCOMPARE(game.state().points[1], 21);
        QVERIFY(std::none_of(finished, log.steps.end(),
                             [](const std::string& step) { return step.rfind("declare 1", 0) == 0; }));
        QVERIFY(game.IsOver());
        QCOMPARE(game.state().currentPlayer, 2); // the last declaration was his
        QCOMPARE(game.state().place[2], 2);
        QCOMPARE(game.state().points[2], 0);
        QCOMPARE(log.Count("end"), 1);
        const std::vector<std::string> closing{"place 2 2 0", "end"};
        QCOMPARE(std::vector<std::string>(log.steps.end() - 2, log.steps.end()), closing);
        QVERIFY((log.steps.end() - 3)->rfind("reveal 2 ", 0) == 0);
        QVERIFY(!game.Declare(1)); // after the game: ignored
        QCOMPARE(log.steps.back(), std::string("end"));
    }

    // Seeded whole games of every size end, each once; a game that never ends fails here within seconds.
    void wholeGamesEnd()
    {
        const std::string failure = InChildWithin(5, [] { return PlayWholeGames(20); });
        QVERIFY2(failure.empty(), failure.c_str());
    }

    // A new start abandons the game in progress: nothing of it survives.
    void startAbandonsTheGameInProgress()
    {
        SplitMix64 random(11);
        ComputerPlayers computers;
        Game game(random, computers);
        StepLog log;
        game.SetObserver(&log);
        for (int attempt = 0; attempt < 50 && game.state().finishCount == 0; ++attempt) {
            game.StartGame(3);
            for (int n = 0; n < 7 && game.HumanToDeclare(); ++n)
                game.Declare(n + 1);
        }
        QVERIFY(game.state().finishCount > 0 || game.state().declarationsMade[1] > 0);
        log.steps.clear();
        QVERIFY(StartUntilHumanOpens(game, 4));
        QCOMPARE(log.steps.front(), std::string("deal 4"));
        QCOMPARE(game.state().playerCount, 4);
        QVERIFY(!game.IsOver());
        QCOMPARE(game.state().finishCount, 0);
        for (int p = 1; p <= kMaxPlayers; ++p) {
            QCOMPARE(game.state().place[p], 0);
            QCOMPARE(game.state().points[p], 0);
            QCOMPARE(game.state().declarationsMade[p], 0);
            QCOMPARE(game.state().missedMask[p], 0u);
        }
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(game.state().tilesLeft[p], 5);
        QCOMPARE(game.state().FaceUpCount(), 4);
    }
};

QTEST_GUILESS_MAIN(TestEngine)
#include "test_engine.moc"
