// Builds the game's windows in a fixed state: one scene of play and every secondary window with results.
#include "tools/screenshot/WindowGallery.h"

#include "engine/RandomSource.h"
#include "records/RecordStatistics.h"
#include "records/SeriesScoring.h"
#include "ui/dialogs/GuideWindow.h"
#include "ui/dialogs/OperationWindow.h"
#include "ui/dialogs/RulesWindow.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/VersionWindow.h"
#include "ui/main/GameLogWindow.h"
#include "ui/main/NotesTable.h"
#include "ui/main/NotesWindow.h"
#include "ui/results/RecordWindow.h"
#include "ui/results/SeriesResultsWindow.h"

#include <QCoreApplication>

namespace kazura {

std::unique_ptr<MainWindow> MainWindowOnHisTurn(const QString& recordFolder)
{
    // The pauses pass at once.
    auto window = std::make_unique<MainWindow>(std::make_unique<SplitMix64>(20090314), recordFolder,
                                               std::make_unique<ScaledPauseTimer>(0));
    window->show();
    const auto settle = [&] {
        while (window->playback().isRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    do {
        window->StartGame();
        settle();
    } while (!window->AcceptsDeclaration());
    // Two rounds of misses fill the table with the computer players' reveals.
    for (int round = 0; round < 2 && window->AcceptsDeclaration(); ++round) {
        for (int n = 1; n <= 7; ++n) {
            if (window->game().hiddenTally[kHuman][n] == 0) {
                window->Declare(n);
                settle();
                break;
            }
        }
    }
    return window;
}

std::unique_ptr<MainWindow> MainWindowInPlay(const QString& recordFolder)
{
    auto window = MainWindowOnHisTurn(recordFolder);
    // His next declaration stays up, its bubble on screen.
    window->findChild<ScaledPauseTimer*>()->setLength(60000);
    for (int n = 7; n >= 1; --n) {
        if (window->AcceptsDeclaration() && window->game().hiddenTally[kHuman][n] > 0) {
            window->Declare(n);
            break;
        }
    }
    return window;
}

std::unique_ptr<MainWindow> MainWindowAtEnd(const QString& recordFolder)
{
    // The pauses pass at once.
    auto window = std::make_unique<MainWindow>(std::make_unique<SplitMix64>(20090314), recordFolder,
                                               std::make_unique<ScaledPauseTimer>(0));
    window->show();
    window->StartGame();
    // The human declares a number he holds, until the game is over and shown.
    for (int step = 0; step < 1000 && !window->GameOverShown(); ++step) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!window->AcceptsDeclaration())
            continue;
        for (int n = 7; n >= 1; --n) {
            if (window->game().hiddenTally[kHuman][n] > 0) {
                window->Declare(n);
                break;
            }
        }
    }
    return window;
}

void ForEachSecondaryWindow(MainWindow& main, const std::function<void(const QString&, QDialog&)>& look)
{
    const auto shown = [&](const QString& name, QDialog& dialog) {
        dialog.show();
        look(name, dialog);
        dialog.close();
    };
    {
        SettingsDialog dialog(main.settings(), main);
        shown(QStringLiteral("settings"), dialog);
    }
    {
        RulesWindow window(main);
        shown(QStringLiteral("rules"), window);
    }
    {
        OperationWindow window(main);
        shown(QStringLiteral("operation"), window);
    }
    {
        VersionWindow window(main);
        shown(QStringLiteral("version"), window);
    }
    {
        // The steps of the scene's game so far.
        GameLogWindow window(main.gameLog(), main);
        shown(QStringLiteral("log"), window);
    }
    {
        // The notes of the scene's game as shown, with the hint of the position.
        NotesWindow window(main.notes(), main);
        window.ShowHint(main.notes().HintText());
        shown(QStringLiteral("notes"), window);
    }
    {
        GuideWindow window(main);
        shown(QStringLiteral("guide"), window);
    }
    {
        RecordStatistics stats;
        const int results[][3] = {{2, 1, 23}, {2, 2, 0}, {3, 1, 41}, {3, 3, 0},   {4, 2, 12},
                                  {4, 1, 38}, {5, 5, 0}, {5, 1, 57}, {5, 2, 100}, {5, 3, 9}};
        for (const auto& game : results)
            stats.UpdateRecords(game[0], game[1], game[2]);
        RecordWindow window(stats, &main);
        shown(QStringLiteral("record"), window);
    }
    {
        // Ten games of five players: two digits of points a game, three in the totals, every place.
        SeriesScoring series;
        const int games = 10;
        for (int g = 1; g <= games; ++g) {
            PlayerTable points{}, places{};
            for (int p = 1; p <= 5; ++p) {
                places[p] = (p + 2 * g + (g > 5 ? p / 3 : 0)) % 5 + 1;
                points[p] = places[p] == 1 ? 40 + 4 * g : (5 - places[p]) * 3;
            }
            if (const int stored = series.RecordSeriesGame(5, points, places, games); stored == games) {
                SeriesResultsWindow window(series, 5, stored, &main);
                shown(QStringLiteral("series"), window);
            }
        }
    }
}

} // namespace kazura
