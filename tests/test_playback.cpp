// The paced playback: a pause after each bubble and after nothing else, and what the board shows meanwhile.
#include "engine/Game.h"
#include "play/SpeechTime.h"
#include "players/ComputerPlayers.h"
#include "players/HumanPolicy.h"
#include "tests/support/BoardCheck.h"
#include "tests/support/PlayByClicks.h"
#include "ui/common/Language.h"
#include "ui/common/Pictures.h"
#include "ui/main/MainWindow.h"

#include <QAccessible>
#include <QActionGroup>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace kazura;

namespace {

// What one pause shows: the bubble that is up, and how many tiles lie in the hands and on the table.
struct Frame {
    QString bubble;
    int handTiles = 0;
    int tableTiles = 0;
    bool operator==(const Frame&) const = default;
};

QString Describe(const Frame& frame)
{
    return QStringLiteral("%1 hands %2 table %3").arg(frame.bubble).arg(frame.handTiles).arg(frame.tableTiles);
}

Frame OnScreen(const BoardView& view)
{
    const BoardView::Controls& board = view.controls();
    const Pictures& pictures = Pictures::Get();
    Frame frame;
    QStringList bubbles;
    for (int p = 1; p <= 5; ++p) {
        const PictureBox* bubble = board.declarationBubbles[p - 1];
        for (int n = 1; n <= 7 && bubble->isVisibleTo(&view); ++n) {
            if (bubble->picture() == &pictures.Bubble(n))
                bubbles << QStringLiteral("declare %1 %2").arg(p).arg(n);
        }
    }
    if (board.hitOrMissBubble->isVisibleTo(&view))
        bubbles << (board.hitOrMissBubble->picture() == &pictures.HitBubble() ? QStringLiteral("hit")
                                                                              : QStringLiteral("miss"));
    frame.bubble = bubbles.join(u'+');
    for (const PictureBox* place : board.handPlaces)
        frame.handTiles += place->isVisibleTo(&view) && place->picture() ? 1 : 0;
    for (const PictureBox* place : board.tablePlaces)
        frame.tableTiles += place->isVisibleTo(&view) ? 1 : 0;
    return frame;
}

// The frame each pause must show, worked out from the engine's own steps of the same seeded game.
class ExpectedFrames final : public GameObserver {
public:
    QList<Frame> frames;

    void Take(const Step& step) override
    {
        std::visit(Overloaded{
                       [this](const step::Deal& deal) {
                           hand_ = deal.playerCount * deal.handSize;
                           table_ = Count(deal.table);
                       },
                       [this](const step::Declaration& d) {
                           frames << Frame{QStringLiteral("declare %1 %2").arg(d.player).arg(d.number), hand_, table_};
                       },
                       [this](const step::Hit&) {
                           frames << Frame{QStringLiteral("hit"), hand_, table_};
                       },
                       [this](const step::Miss&) {
                           frames << Frame{QStringLiteral("miss"), hand_, table_};
                       },
                       [this](const step::Reveal& reveal) {
                           --hand_;
                           table_ = Count(reveal.table);
                       },
                       [](const step::Place&) {},
                       // The finished board, no bubble, is held so that the end is heard before any window opens.
                       [this](const step::End&) {
                           frames << Frame{QString(), hand_, table_};
                       },
                   },
                   step);
    }

private:
    static int Count(const NumberTable& table)
    {
        int count = 0;
        for (int n = 1; n <= kHighestNumber; ++n)
            count += table[n];
        return count;
    }

    int hand_ = 0;
    int table_ = 0;
};

} // namespace

class TestPlayback : public QObject {
    Q_OBJECT

private slots:
    // Each declaration and each hit or miss holds the board for one pause, with just its bubble up and
    // everything before it already shown, and so does the game's end; no other step pauses.
    void onePausePerBubble_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<std::uint64_t>("seed");
        QTest::newRow("2 players") << 2 << std::uint64_t{31};
        QTest::newRow("3 players") << 3 << std::uint64_t{32};
        QTest::newRow("5 players") << 5 << std::uint64_t{33};
    }
    void onePausePerBubble()
    {
        QFETCH(int, players);
        QFETCH(std::uint64_t, seed);
        // The same seeded game, played by the engine alone, says what each pause must show.
        ExpectedFrames expected;
        {
            SplitMix64 random(seed);
            ComputerPlayers computers;
            Game game(random, computers, &expected);
            HumanPolicy human;
            game.StartGame(players);
            for (int declarations = 0; !game.IsOver(); ++declarations) {
                QVERIFY(declarations < 500);
                QVERIFY(game.Declare(human.Next(game.state())));
            }
        }
        auto clock = std::make_unique<ManualClock>();
        ManualClock& pauses = *clock;
        GameDriver game(std::make_unique<SplitMix64>(seed), std::move(clock));
        BoardView board(game);
        board.show();
        connect(&game, &GameDriver::stepShown, &board, &BoardView::Show);
        game.session().settings().playerCount = players;
        QList<Frame> shown;
        HumanPolicy human;
        game.session().StartGame();
        for (int declarations = 0;; ++declarations) {
            for (int pause = 0; pauses.IsActive(); ++pause) {
                QVERIFY(pause < 10000);
                shown << OnScreen(board);
                pauses.Elapse(pauses.Remaining());
            }
            if (game.board().over())
                break;
            QVERIFY(declarations < 500);
            QVERIFY(game.session().Declare(human.Next(game.session().game())));
        }
        QVERIFY(expected.frames.size() > 4);
        QCOMPARE(shown.size(), expected.frames.size());
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(Describe(shown[i]), Describe(expected.frames[i]));
        QCOMPARE(OnScreen(board).bubble, QString()); // the last bubble is taken down after its pause
    }

    // The window paces the game at one second a bubble unless told otherwise: "ふつう" of the four exclusive
    // choices of the pace menu.
    void pauseIsOneSecond()
    {
        MainWindow window(std::make_unique<GameDriver>(std::make_unique<SplitMix64>(1)), TestRecordFolder());
        QCOMPARE(GameOf(window).playback().pace(), 1000);
        QMenu* pace = window.findChild<QMenu*>(QStringLiteral("メニュー速さ"));
        QVERIFY(pace);
        QCOMPARE(pace->title(), QStringLiteral("速さ(&P)"));
        QStringList captions, checked;
        for (QAction* choice : pace->actions()) {
            // The lengths; below them, waiting for the words is a choice of its own.
            if (choice->isSeparator())
                break;
            captions << choice->text();
            if (choice->isChecked())
                checked << choice->text();
            QVERIFY(choice->actionGroup() && choice->actionGroup()->isExclusive());
        }
        QCOMPARE(captions, QStringList({"ゆっくり(&S)", "ふつう(&N)", "はやい(&F)", "とてもはやい(&V)"}));
        QCOMPARE(checked, QStringList({"ふつう(&N)"}));
    }

    // A pace chosen while a computer sequence plays sets the length of the next pause, not the running one:
    // 0.25 s, then 0.5 s, then 2 s, as the clock was asked.
    void paceTakesEffectAtTheNextPause()
    {
        auto window = MakeManualWindow(1); // five players, a computer opens: three pauses before the human's turn
        const auto choose = [&](const char* name) {
            window->findChild<QAction*>(QStringLiteral("メニュー速さ") + QString::fromUtf8(name))->trigger();
        };
        choose("とてもはやい");
        QList<int> pauses;
        StartGame(*window);
        for (const char* next : {"はやい", "ゆっくり", "ふつう"}) {
            QVERIFY(window.clock->IsActive());
            pauses << window.clock->Asked();
            choose(next);
            // The running pause keeps its length.
            QCOMPARE(window.clock->Asked(), pauses.last());
            window.clock->Elapse(window.clock->Remaining());
        }
        QCOMPARE(pauses, QList<int>({250, 500, 2000}));
        QVERIFY(window->findChild<QAction*>(QStringLiteral("メニュー速さふつう"))->isChecked());
    }

    // The speaking time of a notification at a screen reader's default rate: 0.3 s to start, then in English 15
    // characters a second (a digit three, a comma six, a full stop seven), in Japanese 7 morae a second (a kana
    // one, a small kana none, a kanji one and a half, a digit or letter two, a space two and a half); a mark said
    // as a word counts as its name ("colon", テン).
    void speakingTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("English declaration") << "A, 6" << 300 + 734;
        QTest::newRow("English, the colon said") << "A's tile 1, a 6, goes to the table. B: six." << 300 + 5000;
        QTest::newRow("English semicolon and brackets") << "hit; (a)" << 300 + 2400;
        QTest::newRow("Japanese declaration") << "Ａは6" << 300 + 715;
        QTest::newRow("small kana join") << "きゅう" << 300 + 286;
        QTest::newRow("kanji") << "当たり" << 300 + 500;
        QTest::newRow("a space is a pause") << "当たり　2枚目" << 300 + 1572;
        QTest::newRow("Japanese marks said as words") << "Ａ: ろく" << 300 + 1358;
        QTest::newRow("Japanese full stop") << "はずれ。" << 300 + 715;
    }
    void speakingTime()
    {
        QFETCH(QString, text);
        QFETCH(int, milliseconds);
        QCOMPARE(SpeakingTime(text.toStdString()), milliseconds);
    }

    // Waiting for the words, each pause lasts at least as long as what was told during it takes to say, at the
    // default rate scaled to the chosen pace, and never less than the pace: over a whole game the board takes
    // at least as long as the speech. Otherwise only the game's end waits for its words.
    void pausesWaitForTheWords_data()
    {
        QTest::addColumn<bool>("forSpeech");
        QTest::addColumn<QString>("language");
        QTest::newRow("for the ear, Japanese") << true << "ja";
        QTest::newRow("for the ear, English") << true << "en";
        QTest::newRow("for the eye") << false << "ja";
    }
    void pausesWaitForTheWords()
    {
        QFETCH(bool, forSpeech);
        QFETCH(QString, language);
        InstallLanguage(language);
        constexpr int kPause = 1000; // the default pace
        auto window = MakeManualWindow(2026);
        QAction* choice = window->findChild<QAction*>(QStringLiteral("メニュー速さ読み上げ"));
        QVERIFY(choice && choice->isCheckable() && !choice->isChecked());
        if (forSpeech)
            choice->trigger();
        QCOMPARE(window.game->playback().pacedForSpeech(), forSpeech);
        // Each pause with the words told as it began.
        QList<int> pauses;
        QStringList told;
        connect(window.game, &GameDriver::told, this, [&](const QString& words, bool answer) {
            if (!answer && window.clock->IsActive()) {
                pauses << window.clock->Asked();
                told << words;
            }
        });
        StartGame(*window);
        HumanPolicy human;
        for (int declarations = 0; !GameOverShown(*window); ++declarations) {
            QVERIFY(declarations < 500);
            QVERIFY(window.clock->RunOut());
            if (MayDeclare(*window))
                PressNumber(*window, human.Next(State(*window)));
        }
        InstallLanguage(QStringLiteral("ja"));
        QVERIFY(pauses.size() > 20);
        qint64 board = 0, speech = 0, longer = 0;
        for (int i = 0; i < pauses.size(); ++i) {
            // The notification ends with a space that no voice says.
            const int needed = SpeakingTime(told[i].trimmed().toStdString());
            QVERIFY2(pauses[i] >= kPause, qPrintable(told[i]));
            if (forSpeech || i == pauses.size() - 1)
                QVERIFY2(pauses[i] >= needed && pauses[i] <= std::max(kPause, needed + 1), qPrintable(told[i]));
            else
                QCOMPARE(pauses[i], kPause);
            board += pauses[i];
            speech += needed;
            longer += pauses[i] > kPause ? 1 : 0;
        }
        QVERIFY(told.last().contains(language == "en" ? QStringLiteral("Game over") : QStringLiteral("終了")));
        if (forSpeech) {
            QVERIFY2(speech <= board, qPrintable(QStringLiteral("%1 > %2").arg(speech).arg(board)));
            QVERIFY(longer > 1);
        } else {
            QCOMPARE(longer, 1);
        }
    }

    // Accessibility turned on (by a magnifier, an on-screen keyboard, a test tool) is no screen reader: the
    // choice stays as it was, and the player may change it either way. Its following a screen reader that starts
    // and stops (AT-SPI's ScreenReaderEnabled) is checked on the real accessibility bus (tests/atspi/tree_check.py).
    void speechPaceIsNotAccessibility()
    {
        MainWindow window(std::make_unique<GameDriver>(std::make_unique<SplitMix64>(1)), TestRecordFolder());
        const Playback& playback = GameOf(window).playback();
        QAction* choice = window.findChild<QAction*>(QStringLiteral("メニュー速さ読み上げ"));
        QCOMPARE(choice->text(), QStringLiteral("読み上げを待つ(&W)"));
        QAccessible::setActive(true);
        QVERIFY(!choice->isChecked());
        QVERIFY(!playback.pacedForSpeech());
        choice->trigger();
        QVERIFY(playback.pacedForSpeech());
        QAccessible::setActive(false);
        QVERIFY(choice->isChecked());
        choice->trigger();
        QVERIFY(!playback.pacedForSpeech());
        QCOMPARE(playback.pace(), 1000);
    }

    // A start during a pause drops the old game's remaining steps and bubble: the new deal shows at once.
    void startDuringAPauseShowsTheNewDealAtOnce()
    {
        auto window = MakeWindow(41, 60000);
        QVERIFY(StartUntilOpener(*window, false));
        QVERIFY(window.game->playback().IsRunning());
        QVERIFY(OnScreen(BoardOf(*window)).bubble.startsWith(QStringLiteral("declare")));
        QVERIFY(StartUntilOpener(*window, true));
        QVERIFY(!window.game->playback().IsRunning());
        QCOMPARE(OnScreen(BoardOf(*window)).bubble, QString());
        QCOMPARE(BoardMismatch(*window), QString());
        QVERIFY(MayDeclare(*window));
    }

    // After a game in which the human finished last, his turn does not come back: a click does nothing.
    void noDeclarationAfterTheHumanFinishedLast()
    {
        auto window = MakeWindow(2, 0);
        SettingsOf(*window).playerCount = 3;
        for (int game = 0; game < 200 && !(GameOverShown(*window) && State(*window).place[1] == 3); ++game) {
            StartGame(*window);
            QVERIFY(PlayToTheEnd(*window));
        }
        QCOMPARE(State(*window).place[1], 3);
        const int made = State(*window).declarationsMade[1];
        Click(*window, 1);
        QVERIFY(!window.game->playback().IsRunning());
        QCOMPARE(State(*window).declarationsMade[1], made);
        QCOMPARE(OnScreen(BoardOf(*window)).bubble, QString());
    }
};

QTEST_MAIN(TestPlayback)
#include "test_playback.moc"
