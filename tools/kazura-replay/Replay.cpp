// The replay: the simulator's games, shown step by step and written down.
#include "tools/kazura-replay/Replay.h"

#include "harness/ManualClock.h"
#include "play/GameLog.h"
#include "play/GameSession.h"
#include "play/Notes.h"
#include "play/Questions.h"
#include "players/HumanPolicy.h"

#include <cstdio>

namespace kazura {

namespace {

// Writes down what the playback shows and tells; the trace lines are those of the simulator's trace.
class Recorder final : public PlaybackListener {
public:
    Recorder(std::string& out, const ManualClock& clock) : out_(out), clock_(clock) {}

    const GameState* game = nullptr;
    GameLog* log = nullptr;
    int gameNumber = 0;

    void StepShown(const ShownStep& step) override
    {
        std::visit(
            Overloaded{
                [this](const shown::Deal& deal) {
                    // The shuffled deck is not on the board; the engine keeps it for the whole game.
                    Line("game %d players %d opener %d\n", gameNumber, deal.playerCount, game->openerDraw);
                    out_ += "deal";
                    for (int i = 1; i <= kTileCount; ++i)
                        Line(" %d", game->deck[i]);
                    out_ += '\n';
                },
                [this](const step::Declaration& d) { Line("declare %d %d %s\n", d.player, d.number, d.how); },
                [this](const step::Miss& miss) { Line("miss %d\n", miss.player); },
                [this](const step::Hit& hit) { Line("hit %d %d %d\n", hit.player, hit.matchingTiles, hit.slot); },
                [](const step::Reveal&) {},
                [this](const step::Place& place) {
                    Line("finish %d %d %d\n", place.player, place.place, place.points);
                },
                [this](const step::End& end) {
                    out_ += "end";
                    for (int p = 1; p <= end.playerCount; ++p)
                        Line(" %d", end.points[p]);
                    out_ += '\n';
                },
                [](const shown::BubblesDown&) {},
                [](const shown::YourTurn&) {},
            },
            step);
        const std::size_t before = log->lines().size();
        if (log->Add(step) == GameLog::Change::LastChanged)
            out_ += "log~ " + log->lines().back().text + '\n';
        for (std::size_t i = before; i < log->lines().size(); ++i)
            out_ += "log " + log->lines()[i].text + '\n';
    }

    void Told(const std::string& words, bool answer) override
    {
        out_ += (answer ? "answer " : "say ") + words;
        // The pause that holds the words, when one has started with them.
        if (!answer && clock_.IsActive())
            Line(" [%d ms]", clock_.Asked());
        out_ += '\n';
    }

    void GameEnded() override { out_ += "game ended\n"; }
    void GameEndTold() override { out_ += "game end told\n"; }

private:
    template <typename... Args> void Line(const char* format, Args... args)
    {
        char text[96];
        const int length = std::snprintf(text, sizeof text, format, args...);
        out_.append(text, static_cast<std::size_t>(length));
    }

    std::string& out_;
    const ManualClock& clock_;
};

} // namespace

std::string Replay(int players, std::uint64_t seed, int games, const Translate& translate)
{
    std::string out;
    const Words words(translate);
    ManualClock clock;
    Recorder recorder(out, clock);
    GameSession session(std::make_unique<SplitMix64>(seed), words, clock, recorder);
    GameLog log(words, [&] { return std::pair{recorder.gameNumber, games}; });
    recorder.game = &session.game();
    recorder.log = &log;
    session.settings().playerCount = players;
    session.settings().gamesPerSeries = games;
    Playback& playback = session.playback();
    playback.SetPacedForSpeech(true);
    const Board& board = session.board();

    HumanPolicy human;
    for (recorder.gameNumber = 1; recorder.gameNumber <= games; ++recorder.gameNumber) {
        session.StartGame();
        human.Reset();
        // A game ends within 28 hits and fewer misses than that per player; far more means it cannot end.
        for (int declarations = 0; declarations < 500; ++declarations) {
            if (!clock.RunOut())
                return out + "the pauses never end\n";
            if (board.over())
                break;
            const Notes notes(board);
            out += "notes " + notes.Summary(words) + '\n';
            out += "hint " + HintAnswer(playback, words) + '\n';
            playback.Answer(TableAnswer(playback, words));
            playback.Answer(TurnAnswer(playback, words));
            playback.Answer(RepeatAnswer(playback, words));
            session.Declare(human.Next(session.game()));
        }
        playback.Answer(TurnAnswer(playback, words));
        playback.Answer(RepeatAnswer(playback, words));
    }
    return out;
}

} // namespace kazura
