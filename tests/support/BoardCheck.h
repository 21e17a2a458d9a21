// Compares what the main window shows with the state of the game it plays, once playback is idle.
#pragma once

#include "harness/WindowParts.h"
#include "ui/common/Pictures.h"
#include "ui/game/QtWords.h"
#include "ui/main/MainWindow.h"

#include <QString>

// Returns the first difference, or an empty text when the board shows the game exactly.
inline QString BoardMismatch(kazura::MainWindow& window)
{
    using namespace kazura;
    const GameDriver& driver = GameOf(window);
    const GameState& game = driver.session().game();
    const BoardView& view = BoardOf(window);
    const BoardView::Controls& board = view.controls();
    const Pictures& pictures = Pictures::Get();
    // Comparing during playback would report the board mid-animation, so a running playback is
    // itself the mismatch.
    if (driver.playback().IsRunning())
        return QStringLiteral("playback still running");
    // The board always has five player slots whatever the player count: labels past playerCount
    // must be hidden, and no declaration bubble may remain up once idle.
    for (int i = 0; i < 5; ++i) {
        if (board.nameLabels[i]->isVisibleTo(&view) != (i < game.playerCount))
            return QStringLiteral("name label %1").arg(i);
        if (board.declarationBubbles[i]->isVisibleTo(&view))
            return QStringLiteral("declaration bubble %1 left up").arg(i);
    }
    if (board.hitOrMissBubble->isVisibleTo(&view))
        return QStringLiteral("hit or miss bubble left up");
    for (int p = 1; p <= game.playerCount; ++p) {
        for (int s = 1; s <= game.HandSize(); ++s) {
            const PictureBox* place = board.handPlaces[HandPlaceIndex(p, s)];
            // A hand place shows exactly when its slot holds a nonzero tile.
            const int tile = game.hand[p][s];
            if (place->isVisibleTo(&view) != (tile != 0))
                return QStringLiteral("hand place of player %1 slot %2").arg(p).arg(s);
            // The human's tiles always show blank; a computer's slot shows the dealt tile at
            // deck[(p - 1) * HandSize() + s], e.g. player 3 slot 2 with hand size 4 reads
            // deck[10].
            const Picture* expected =
                p == kHuman ? &pictures.BlankTile() : &pictures.Tile(game.deck[(p - 1) * game.HandSize() + s]);
            if (place->picture() != expected)
                return QStringLiteral("hand picture of player %1 slot %2").arg(p).arg(s);
        }
        // Badges and points are indexed from 0 while players count from 1; a place of 0 means no
        // badge.
        const PictureBox* badge = board.placeBadges[p - 1];
        if (badge->isVisibleTo(&view) != (game.place[p] != 0) ||
            (game.place[p] != 0 && badge->picture() != &pictures.Badge(game.place[p])))
            return QStringLiteral("badge of player %1").arg(p);
        const QLabel* points = board.pointsLabels[p - 1];
        // Points appear only once the game is over, and then must match the words' text for that
        // player's points.
        if (points->isVisibleTo(&view) != game.gameOver ||
            (game.gameOver && points->text() != Text(driver.words().PointsText(game.points[p]))))
            return QStringLiteral("points of player %1").arg(p);
    }
    // Column n has n places laid out one after another, so start sums the earlier columns: column
    // 4 starts at 1 + 2 + 3 = 6, and the seven columns fill 28 places.
    for (int n = 1, start = 0; n <= 7; start += n, ++n) {
        for (int k = 1; k <= n; ++k) {
            const PictureBox* place = board.tablePlaces[start + k - 1];
            // Only the first faceUpPerNumber[n] places of a column show, each with tile n.
            const bool shown = k <= game.faceUpPerNumber[n];
            if (place->isVisibleTo(&view) != shown || (shown && place->picture() != &pictures.Tile(n)))
                return QStringLiteral("table place %1 of column %2").arg(k).arg(n);
        }
    }
    return {};
}
