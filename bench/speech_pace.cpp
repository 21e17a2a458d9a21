// Measures, over seeded five-player games, how long a screen reader needs to say what the game tells between two
// turns of the human against how long the board takes to show it, at the sighted pace and waiting for the words.
// The speech is the speaking-time rule applied to each notification as told, spoken one after another; the
// board's time is the sum of its pauses at the default pace. Prints the medians over the stretches.
// Usage: bench-speech-pace [GAMES] (default 1), offscreen.
#include "harness/ManualClock.h"
#include "play/GameSession.h"
#include "play/SpeechTime.h"
#include "players/HumanPolicy.h"
#include "ui/common/Language.h"
#include "ui/game/QtWords.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

using namespace kazura;

namespace {

struct Stretch {
    double board = 0;  // seconds the board takes from the human's declaration to his next turn
    double speech = 0; // seconds a screen reader needs to say the steps, from the same start
    double late = 0;   // seconds after the board shows his turn until "your turn" has been said
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Keeps the time of the board and of the speech as the playback pauses and tells.
class Timing final : public PlaybackListener {
public:
    explicit Timing(const ManualClock& clock) : clock_(clock) {}

    Stretch now;
    double boardClock = 0;  // when the current pause began, on the board
    double speechClock = 0; // when the screen reader is done with what it was given
    double stepsSaid = 0;   // when it is done with the steps, before "your turn"

    void StepShown(const ShownStep&) override {}
    void Told(const std::string& words, bool) override
    {
        speechClock = std::max(speechClock, boardClock) + SpeakingTime(words) / 1000.0;
        // The words of a pause are told as it begins; "your turn" once the board has caught up.
        if (clock_.IsActive()) {
            stepsSaid = speechClock;
            const double pause = clock_.Asked() / 1000.0;
            boardClock += pause;
            now.board += pause;
        }
    }

private:
    const ManualClock& clock_;
};

std::vector<Stretch> Play(std::uint64_t seed, bool forSpeech)
{
    const Words words(QtTranslate);
    ManualClock clock;
    Timing timing(clock);
    GameSession session(std::make_unique<SplitMix64>(seed), words, clock, timing);
    session.playback().SetPacedForSpeech(forSpeech);
    session.settings().playerCount = 5;
    std::vector<Stretch> stretches;
    session.StartGame();
    HumanPolicy human;
    for (int declarations = 0; declarations < 500; ++declarations) {
        clock.RunOut();
        if (declarations > 0) {
            timing.now.late = timing.speechClock - timing.boardClock;
            timing.now.speech = timing.stepsSaid;
            stretches.push_back(timing.now);
        }
        if (session.board().over())
            break;
        timing.now = Stretch{};
        timing.speechClock = timing.boardClock = timing.stepsSaid = 0;
        session.Declare(human.Next(session.game()));
    }
    return stretches;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::printf("language pace        stretches  board s  steps said s  said/board  \"your turn\" said s after the "
                "board (medians)\n");
    for (const char* language : {"ja", "en"}) {
        InstallLanguage(QString::fromLatin1(language));
        for (const bool forSpeech : {false, true}) {
            std::vector<double> board, speech, ratio, late;
            for (int g = 0; g < games; ++g) {
                for (const Stretch& s : Play(2026 + g, forSpeech)) {
                    board.push_back(s.board);
                    speech.push_back(s.speech);
                    ratio.push_back(s.speech / s.board);
                    late.push_back(s.late);
                }
            }
            std::printf("%-8s %-12s %9zu  %7.1f  %12.1f  %10.2f  %8.1f\n", language,
                        forSpeech ? "for the ear" : "sighted", board.size(), Median(board), Median(speech),
                        Median(ratio), Median(late));
        }
    }
    return 0;
}
