// Where the program's other windows open: offset from the main window by a tenth of its outer size, or
// beside it, off the board.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSizeF>

#include <functional>
#include <vector>

class QWidget;

namespace kazura {

// In twips: the offset is each outer dimension rounded to whole twips (half to even), divided by 10 and cut.
QPoint PlacementTwips(QPoint mainTopLeft, QSizeF mainOuterSize);

// Moves the window's outer frame to its place relative to the main window.
void PlaceBesideMain(QWidget& window, const QWidget& main);

// The top-left corner of a window frame of the given size beside the main window's frame, inside the
// screen: to the right or the left, below or above where one has room; otherwise where it covers least of
// the board (ties: the first of right, left, below, above).
QPoint PlaceOffBoard(QRect mainFrame, QRect board, QSize frameSize, QRect screen);

// Moves a window that stays open during play beside the main window, off its board, on the main window's
// screen; a window taller or wider than the screen is made to fit first.
void PlaceOffBoard(QWidget& window, const QWidget& main);

// The same for a window that takes its size only as it is shown (a message box): placed then, before it
// appears on screen, once.
void PlaceOffBoardWhenShown(QWidget& window, const QWidget& main);

// A window that stays open while the game goes on, as its frame would like to be and as small as it can be.
struct SideWindow {
    QSize preferred;
    QSize least;
    // For a window whose height follows its width (text that wraps), the frame's height for a frame width.
    std::function<int(int)> heightForWidth;
};

// Where windows that stay open during play go, and where the main window's frame goes to make room for them.
struct SidePlaces {
    QPoint mainTopLeft;
    // Each window's frame, in the order given.
    std::vector<QRect> frames;
    // No place beside the main window had room: the windows lie over the board where it shows least.
    bool overBoard = false;
};

// Lays out windows that stay open during play so that they cover none of the main window's frame, none of the
// windows the player placed (`taken`) and none of each other, inside the screen: to the right of or below the main
// window (or left, or above), the windows side by side or stacked, at their preferred size where there is room and
// narrower or shorter, down to their least size, where there is not. When no side has room, the main window moves
// toward the edges of the screen, as little as makes room. When even that leaves none, they lie over the board
// (`busy`: what the board shows, tiles, names, bubbles, badges and buttons, on screen) where they cover least of it.
SidePlaces PlaceBesideBoard(QRect screen, QRect mainFrame, const std::vector<SideWindow>& windows,
                            const std::vector<QRect>& taken = {}, const std::vector<QRect>& busy = {});

// A screen: all of it, and the part of it that windows may take (without panels).
struct ScreenArea {
    QRect whole;
    QRect available;
};

// True when a window whose client area is `geometry` would be on a screen (its centre on it) and no larger than
// that screen's room for windows: a place read from a file is taken back only then.
bool FitsAScreen(const QRect& geometry, const QList<ScreenArea>& screens);
// The same on the screens connected now.
bool FitsAScreen(const QRect& geometry);

} // namespace kazura
