// Plays the human's part in the main window by clicking the number buttons, as a player would.
#pragma once

#include "players/HumanPolicy.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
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

// A shown main window on a seeded game, with the given pause per bubble, keeping its record in `folder`.
inline std::unique_ptr<kazura::MainWindow> MakeWindow(std::uint64_t seed, int pause = 0,
                                                      const QString& folder = TestRecordFolder())
{
    auto window = std::make_unique<kazura::MainWindow>(std::make_unique<kazura::SplitMix64>(seed), folder);
    window->setPauseLength(pause);
    window->show();
    return window;
}

inline void Click(kazura::MainWindow& window, int number)
{
    QTest::mouseClick(window.board().numberButtons[number - 1], Qt::LeftButton);
}

// Starts games until the given side opens (the human or a computer player).
inline void StartUntilOpener(kazura::MainWindow& window, bool humanOpens)
{
    do
        window.StartGame();
    while ((window.game().openerDraw == 1) != humanOpens);
}

// Waits until the display has caught up: the human may declare, or the game's end is shown.
inline bool WaitForTurn(kazura::MainWindow& window, int timeout = 10000)
{
    return QTest::qWaitFor([&] { return !window.playback().isRunning(); }, timeout);
}

// Starts games with `start` until the display has caught up on one where the human may declare; false when the
// display did not catch up.
inline bool StartUntilHumanMayDeclare(kazura::MainWindow& window, const std::function<void()>& start)
{
    do {
        start();
        if (!WaitForTurn(window))
            return false;
    } while (!window.AcceptsDeclaration());
    return true;
}

// Plays the human's part of the game in progress until its end has been played back.
inline void PlayToTheEnd(kazura::MainWindow& window)
{
    kazura::HumanPolicy human;
    for (int declarations = 0; !window.GameOverShown(); ++declarations) {
        QVERIFY(WaitForTurn(window));
        if (window.GameOverShown())
            break;
        QVERIFY(window.AcceptsDeclaration());
        QVERIFY(declarations < 500);
        Click(window, human.Next(window.game()));
    }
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
