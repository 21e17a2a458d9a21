// The replay: the simulator's games, shown step by step and written down.
#include "tools/kazura-replay/Replay.h"

#include "harness/ManualClock.h"
#include "play/GameLog.h"
#include "play/GameSession.h"
#include "play/Notes.h"
#include "play/Questions.h"
#include "players/HumanPolicy.h"
#include "players/Simulator.h"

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
        // The trace is the engine's steps as the board shows them; the deal's shuffled deck and opening draw are
        // not on the board, and the engine keeps them for the whole game.
        std::visit(
            Overloaded{
                [this](const shown::Deal& deal) {
                    AppendTraceLine(
                        out_,
                        step::Deal{
                            deal.playerCount, game->openerDraw, deal.opener, deal.handSize, game->deck, {}, deal.table},
                        static_cast<std::uint64_t>(gameNumber));
                },
                [](const shown::BubblesDown&) {},
                [](const shown::YourTurn&) {},
                [this](const auto& engineStep) {
                    AppendTraceLine(out_, engineStep, static_cast<std::uint64_t>(gameNumber));
                },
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
            out_ += " [" + std::to_string(clock_.Asked()) + " ms]";
        out_ += '\n';
    }

    void GameEnded() override { out_ += "game ended\n"; }
    void GameEndTold() override { out_ += "game end told\n"; }

private:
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
    GameLog log(words, [&] { return GameLog::DealInSeries{recorder.gameNumber, games, session.dealNumber()}; });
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
