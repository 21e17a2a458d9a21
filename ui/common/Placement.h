// Where the program's other windows open: offset from the main window by a tenth of its outer size, or
// beside it, off the board.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSizeF>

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

// A window that stays open while the game goes on: just right of `anchor` (the main window or a window beside
// it), top edges level, where the screen has room; otherwise off the board like the others.
void PlaceRightOf(QWidget& window, const QWidget& anchor, const QWidget& main);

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
