// Compares what the main window shows with the state of the game it plays, once playback is idle.
#pragma once

#include "ui/common/Pictures.h"
#include "ui/main/MainWindow.h"

#include <QString>

// Returns the first difference, or an empty text when the board shows the game exactly.
inline QString BoardMismatch(kazura::MainWindow& window)
{
    using namespace kazura;
    const GameState& game = window.game();
    BoardView& board = window.board();
    const Pictures& pictures = Pictures::Get();
    if (window.playback().isRunning())
        return QStringLiteral("playback still running");
    for (int i = 0; i < 5; ++i) {
        if (board.nameLabels[i]->isVisibleTo(&board) != (i < game.playerCount))
            return QStringLiteral("name label %1").arg(i);
        if (board.declarationBubbles[i]->isVisibleTo(&board))
            return QStringLiteral("declaration bubble %1 left up").arg(i);
    }
    if (board.hitOrMissBubble->isVisibleTo(&board))
        return QStringLiteral("hit or miss bubble left up");
    for (int p = 1; p <= game.playerCount; ++p) {
        for (int s = 1; s <= game.HandSize(); ++s) {
            const PictureBox* place = board.handPlaces[HandPlaceIndex(p, s)];
            const int tile = game.hand[p][s];
            if (place->isVisibleTo(&board) != (tile != 0))
                return QStringLiteral("hand place of player %1 slot %2").arg(p).arg(s);
            const Picture* expected =
                p == kHuman ? &pictures.BlankTile() : &pictures.Tile(game.deck[(p - 1) * game.HandSize() + s]);
            if (place->picture() != expected)
                return QStringLiteral("hand picture of player %1 slot %2").arg(p).arg(s);
        }
        const PictureBox* badge = board.placeBadges[p - 1];
        if (badge->isVisibleTo(&board) != (game.place[p] != 0) ||
            (game.place[p] != 0 && badge->picture() != &pictures.Badge(game.place[p])))
            return QStringLiteral("badge of player %1").arg(p);
        const QLabel* points = board.pointsLabels[p - 1];
        if (points->isVisibleTo(&board) != game.gameOver ||
            (game.gameOver && points->text() != BoardView::PointsText(game.points[p])))
            return QStringLiteral("points of player %1").arg(p);
    }
    for (int n = 1, start = 0; n <= 7; start += n, ++n) {
        for (int k = 1; k <= n; ++k) {
            const PictureBox* place = board.tablePlaces[start + k - 1];
            const bool shown = k <= game.faceUpPerNumber[n];
            if (place->isVisibleTo(&board) != shown || (shown && place->picture() != &pictures.Tile(n)))
                return QStringLiteral("table place %1 of column %2").arg(k).arg(n);
        }
    }
    return {};
}
