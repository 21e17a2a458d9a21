// Where every control of the main window sits, in twips (15 twips make one pixel at 96 dots per inch).
#pragma once

#include "engine/GameTables.h"

#include <QRect>

namespace kazura::layout {

constexpr int Px(int twips) { return twips / 15; }
constexpr QRect TwipRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

constexpr int kClientWidth = 15240;
constexpr int kClientHeight = 10710;

// Hand places (handPlaces): player p, slot s is element HandPlaceIndex(p, s).
constexpr int kSlotLeftsLeft[7] = {960, 2160, 3360, 4560, 5760, 6960, 8160};
constexpr int kSlotLeftsRight[7] = {8880, 10080, 11280, 12480, 13680, 13800, 13920};
constexpr int kHandTops[5] = {8760, 840, 2640, 840, 2640};
constexpr int kTileWidth = 1095;
constexpr int kTileHeight = 1575;

inline QRect HandPlace(int player, int slot)
{
    const int* lefts = player >= 4 ? kSlotLeftsRight : kSlotLeftsLeft;
    return TwipRect(lefts[slot - 1], kHandTops[player - 1], kTileWidth, kTileHeight);
}

// Table places (tablePlaces): place k of the column of number n is element TablePlaceIndex(n, k).
inline QRect TablePlace(int number, int k)
{
    return TwipRect(960 + 1200 * (number - 1), 4560 + 360 * (k - 1), kTileWidth, kTileHeight);
}

// Per player p (element p − 1): name label, bubble, badge and points label.
constexpr QPoint kNames[5] = {{0, 9360}, {120, 1440}, {120, 3240}, {8040, 1440}, {8040, 3240}};
constexpr QPoint kBubbles[5] = {{360, 8040}, {360, 120}, {360, 1920}, {8280, 120}, {8280, 1920}};
constexpr QPoint kBadges[5] = {{1680, 8880}, {1680, 960}, {1680, 2760}, {9600, 960}, {9600, 2760}};
constexpr QPoint kPoints[5] = {{3600, 9240}, {3600, 1320}, {3600, 3120}, {11520, 1320}, {11520, 3120}};

inline QRect NameLabel(int player)
{
    const QPoint at = kNames[player - 1];
    return TwipRect(at.x(), at.y(), player == kHuman ? 855 : 735, 495);
}
inline QRect Bubble(int player) { return TwipRect(kBubbles[player - 1].x(), kBubbles[player - 1].y(), 1335, 1215); }
inline QRect Badge(int player) { return TwipRect(kBadges[player - 1].x(), kBadges[player - 1].y(), 1335, 1215); }
inline QRect PointsLabel(int player) { return TwipRect(kPoints[player - 1].x(), kPoints[player - 1].y(), 1695, 615); }

inline QRect NumberButton(int index) { return TwipRect(9840 + 720 * index, 7920, 615, 735); }

constexpr QPoint kHitOrMissAt{Px(9720), Px(5640)};
constexpr QRect kTableArea = TwipRect(720, 4440, 8775, 3975);
constexpr QRect kTableCaption = TwipRect(3840, 7680, 2295, 615);
constexpr QRect kTitle = TwipRect(9840, 9000, 4935, 1095);

} // namespace kazura::layout
