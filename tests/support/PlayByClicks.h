// Plays the human's part in the main window by clicking the number buttons, as a player would.
#pragma once

#include "tools/kazura-sim/Simulator.h"
#include "ui/main/Form1.h"

#include <QTest>

inline void Click(kazura::Form1& window, int number)
{
    QTest::mouseClick(window.board().Image4[number - 1], Qt::LeftButton);
}

// Waits until the display has caught up: the human may declare, or the game's end is shown.
inline bool WaitForTurn(kazura::Form1& window, int timeout = 10000)
{
    return QTest::qWaitFor([&] { return !window.playback().isRunning(); }, timeout);
}

// Plays the human's part of the game in progress until its end has been played back.
inline void PlayToTheEnd(kazura::Form1& window)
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
