// Placement of secondary windows relative to the main window.
#include "ui/common/Placement.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

namespace kazura {

namespace {

long TenthOf(double twips)
{
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<long>(std::nearbyint(twips)) / 10;
}

} // namespace

QPoint PlacementTwips(QPoint mainTopLeft, QSizeF mainOuterSize)
{
    return QPoint(mainTopLeft.x() + static_cast<int>(TenthOf(mainOuterSize.width())),
                  mainTopLeft.y() + static_cast<int>(TenthOf(mainOuterSize.height())));
}

void PlaceBesideMain(QWidget& window, const QWidget& main)
{
    const QRect frame = main.frameGeometry();
    const QPoint twips = PlacementTwips(frame.topLeft() * 15, QSizeF(frame.size()) * 15.0);
    window.move(static_cast<int>(std::lround(twips.x() / 15.0)), static_cast<int>(std::lround(twips.y() / 15.0)));
}

void PlaceRightOf(QWidget& window, const QWidget& anchor, const QWidget& main)
{
    const QRect frame = anchor.frameGeometry();
    const QScreen* screen = anchor.screen();
    const int decoration = frame.width() - anchor.width();
    if (screen && frame.right() + window.width() + decoration < screen->availableGeometry().right())
        window.move(frame.right() + 1, frame.top());
    else
        PlaceBesideMain(window, main);
}

} // namespace kazura
