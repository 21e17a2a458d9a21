// Where the program's other windows open: offset from the main window by a tenth of its outer size.
#pragma once

#include <QPoint>
#include <QSizeF>

class QWidget;

namespace kazura {

// In twips: the offset is each outer dimension rounded to whole twips (half to even), divided by 10 and cut.
QPoint PlacementTwips(QPoint mainTopLeft, QSizeF mainOuterSize);

// Moves the window's outer frame to its place relative to the main window.
void PlaceBesideMain(QWidget& window, const QWidget& main);

// A window that stays open while the game goes on: just right of `anchor` (the main window or a window beside
// it), top edges level, where the screen has room; otherwise where the other windows open.
void PlaceRightOf(QWidget& window, const QWidget& anchor, const QWidget& main);

} // namespace kazura
