// CPU time of the game while the computer players play, with real one-second pauses.
// The human's part is clicked 0.3 s after each return of the turn; usage: cpu_kazura SECONDS
#include "harness/WindowParts.h"
#include "players/HumanPolicy.h"
#include "ui/main/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Adds the process's user and system CPU time, whole seconds plus microseconds over 1e6; for
// example 1.5 s user and 0.25 s system give 1.75.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Defaults to 20 seconds without an argument; a non-numeric argument gives 0.
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const auto window = kazura::OpenMainWindow();
    kazura::MainWindow& form = *window;
    kazura::HumanPolicy human;
    int declarations = 0;

    using namespace kazura;
    // Each time the driver has caught up, waits 300 ms and then either declares the policy's next
    // number or, when the game is over or no declaration is allowed, starts a new game.
    QObject::connect(&GameOf(form), &GameDriver::caughtUp, &form, [&] {
        QTimer::singleShot(300, &form, [&] {
            if (GameOverShown(form) || !MayDeclare(form)) {
                // The policy is reset before the new game so it starts from a fresh state.
                human.Reset();
                StartGame(form);
                return;
            }
            ++declarations;
            PressNumber(form, human.Next(GameOf(form).session().game()));
        });
    });

    QElapsedTimer wall;
    double cpuAtStart = 0;
    // Measurement begins 500 ms into the event loop, with its CPU baseline taken here, so start-up
    // is not counted.
    QTimer::singleShot(500, &form, [&] {
        cpuAtStart = CpuSeconds();
        wall.start();
        StartGame(form);
    });
    // The percentage is for one core, e.g. 0.5 s of CPU over 20 s of wall time prints 2.50.
    QTimer::singleShot(500 + seconds * 1000, &form, [&] {
        const double cpu = CpuSeconds() - cpuAtStart;
        const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        std::printf("wall_s %.2f cpu_s %.3f cpu_percent %.2f human_declarations %d\n", elapsed, cpu,
                    100.0 * cpu / elapsed, declarations);
        QApplication::exit(0);
    });
    return QApplication::exec();
}
