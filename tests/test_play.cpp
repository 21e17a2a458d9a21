// The core every face plays through, without a window: the place rules and their inverses, the playback's pauses
// and holds on a clock advanced by hand, what it tells and when, the notes and the hint over many games, the
// sentences' place markers, and the speaking-time rule's classes of characters against Qt's.
#include "engine/Game.h"
#include "harness/ManualClock.h"
#include "play/GameSession.h"
#include "play/Notes.h"
#include "play/Questions.h"
#include "play/SpeechTime.h"
#include "players/HumanPolicy.h"
#include "tests/support/Unseen.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <set>

using namespace kazura;

namespace {

// Keeps what the playback tells, in order, as short lines.
class Listener final : public PlaybackListener {
public:
    QStringList events;

    void StepShown(const ShownStep& step) override
    {
        if (std::holds_alternative<shown::YourTurn>(step))
            events << QStringLiteral("your turn");
    }
    void Told(const std::string& words, bool answer) override
    {
        events << (answer ? QStringLiteral("answer ") : QStringLiteral("say ")) + QString::fromStdString(words);
    }
    void GameEnded() override { events << QStringLiteral("ended"); }
    void GameEndTold() override { events << QStringLiteral("end told"); }
    void CaughtUp() override { events << QStringLiteral("caught up"); }
};

// A session on a seeded game, its pauses on a clock advanced by hand.
struct Session {
    explicit Session(std::uint64_t seed, int players = 5)
        : session(std::make_unique<SplitMix64>(seed), words, clock, listener)
    {
        session.settings().playerCount = players;
    }
    Words words;
    ManualClock clock;
    Listener listener;
    GameSession session;
};

} // namespace

class TestPlay : public QObject {
    Q_OBJECT

private slots:
    // Every place of the hands and of the table maps back to its player and slot, or its number and height.
    void placeRulesInverse()
    {
        for (int p = 1; p <= kMaxPlayers; ++p) {
            for (int s = 1; s <= kMaxSlots; ++s) {
                const HandPlace place = HandPlaceAt(HandPlaceIndex(p, s));
                QCOMPARE(place.player, p);
                QCOMPARE(place.slot, s);
            }
        }
        std::set<int> used;
        for (int n = 1; n <= kHighestNumber; ++n) {
            for (int k = 1; k <= n; ++k) {
                const int index = TablePlaceIndex(n, k);
                QVERIFY(used.insert(index).second);
                const TablePlace place = TablePlaceAt(index);
                QCOMPARE(place.number, n);
                QCOMPARE(place.k, k);
            }
        }
        QCOMPARE(int(used.size()), kTileCount);
        QCOMPARE(*used.rbegin(), kTileCount - 1);
    }

    // A computer player opens: the deal and his declaration are told together as the first pause begins, each
    // bubble holds for the pace, and "Your turn" closes the sequence once the board has caught up.
    void toldAtEachPauseAndTurnAtTheEnd()
    {
        Session s(1);
        s.session.StartGame(); // seed 1: a computer opens
        QVERIFY(s.clock.IsActive());
        QCOMPARE(s.clock.Asked(), 1000);
        QCOMPARE(s.listener.events.size(), 1);
        QVERIFY(s.listener.events[0].startsWith(QStringLiteral("say 5人で開始　場に　")));
        QVERIFY(s.listener.events[0].endsWith(QStringLiteral("　Ａは%1 ").arg(s.session.board().Declared(kHuman + 1))));
        QVERIFY(!s.session.playback().HumanMayDeclare());
        QVERIFY(!s.session.Declare(1));
        QVERIFY(s.clock.RunOut());
        QCOMPARE(s.listener.events.mid(s.listener.events.size() - 3),
                 QStringList({"your turn", "say あなたの番 ", "caught up"}));
        QVERIFY(s.session.playback().HumanMayDeclare());
        QCOMPARE(s.session.board().Declaring(), kHuman + 4);
    }

    // A window held open stops the running pause with what is left of it, holds nest, and the last resume goes
    // on with the time that was left; a start drops the old game's steps and bubbles at once.
    void holdsAndAStartMidGame()
    {
        Session s(1);
        Playback& playback = s.session.playback();
        s.session.StartGame();
        s.clock.Elapse(400);
        playback.Hold();
        playback.Hold();
        QVERIFY(!s.clock.IsActive());
        playback.Resume();
        QVERIFY(!s.clock.IsActive());
        playback.Resume();
        QVERIFY(s.clock.IsActive());
        QCOMPARE(s.clock.Remaining(), 600);
        QVERIFY(s.session.board().Declared(kHuman + 1) != 0);

        s.session.StartGame();
        QVERIFY(s.session.board().dealt());
        for (int p = 1; p <= kMaxPlayers; ++p)
            QVERIFY(s.session.board().Declared(p) == 0 || s.session.board().Declaring() == p);
    }

    // The end is left to be heard before its windows: "end told" comes after the end's own pause, or at once when
    // a new game is started before that.
    void theEndIsHeardBeforeItsWindows()
    {
        Session s(3, 2);
        s.session.StartGame();
        HumanPolicy human;
        for (int declarations = 0; !s.session.board().over(); ++declarations) {
            QVERIFY(declarations < 500);
            for (int pause = 0; s.clock.IsActive() && !s.session.board().over(); ++pause) {
                QVERIFY(pause < 1000);
                s.clock.Elapse(s.clock.Remaining());
            }
            if (s.session.playback().HumanMayDeclare())
                QVERIFY(s.session.Declare(human.Next(s.session.game())));
        }
        // The end is on the board, its pause running, its windows waiting.
        QVERIFY(s.clock.IsActive());
        QCOMPARE(s.listener.events[s.listener.events.size() - 2], QStringLiteral("ended"));
        QVERIFY(s.listener.events.last().startsWith(QStringLiteral("say ")));
        QVERIFY(s.listener.events.last().contains(QStringLiteral("終了　")));
        s.session.playback().Abandon();
        QCOMPARE(s.listener.events.last(), QStringLiteral("end told"));
        QVERIFY(!s.clock.IsActive());
        QVERIFY(!s.session.playback().HumanMayDeclare());
    }

    // Over many seeded games, at each of the human's turns the notes read from the board never rule out a number
    // he holds, count what the engine says he cannot see, and the hint names a possible number with the most
    // tiles unseen, the largest of equals (a tile left hidden adds its number to whoever finishes first); his
    // misses are marked.
    void notesAndHintOverManyGames()
    {
        int hints = 0;
        int ties = 0;
        for (int players = 2; players <= 5; ++players) {
            for (std::uint64_t seed = 1; seed <= 60; ++seed) {
                Session s(seed, players);
                const Notes notes(s.session.board());
                s.session.StartGame();
                QRandomGenerator choice(seed);
                unsigned missed = 0;
                for (int declarations = 0; !s.session.board().over(); ++declarations) {
                    QVERIFY(declarations < 500);
                    QVERIFY(s.clock.RunOut());
                    if (s.session.board().over())
                        break;
                    const GameState& state = s.session.game();
                    const NumberTable unseen = UnseenInEngine(state);
                    for (int n = 1; n <= kHighestNumber; ++n) {
                        QCOMPARE(notes.Unseen(n), unseen[n]);
                        QCOMPARE(notes.Missed(n), (missed >> n & 1u) != 0);
                        if (state.hiddenTally[kHuman][n] > 0)
                            QVERIFY(notes.Possible(n));
                    }
                    QCOMPARE(notes.HiddenTiles(), state.tilesLeft[kHuman]);
                    const int hint = notes.HintNumber();
                    QVERIFY(hint >= 1 && hint <= 7);
                    QVERIFY(!notes.Missed(hint));
                    QVERIFY(notes.Unseen(hint) > 0);
                    // The most unseen; of equals, the largest.
                    for (int n = 1; n <= kHighestNumber; ++n) {
                        QVERIFY(!notes.Possible(n) || notes.Unseen(n) < notes.Unseen(hint) ||
                                (notes.Unseen(n) == notes.Unseen(hint) && n <= hint));
                        ties += n != hint && notes.Possible(n) && notes.Unseen(n) == notes.Unseen(hint) ? 1 : 0;
                    }
                    QCOMPARE(HintShown(s.session.playback(), s.words), s.words.Hint(hint, notes.Unseen(hint)));
                    QCOMPARE(HintAnswer(s.session.playback(), s.words), s.words.HintSpoken(hint, notes.Unseen(hint)));
                    ++hints;
                    const int number = 1 + static_cast<int>(choice.bounded(7));
                    if (state.hiddenTally[kHuman][number] == 0)
                        missed |= 1u << number;
                    QVERIFY(s.session.Declare(number));
                }
            }
        }
        QVERIFY(hints > 2000);
        QVERIFY(ties > 500);
    }

    // The hint and the answer to H as the player reads and hears them: the number in digits, not its reading;
    // after the end H says the game is over, and before his turn that a hint waits for it.
    void hintWordsAndWhenTheyCome()
    {
        const Words words;
        QCOMPARE(QString::fromStdString(words.Hint(7, 3)), QStringLiteral("ヒント: 7（見えていない7が3枚）"));
        QCOMPARE(QString::fromStdString(words.Hint(2, 1)), QStringLiteral("ヒント: 2（見えていない2が1枚）"));
        Session s(3, 2);
        const auto shown = [&s] { return QString::fromStdString(HintShown(s.session.playback(), s.words)); };
        const auto heard = [&s] { return QString::fromStdString(HintAnswer(s.session.playback(), s.words)); };
        const auto both = [&](const char* written, const char* spoken) {
            return shown() == QString::fromUtf8(written) && heard() == QString::fromUtf8(spoken);
        };
        QVERIFY(both("ヒントは自分の番に使えます。", "ヒントは自分の番に使えます"));
        s.session.StartGame();
        HumanPolicy human;
        for (int declarations = 0; !s.session.board().over(); ++declarations) {
            QVERIFY(declarations < 500);
            QVERIFY(s.clock.RunOut());
            if (s.session.board().over())
                break;
            QVERIFY(shown().startsWith(QStringLiteral("ヒント: ")));
            QVERIFY(heard().startsWith(QStringLiteral("ヒントは")) && !heard().contains(u'（'));
            QVERIFY(s.session.Declare(human.Next(s.session.game())));
            if (s.clock.IsActive())
                QVERIFY(both("ヒントは自分の番に使えます。", "ヒントは自分の番に使えます"));
        }
        QVERIFY(both("このゲームは終わりました。", "このゲームは終わりました"));
        QVERIFY(s.clock.RunOut());
        QVERIFY(both("このゲームは終わりました。", "このゲームは終わりました"));
    }

    // A deal's number is the seed its draws come from: the session's first deal is its seed, and the deal of a
    // number, with the same players and declarations, is the same game step for step, the record of it included.
    // A chosen deal leaves the session's own deals as they were.
    void dealsReplayByNumber()
    {
        const auto play = [](Session& s, const std::function<void()>& start) {
            QStringList trace;
            start();
            HumanPolicy human;
            for (int declarations = 0; declarations < 500; ++declarations) {
                if (!s.clock.RunOut())
                    return QStringList{"the pauses never end"};
                if (s.session.board().over())
                    break;
                s.session.Declare(human.Next(s.session.game()));
            }
            const GameState& game = s.session.game();
            for (int i = 1; i <= kTileCount; ++i)
                trace << QString::number(game.deck[i]);
            for (int p = 1; p <= game.playerCount; ++p)
                trace << QStringLiteral("%1:%2/%3/%4")
                             .arg(p)
                             .arg(game.place[p])
                             .arg(game.points[p])
                             .arg(game.declarationsMade[p]);
            return trace;
        };
        Session own(20261212, 4);
        QCOMPARE(own.session.dealNumber(), std::uint64_t{0});
        QList<QStringList> games;
        std::vector<std::uint64_t> numbers;
        for (int game = 0; game < 3; ++game) {
            games << play(own, [&] { own.session.StartGame(); });
            numbers.push_back(own.session.dealNumber());
        }
        QCOMPARE(numbers[0], std::uint64_t{20261212});
        QVERIFY(numbers[1] != numbers[0] && numbers[2] != numbers[1]);
        QVERIFY(games[0] != games[1]);

        // The second deal again, by its number, in a session of another seed and between its own deals.
        Session other(99, 4);
        other.session.settings().playerCount = 2;
        const QStringList before = play(other, [&] { other.session.StartGame(); });
        QCOMPARE(play(other, [&] { other.session.StartDeal(numbers[1], 4); }), games[1]);
        QCOMPARE(other.session.dealNumber(), numbers[1]);
        QCOMPARE(play(other, [&] { other.session.StartDeal(numbers[1], 4); }), games[1]);
        // The session's own deals go on as if no deal had been chosen.
        Session plain(99, 2);
        play(plain, [&] { plain.session.StartGame(); });
        const QStringList next = play(plain, [&] { plain.session.StartGame(); });
        QCOMPARE(play(other, [&] { other.session.StartGame(); }), next);
        QVERIFY(next != before);
    }

    // What the player types for a deal number: digits (full-width too) with blanks around them, within 64 bits.
    void dealNumbersAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qulonglong>("number");
        QTest::newRow("digits") << "20261212" << true << 20261212ull;
        QTest::newRow("blanks around") << " \t42 \n" << true << 42ull;
        QTest::newRow("zero") << "0" << true << 0ull;
        QTest::newRow("full-width") << "１２３" << true << 123ull;
        QTest::newRow("largest") << "18446744073709551615" << true << 18446744073709551615ull;
        QTest::newRow("one more") << "18446744073709551616" << false << 0ull;
        QTest::newRow("far more") << "99999999999999999999999" << false << 0ull;
        QTest::newRow("empty") << "" << false << 0ull;
        QTest::newRow("blanks only") << "   " << false << 0ull;
        QTest::newRow("a sign") << "-1" << false << 0ull;
        QTest::newRow("plus") << "+5" << false << 0ull;
        QTest::newRow("blank inside") << "12 34" << false << 0ull;
        QTest::newRow("letters") << "12a" << false << 0ull;
        QTest::newRow("hexadecimal") << "0x10" << false << 0ull;
        QTest::newRow("a full-width letter") << "１Ａ" << false << 0ull;
    }
    void dealNumbersAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(qulonglong, number);
        const std::optional<std::uint64_t> parsed = ParseDealNumber(typed.toStdString());
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, std::uint64_t{number});
    }

    // Place markers are filled in one pass, in their own order, and a count replaces %n in the source texts.
    void placeMarkers_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("result");
        QTest::newRow("in order") << "%1: %2" << QStringList{"A", "hit"} << "A: hit";
        QTest::newRow("reordered") << "%2 of %1" << QStringList{"3", "Game 1"} << "Game 1 of 3";
        QTest::newRow("a marker in a text stays") << "%1 %2" << QStringList{"%2", "x"} << "%2 x";
        QTest::newRow("no text for it") << "%1 %2" << QStringList{"a"} << "a %2";
        QTest::newRow("a lone percent") << "100% %1" << QStringList{"b"} << "100% b";
    }
    void placeMarkers()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, texts);
        QFETCH(QString, result);
        std::vector<std::string> kept;
        for (const QString& text : texts)
            kept.push_back(text.toStdString());
        const std::string filled =
            kept.size() == 1 ? Arg(pattern.toStdString(), {kept[0]}) : Arg(pattern.toStdString(), {kept[0], kept[1]});
        QCOMPARE(QString::fromStdString(filled), result);
        QCOMPARE(QString::fromStdString(SourceText("c", "%n人で%n", nullptr, 4)), QStringLiteral("4人で4"));
        QCOMPARE(QString::fromStdString(Number(7, 2)), QStringLiteral(" 7"));
        QCOMPARE(QString::fromStdString(Number(100, 2)), QStringLiteral("100"));
    }

    // The speaking-time rule tells letters, digits and marks apart as Unicode does, for every character the
    // catalogue can give the words in either language.
    void charactersClassedAsQtDoes()
    {
        QFile catalogue(QStringLiteral(KAZURA_TS_FILE));
        QVERIFY(catalogue.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(catalogue.readAll());
        std::set<char32_t> characters;
        for (const uint c : text.toUcs4())
            characters.insert(c);
        for (char32_t c = 0x20; c < 0x100; ++c)
            characters.insert(c);
        QVERIFY(characters.size() > 300);
        for (const char32_t c : characters) {
            QVERIFY2(IsLetterOrNumber(c) == QChar::isLetterOrNumber(c), qPrintable(QString::number(c, 16)));
            QVERIFY2(IsPunctuation(c) == QChar::isPunct(c), qPrintable(QString::number(c, 16)));
        }
    }
};

QTEST_MAIN(TestPlay)
#include "test_play.moc"
