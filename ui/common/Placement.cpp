// Placement of secondary windows relative to the main window.
#include "ui/common/Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace kazura {

namespace {

long TenthOf(double twips)
{
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<long>(std::nearbyint(twips)) / 10;
}

// The corner that keeps a frame of this size inside the screen, as near the wanted corner as it can.
QPoint Inside(QPoint wanted, QSize size, QRect screen)
{
    const int x = std::clamp(wanted.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(wanted.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

// Lets the window size itself on its show event, then places it before it is mapped; used once.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QWidget& window, const QWidget& main) : QObject(&window), main_(&main) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        window->removeEventFilter(this);
        QCoreApplication::sendEvent(window, event);
        if (main_)
            PlaceOffBoard(*window, *main_);
        deleteLater();
        return true;
    }

private:
    QPointer<const QWidget> main_;
};

long long Area(QRect rect) { return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height(); }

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

QPoint PlaceOffBoard(QRect mainFrame, QRect board, QSize frameSize, QRect screen)
{
    // Touching the main window's frame on each side, level with its top or its left edge.
    const std::array<QPoint, 4> beside = {QPoint(mainFrame.right() + 1, mainFrame.top()),
                                          QPoint(mainFrame.left() - frameSize.width(), mainFrame.top()),
                                          QPoint(mainFrame.left(), mainFrame.bottom() + 1),
                                          QPoint(mainFrame.left(), mainFrame.top() - frameSize.height())};
    for (const QPoint& corner : beside) {
        if (screen.contains(QRect(corner, frameSize)))
            return corner;
    }
    // No side has room: pushed inside the screen, each side's place covers some of the board.
    QPoint best;
    long long least = -1;
    for (const QPoint& corner : beside) {
        const QPoint inside = Inside(corner, frameSize, screen);
        const long long covered = Area(QRect(inside, frameSize).intersected(board));
        if (least < 0 || covered < least) {
            least = covered;
            best = inside;
        }
    }
    return best;
}

void PlaceOffBoard(QWidget& window, const QWidget& main)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Before it is first shown a window has no frame yet: it gets the main window's.
    const QSize decoration = main.frameGeometry().size() - main.size();
    window.resize(std::min(window.width(), available.width() - decoration.width()),
                  std::min(window.height(), available.height() - decoration.height()));
    const auto* mainWindow = qobject_cast<const QMainWindow*>(&main);
    const QWidget* board = mainWindow ? mainWindow->centralWidget() : nullptr;
    const QRect boardArea = board ? QRect(board->mapToGlobal(QPoint(0, 0)), board->size())
                                  : QRect(main.mapToGlobal(QPoint(0, 0)), main.size());
    window.move(PlaceOffBoard(main.frameGeometry(), boardArea, window.size() + decoration, available));
}

void PlaceOffBoardWhenShown(QWidget& window, const QWidget& main)
{
    window.installEventFilter(new PlaceOnShow(window, main));
}

void PlaceRightOf(QWidget& window, const QWidget& anchor, const QWidget& main)
{
    const QRect frame = anchor.frameGeometry();
    const QScreen* screen = anchor.screen();
    const int decoration = frame.width() - anchor.width();
    if (screen && frame.right() + window.width() + decoration < screen->availableGeometry().right())
        window.move(frame.right() + 1, frame.top());
    else
        PlaceOffBoard(window, main);
}

bool FitsAScreen(const QRect& geometry, const QList<ScreenArea>& screens)
{
    if (!geometry.isValid())
        return false;
    for (const ScreenArea& screen : screens) {
        if (screen.whole.contains(geometry.center()))
            return geometry.width() <= screen.available.width() && geometry.height() <= screen.available.height();
    }
    return false;
}

bool FitsAScreen(const QRect& geometry)
{
    QList<ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->availableGeometry()});
    return FitsAScreen(geometry, screens);
}

} // namespace kazura
