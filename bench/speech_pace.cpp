// Measures, over seeded five-player games, how long a screen reader needs to say what the game tells between two
// turns of the human against how long the board takes to show it, at the sighted pace and waiting for the words.
// The speech is the speaking-time rule applied to each notification as told, spoken one after another; the
// board's time is the sum of its pauses at the default pace. Prints the medians over the stretches.
// Usage: bench-speech-pace [GAMES] (default 1), offscreen.
#include "players/HumanPolicy.h"
#include "ui/common/Language.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SpeechPace.h"
#include "ui/main/StepWords.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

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

std::vector<Stretch> Play(std::uint64_t seed, bool forSpeech)
{
    QTemporaryDir records;
    // Every pause passes at once; its length is the one the default pace asks for.
    auto timer = std::make_unique<ScaledPauseTimer>(0);
    const PauseTimer& pauses = *timer;
    MainWindow window(std::make_unique<SplitMix64>(seed), records.path(), std::move(timer));
    window.playback().setPacedForSpeech(forSpeech);
    SettingsOf(window).playerCount = 5;
    window.show();
    std::vector<Stretch> stretches;
    Stretch now;
    double boardClock = 0;  // when the current pause began, on the board
    double speechClock = 0; // when the screen reader is done with what it was given
    QObject::connect(&window.playback(), &TurnPlayback::paused, [&] {
        const double pause = pauses.Asked() / 1000.0;
        const double speaking = SpeakingTime(window.announcer().Pending()) / 1000.0;
        speechClock = std::max(speechClock, boardClock) + speaking;
        boardClock += pause;
        now.board += pause;
    });
    const auto caughtUp = [&] { return MayDeclare(window) || GameOverShown(window); };
    StartGame(window);
    HumanPolicy human;
    for (int declarations = 0; declarations < 500; ++declarations) {
        if (!QTest::qWaitFor(caughtUp, 20000))
            break;
        const double stepsSaid = speechClock;
        // "Your turn" is told as the board catches up.
        speechClock = std::max(speechClock, boardClock) + SpeakingTime(StepWords::TextOf(shown::YourTurn{})) / 1000.0;
        if (declarations > 0) {
            now.late = speechClock - boardClock;
            now.speech = stepsSaid;
            stretches.push_back(now);
        }
        if (GameOverShown(window))
            break;
        now = Stretch{};
        speechClock = boardClock = 0;
        PressNumber(window, human.Next(State(window)));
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
