// Builds the game's windows in a fixed state: one scene of play and every secondary window with results.
#include "tools/screenshot/WindowGallery.h"

#include "engine/RandomSource.h"
#include "harness/ScaledPauseTimer.h"
#include "harness/WindowParts.h"
#include "play/Notes.h"
#include "play/Questions.h"
#include "records/RecordStatistics.h"
#include "records/SeriesScoring.h"
#include "ui/dialogs/GuideWindow.h"
#include "ui/dialogs/OperationWindow.h"
#include "ui/dialogs/RulesWindow.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/VersionWindow.h"
#include "ui/game/QtWords.h"
#include "ui/results/RecordWindow.h"
#include "ui/results/SeriesResultsWindow.h"
#include "ui/side/GameLogModel.h"
#include "ui/side/NotesModel.h"

#include <QCoreApplication>

namespace kazura {

namespace {

// A main window on the scene's seeded game, its pauses passing at once until `pauses` says otherwise.
std::unique_ptr<MainWindow> MakeWindow(const QString& recordFolder, ScaledPauseTimer** pauses = nullptr)
{
    auto timer = std::make_unique<ScaledPauseTimer>(0);
    if (pauses)
        *pauses = timer.get();
    auto window = std::make_unique<MainWindow>(
        std::make_unique<GameDriver>(std::make_unique<SplitMix64>(20090314), std::move(timer)), recordFolder);
    window->show();
    return window;
}

std::unique_ptr<MainWindow> OnHisTurn(const QString& recordFolder, ScaledPauseTimer** pauses)
{
    auto window = MakeWindow(recordFolder, pauses);
    const GameDriver& game = GameOf(*window);
    const auto settle = [&] {
        while (game.playback().IsRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    do {
        StartGame(*window);
        settle();
    } while (!game.HumanMayDeclare());
    // Two rounds of misses fill the table with the computer players' reveals.
    for (int round = 0; round < 2 && game.HumanMayDeclare(); ++round) {
        for (int n = 1; n <= 7; ++n) {
            if (game.session().game().hiddenTally[kHuman][n] == 0) {
                PressNumber(*window, n);
                settle();
                break;
            }
        }
    }
    return window;
}

} // namespace

std::unique_ptr<MainWindow> MainWindowOnHisTurn(const QString& recordFolder)
{
    return OnHisTurn(recordFolder, nullptr);
}

std::unique_ptr<MainWindow> MainWindowInPlay(const QString& recordFolder)
{
    ScaledPauseTimer* pauses = nullptr;
    auto window = OnHisTurn(recordFolder, &pauses);
    // His next declaration stays up, its bubble on screen.
    pauses->setLength(60000);
    const GameDriver& game = GameOf(*window);
    for (int n = 7; n >= 1; --n) {
        if (game.HumanMayDeclare() && game.session().game().hiddenTally[kHuman][n] > 0) {
            PressNumber(*window, n);
            break;
        }
    }
    return window;
}

std::unique_ptr<MainWindow> MainWindowAtEnd(const QString& recordFolder)
{
    auto window = MakeWindow(recordFolder);
    const GameDriver& game = GameOf(*window);
    StartGame(*window);
    // The human declares a number he holds, until the game is over and shown.
    for (int step = 0; step < 1000 && !GameOverShown(*window); ++step) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!game.HumanMayDeclare())
            continue;
        for (int n = 7; n >= 1; --n) {
            if (game.session().game().hiddenTally[kHuman][n] > 0) {
                PressNumber(*window, n);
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
        GameSettings settings;
        SettingsDialog dialog(settings, main);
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
        // The steps of the scene's game so far, as the window's own log has them.
        GameLogWindow& log = OpenLog(main);
        shown(QStringLiteral("log"), log);
    }
    {
        // The notes of the scene's game as shown, with the hint of the position.
        const GameDriver& game = GameOf(main);
        NotesModel notes(game);
        NotesWindow window(notes, main);
        window.ShowHint(Text(Notes(game.board()).HintText(game.words())));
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
        RecordWindow window(stats, 2, &main);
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
