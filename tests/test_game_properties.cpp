// Rules that must hold in every game, checked over many seeded games of every player count.
#include "engine/Game.h"
#include "players/ComputerPlayers.h"
#include "players/HumanPolicy.h"
#include "players/Strategies.h"

#include <QTest>

#include <algorithm>
#include <string>

using namespace kazura;

namespace {

// Checks the game's tables at every reported step and collects the first broken rule.
class RuleChecker final : public GameObserver {
public:
    // Keeps references, not copies, so each check reads the game's tables as they stand at the
    // moment the step is reported.
    RuleChecker(const GameState& game, const ComputerPlayers& computers) : game_(game), computers_(computers) {}

    // The first broken rule's message; it stays empty while every rule holds, and it is not
    // cleared between games.
    std::string broken;
    // Counts End steps since the last deal; a finished game must have exactly one.
    int endings = 0;

    void Take(const Step& step) override
    {
        std::visit(Overloaded{
                       [this](const step::Deal& deal) {
                           // A deal resets the per-game tracking, so the first declaration of a
                           // game is not checked against the player who resolved last in the game
                           // before.
                           endings = 0;
                           lastPlayer_ = 0;
                           TableShown(deal.table);
                       },
                       [this](const step::Declaration& d) { Declared(d.player, d.number, d.how); },
                       [this](const step::Hit& hit) {
                           // At a hit the slot must still hold the declared number, whereas at a
                           // reveal its slot must already be empty.
                           Expect(game_.hand[hit.player][hit.slot] == declared_,
                                  "the slot of the hit does not hold the declared number");
                           Expect(hit.number == declared_, "the hit names another number");
                           Resolved(hit.player, hit.matchingTiles);
                       },
                       [this](const step::Miss& miss) { Resolved(miss.player, 0); },
                       [this](const step::Reveal& reveal) {
                           Expect(game_.hand[reveal.player][reveal.slot] == 0, "the revealed tile stayed in the hand");
                           TableShown(reveal.table);
                       },
                       [](const step::Place&) {},
                       [this](const step::End&) {
                           ++endings;
                           Expect(game_.finishCount == game_.playerCount, "the game ended before everyone finished");
                       },
                   },
                   step);
    }

private:
    // Only the first failure is kept, so the message names the rule that broke first, not a later
    // consequence of it.
    void Expect(bool rule, const char* what)
    {
        if (!rule && broken.empty())
            broken = what;
    }

    // Conservation: hand slots, the face-up tally and the deck entries past the dealt ones must
    // together make every tile and the full value sum. Face-down tiles are read from deck index
    // players × hand size + face-up-at-deal + 1 on.
    void TableShown(const NumberTable& faceUpPerNumber)
    {
        int tiles = 0;
        int sum = 0;
        for (int p = 1; p <= game_.playerCount; ++p) {
            for (int s = 1; s <= game_.HandSize(); ++s) {
                tiles += game_.hand[p][s] != 0 ? 1 : 0;
                sum += game_.hand[p][s];
            }
        }
        for (int n = 1; n <= kHighestNumber; ++n)
            sum += n * game_.faceUpPerNumber[n];
        const int faceDownFrom = game_.playerCount * game_.HandSize() + game_.FaceUpAtDeal() + 1;
        for (int k = faceDownFrom; k <= kTileCount; ++k)
            sum += game_.deck[k];
        tiles += game_.FaceUpCount() + game_.FaceDownCount();
        Expect(tiles == kTileCount && sum == 140, "tiles are not conserved"); // 1×1 + 2×2 + … + 7×7
        // Number n has n tiles, so at most n can lie face up; the shown table must also equal the
        // game's own.
        for (int n = 1; n <= kHighestNumber; ++n)
            Expect(faceUpPerNumber[n] <= n && faceUpPerNumber[n] == game_.faceUpPerNumber[n],
                   "the table shown is not the game's");
        Expect(game_.TalliesAgree(), "a packed tally disagrees with its table");
    }

    void Declared(int player, int number, const char* how)
    {
        Expect(game_.tilesLeft[player] > 0, "a finished player declared");
        Expect(number >= 1 && number <= kHighestNumber, "declared number out of range");
        // The same player declares again only after a hit with 2 or 3 players, or when he alone holds tiles.
        if (lastPlayer_ != 0) {
            int othersWithTiles = 0;
            for (int p = 1; p <= game_.playerCount; ++p)
                othersWithTiles += p != lastPlayer_ && game_.tilesLeft[p] > 0 ? 1 : 0;
            // Example: with 3 players, a hit by player 2, who still holds tiles, means player 2
            // must declare next; with 4 players the turn passes.
            const bool again =
                othersWithTiles == 0 || (lastHit_ && game_.playerCount <= 3 && game_.tilesLeft[lastPlayer_] > 0);
            Expect((player == lastPlayer_) == again, "the turn did not pass as the rules say");
        }
        // Kept for the Hit and Resolved checks that follow this declaration.
        declared_ = number;
        if (player == kHuman)
            return;
        // Early means fewer than 7 − players declarations so far: 2 for five players, 5 for two.
        // An early draw may not be RandomPossible, and a late one may not be SingleOrHumanHeld.
        const bool early = game_.declarationsMade[player] < 7 - game_.playerCount;
        const std::string strategy = how;
        Expect(strategy != StrategyName(early ? Strategy::SingleOrHumanHeld : Strategy::RandomPossible),
               "strategy drawn outside its phase");
        // These two strategies must pick a number the computers' view still counts unseen and that
        // is not set in this player's missed bits.
        if (strategy == StrategyName(Strategy::RandomPossible) || strategy == StrategyName(Strategy::MostUnseen)) {
            Expect(computers_.view().unseenCount[number] > 0, "declared a number it had missed or could see whole");
            Expect(!(game_.missedMask[player] & (1u << number)), "declared a missed number again");
        }
    }

    // A miss passes 0, so it also asserts that no hidden slot of that player holds the declared
    // number.
    void Resolved(int player, int matchingTiles)
    {
        int matching = 0;
        for (int s = 1; s <= game_.HandSize(); ++s)
            matching += game_.hand[player][s] == declared_ ? 1 : 0;
        Expect(matchingTiles == matching, "the hit or miss did not count the matching hidden tiles");
        lastPlayer_ = player;
        lastHit_ = matchingTiles != 0;
    }

    const GameState& game_;
    const ComputerPlayers& computers_;
    int declared_ = 0;
    int lastPlayer_ = 0;
    bool lastHit_ = false;
};

} // namespace

class TestGameProperties : public QObject {
    Q_OBJECT

private slots:
    void everyGameKeepsTheRules_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("bestScore");
        QTest::newRow("2 players") << 2 << 49;
        QTest::newRow("3 players") << 3 << 90;
        QTest::newRow("4 players") << 4 << 95;
        QTest::newRow("5 players") << 5 << 100;
    }
    void everyGameKeepsTheRules()
    {
        QFETCH(int, players);
        QFETCH(int, bestScore);
        constexpr int kGames = 10000;
        // The seed differs per player count; each run replays the same 10000 games.
        SplitMix64 random(20261212 + static_cast<std::uint64_t>(players));
        ComputerPlayers computers;
        // The checker needs game.state(), so it is attached after the game exists.
        Game game(random, computers);
        RuleChecker checker(game.state(), computers);
        game.SetObserver(&checker);
        int humanOpened = 0;

        for (int g = 0; g < kGames; ++g) {
            game.StartGame(players);
            humanOpened += game.state().openerDraw == kHuman ? 1 : 0;
            // A fresh HumanPolicy each game, so no choice carries over from the game before.
            HumanPolicy human;
            int declarations = 0;
            while (!game.IsOver()) {
                QVERIFY2(++declarations < 1000, "a game did not end");
                QVERIFY(game.Declare(human.Next(game.state())));
            }
            QVERIFY2(checker.broken.empty(), checker.broken.c_str());
            QCOMPARE(checker.endings, 1);

            // Places must form a permutation of 1..players; the points are then arranged by place
            // to check their order.
            PlayerTable pointsByPlace{};
            std::array<int, kMaxPlayers + 1> seen{};
            for (int p = 1; p <= players; ++p) {
                QVERIFY(game.state().place[p] >= 1 && game.state().place[p] <= players);
                QCOMPARE(++seen[game.state().place[p]], 1);
                pointsByPlace[game.state().place[p]] = game.state().points[p];
                QCOMPARE(game.state().tilesLeft[p], 0);
            }
            // The last place scores 0, and points never rise from one place to the next.
            QCOMPARE(pointsByPlace[players], 0);
            QVERIFY(pointsByPlace[1] <= bestScore);
            for (int place = 2; place <= players; ++place)
                QVERIFY(pointsByPlace[place] <= pointsByPlace[place - 1]);
            // At the end every hand tile has gone face up, on top of those laid out at the deal.
            QCOMPARE(game.state().FaceUpCount(), game.state().FaceUpAtDeal() + players * game.state().HandSize());
        }
        // The human opens with chance 1 / players.
        const double share = static_cast<double>(humanOpened) / kGames;
        // A binomial share over 10000 games has a standard deviation of at most 0.005, so the
        // bound allows two of them.
        QVERIFY(std::abs(share - 1.0 / players) < 0.01);
    }
};

QTEST_GUILESS_MAIN(TestGameProperties)
#include "test_game_properties.moc"
