// Plays the human's part in the main window by clicking the number buttons, as a player would.
#pragma once

#include "harness/ManualClock.h"
#include "harness/ScaledPauseTimer.h"
#include "harness/WindowParts.h"
#include "players/HumanPolicy.h"
#include "tests/support/ModalWatch.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The record file of a test's windows lives in a folder of the test's own.
inline QString TestRecordFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

// A main window made for a test, with the seams it was made with: its game and the pause timer of that game.
struct TestWindow {
    std::unique_ptr<kazura::MainWindow> window;
    kazura::GameDriver* game = nullptr;
    // One of the two: pauses on a timer scaled to a length of the test's, or a clock the test advances by hand.
    kazura::ScaledPauseTimer* pauses = nullptr;
    kazura::ManualClock* clock = nullptr;

    kazura::MainWindow* operator->() const { return window.get(); }
    kazura::MainWindow& operator*() const { return *window; }
    kazura::MainWindow* get() const { return window.get(); }
    operator kazura::MainWindow&() const { return *window; }
};

// A shown main window on a seeded game, the default pace's pause held for `pause` milliseconds and every other in
// proportion, keeping its record in `folder`.
inline TestWindow MakeWindow(std::uint64_t seed, int pause = 0, const QString& folder = TestRecordFolder())
{
    auto timer = std::make_unique<kazura::ScaledPauseTimer>(pause);
    kazura::ScaledPauseTimer* pauses = timer.get();
    auto game = std::make_unique<kazura::GameDriver>(std::make_unique<kazura::SplitMix64>(seed), std::move(timer));
    kazura::GameDriver* driver = game.get();
    auto window = std::make_unique<kazura::MainWindow>(std::move(game), folder);
    window->show();
    return {std::move(window), driver, pauses};
}

// A shown main window on a seeded game whose pauses pass only as the test lets their time pass.
inline TestWindow MakeManualWindow(std::uint64_t seed, const QString& folder = TestRecordFolder())
{
    auto manual = std::make_unique<kazura::ManualClock>();
    kazura::ManualClock* clock = manual.get();
    auto game = std::make_unique<kazura::GameDriver>(std::make_unique<kazura::SplitMix64>(seed), std::move(manual));
    kazura::GameDriver* driver = game.get();
    auto window = std::make_unique<kazura::MainWindow>(std::move(game), folder);
    window->show();
    return {std::move(window), driver, nullptr, clock};
}

// The game as it stands in the engine of a window (its board may still be catching up), and its settings.
inline const kazura::GameState& State(const kazura::MainWindow& window)
{
    return kazura::GameOf(window).session().game();
}
inline kazura::GameSettings& SettingsOf(const kazura::MainWindow& window)
{
    return kazura::GameOf(window).session().settings();
}

inline void Click(kazura::MainWindow& window, int number)
{
    QTest::mouseClick(kazura::BoardOf(window).controls().numberButtons[number - 1], Qt::LeftButton);
}

// The games of each number of players (2 to 5) that the record window shows, opened from the menu as the player
// does; -1 for a cell the window leaves blank.
inline QList<int> RecordGamesShown(kazura::MainWindow& window)
{
    QList<int> games;
    ModalCloser reader([&games](QDialog& record) {
        for (int row = 0; row < 4; ++row) {
            const auto* cell = record.findChild<QLabel*>(QStringLiteral("gamesCell%1").arg(row));
            bool ok = false;
            const int count = cell ? cell->text().trimmed().toInt(&ok) : 0;
            games << (ok ? count : -1);
        }
    });
    kazura::Choose(window, "メニュー成績表示");
    return games;
}

// Deals enough to find any opener: no side fails to open in this many fair deals but with odds below 1e-19.
constexpr int kDealTries = 200;

// Starts games until the given side opens (the human or a computer player); false, with a message, when none
// of kDealTries deals did.
[[nodiscard]] inline bool StartUntilOpener(kazura::MainWindow& window, bool humanOpens)
{
    for (int deal = 0; deal < kDealTries; ++deal) {
        kazura::StartGame(window);
        if ((State(window).openerDraw == 1) == humanOpens)
            return true;
    }
    qWarning("no deal of %d let %s open", kDealTries, humanOpens ? "the human" : "a computer player");
    return false;
}

// Waits until the display has caught up: the human may declare, or the game's end is shown.
inline bool WaitForTurn(kazura::MainWindow& window, int timeout = 10000)
{
    return QTest::qWaitFor([&] { return !kazura::GameOf(window).playback().IsRunning(); }, timeout);
}

// Starts games with `start` until the display has caught up on one where the human may declare; false, with a
// message, when the display did not catch up or none of kDealTries deals let him.
[[nodiscard]] inline bool StartUntilHumanMayDeclare(kazura::MainWindow& window, const std::function<void()>& start)
{
    for (int deal = 0; deal < kDealTries; ++deal) {
        start();
        if (!WaitForTurn(window)) {
            qWarning("the display did not catch up with the deal");
            return false;
        }
        if (kazura::MayDeclare(window))
            return true;
    }
    qWarning("no deal of %d let the human declare", kDealTries);
    return false;
}

// Plays the human's part of the game in progress until its end has been played back; false, with a message,
// when the display stops catching up, his turn never comes, or the game outlasts any real one.
[[nodiscard]] inline bool PlayToTheEnd(kazura::MainWindow& window)
{
    // A game ends within 28 hits and fewer misses than that per player; far more means it cannot end.
    constexpr int kMostDeclarations = 500;
    kazura::HumanPolicy human;
    for (int declarations = 0; !kazura::GameOverShown(window); ++declarations) {
        if (!WaitForTurn(window)) {
            qWarning("the display did not catch up after %d declarations of the human", declarations);
            return false;
        }
        if (kazura::GameOverShown(window))
            break;
        if (!kazura::MayDeclare(window) || declarations == kMostDeclarations) {
            qWarning("the game did not end: %d declarations of the human, his turn %s", declarations,
                     kazura::MayDeclare(window) ? "still comes" : "does not come");
            return false;
        }
        Click(window, human.Next(State(window)));
    }
    return true;
}

// Runs the program's event loop with `quit` called from it; the milliseconds until the program ended with
// status 0, or -1 when it did not end within three seconds.
inline qint64 TimeToQuit(kazura::MainWindow& window, const std::function<void()>& quit)
{
    QTimer::singleShot(0, &window, quit);
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(3000);
    QElapsedTimer clock;
    clock.start();
    return QApplication::exec() == 0 ? clock.elapsed() : -1;
}
