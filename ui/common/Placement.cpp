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
#include <numeric>
#include <optional>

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

namespace {

enum class Side { Right, Below, Left, Above };
constexpr std::array<Side, 4> kSides = {Side::Right, Side::Below, Side::Left, Side::Above};
// The windows of a pair on different sides of the main window are harder to follow than two narrower ones together.
constexpr int kApartCost = 200;

// `value` brought inside [low, high], or `low` when there is no such range.
int Within(int value, int low, int high) { return high < low ? low : std::clamp(value, low, high); }

// The part of the screen on one side of the main window's frame, across the whole screen, up to the nearest window
// the player placed there.
QRect Strip(QRect screen, QRect main, Side side, const std::vector<QRect>& taken)
{
    QRect strip;
    switch (side) {
    case Side::Right:
        strip = QRect(QPoint(main.right() + 1, screen.top()), screen.bottomRight());
        break;
    case Side::Left:
        strip = QRect(screen.topLeft(), QPoint(main.left() - 1, screen.bottom()));
        break;
    case Side::Below:
        strip = QRect(QPoint(screen.left(), main.bottom() + 1), screen.bottomRight());
        break;
    case Side::Above:
        strip = QRect(screen.topLeft(), QPoint(screen.right(), main.top() - 1));
        break;
    }
    // Of the parts a placed window leaves, the largest: the part nearer the main window, or the part of the strip's
    // length above or below (left or right of) the window.
    const bool beside = side == Side::Right || side == Side::Left;
    for (const QRect& other : taken) {
        if (strip.isEmpty() || !strip.intersects(other))
            continue;
        QRect nearer = strip;
        switch (side) {
        case Side::Right:
            nearer.setRight(other.left() - 1);
            break;
        case Side::Left:
            nearer.setLeft(other.right() + 1);
            break;
        case Side::Below:
            nearer.setBottom(other.top() - 1);
            break;
        case Side::Above:
            nearer.setTop(other.bottom() + 1);
            break;
        }
        QRect before = strip;
        QRect after = strip;
        if (beside) {
            before.setBottom(other.top() - 1);
            after.setTop(other.bottom() + 1);
        } else {
            before.setRight(other.left() - 1);
            after.setLeft(other.right() + 1);
        }
        strip = std::max({nearer, before, after}, [](QRect a, QRect b) { return Area(a) < Area(b); });
    }
    return strip;
}

// Shares `room` along a line among windows that would like `wanted` and take no less than `least`: each gets what
// it wants when all fit, otherwise each gives up part of what it can spare; nothing when they cannot fit.
std::optional<std::vector<int>> Share(int room, const std::vector<int>& wanted, const std::vector<int>& least)
{
    const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
    if (total <= room)
        return wanted;
    int spare = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        spare += std::max(0, wanted[i] - least[i]);
    const int over = total - room;
    if (spare < over)
        return std::nullopt;
    std::vector<int> sizes = wanted;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int canSpare = std::max(0, wanted[i] - least[i]);
        // Rounded up: together they give up at least what is over.
        sizes[i] -= std::min(canSpare, static_cast<int>((static_cast<long long>(over) * canSpare + spare - 1) / spare));
    }
    return sizes;
}

struct Fit {
    std::vector<QRect> frames;
    int cost = 0;
};

// Lays a group of windows out in one strip beside the main window, stacked (one above the other) or in a row,
// touching the main window's frame and level with its top or left edge where the strip allows.
std::optional<Fit> FitInStrip(QRect strip, QRect main, Side side, bool stacked,
                              const std::vector<const SideWindow*>& group)
{
    if (strip.isEmpty())
        return std::nullopt;
    std::vector<QSize> sizes;
    Fit fit;
    if (stacked) {
        std::vector<int> widths, wanted, least;
        for (const SideWindow* window : group) {
            const int width = std::min(window->preferred.width(), strip.width());
            if (width < window->least.width())
                return std::nullopt;
            widths.push_back(width);
            const int height = window->heightForWidth ? window->heightForWidth(width) : -1;
            wanted.push_back(height >= 0 ? height : window->preferred.height());
            least.push_back(height >= 0 ? height : window->least.height());
        }
        const auto heights = Share(strip.height(), wanted, least);
        if (!heights)
            return std::nullopt;
        for (std::size_t i = 0; i < group.size(); ++i)
            sizes.emplace_back(widths[i], (*heights)[i]);
    } else {
        std::vector<int> wanted, least;
        for (const SideWindow* window : group) {
            wanted.push_back(window->preferred.width());
            least.push_back(window->least.width());
        }
        const auto widths = Share(strip.width(), wanted, least);
        if (!widths)
            return std::nullopt;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const SideWindow& window = *group[i];
            const int width = (*widths)[i];
            int height = window.heightForWidth ? window.heightForWidth(width)
                                               : std::min(window.preferred.height(), strip.height());
            if (height > strip.height() || (!window.heightForWidth && height < window.least.height()))
                return std::nullopt;
            sizes.emplace_back(width, height);
        }
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        fit.cost += group[i]->preferred.width() - sizes[i].width();
        if (!group[i]->heightForWidth)
            fit.cost += group[i]->preferred.height() - sizes[i].height();
    }
    // Along the line: the first window nearest the main window's top or left edge.
    int along = 0;
    for (const QSize& size : sizes)
        along += stacked ? size.height() : size.width();
    const bool beside = side == Side::Right || side == Side::Left;
    int next = 0;
    if (stacked)
        next = beside ? Within(main.top(), strip.top(), strip.bottom() + 1 - along)
                      : (side == Side::Below ? strip.top() : strip.bottom() + 1 - along);
    else
        next = beside ? (side == Side::Right ? strip.left() : strip.right() + 1 - along)
                      : Within(main.left(), strip.left(), strip.right() + 1 - along);
    for (const QSize& size : sizes) {
        QPoint corner;
        if (stacked) {
            const int x = side == Side::Right  ? strip.left()
                          : side == Side::Left ? strip.right() + 1 - size.width()
                                               : Within(main.left(), strip.left(), strip.right() + 1 - size.width());
            corner = QPoint(x, next);
            next += size.height();
        } else {
            const int y = side == Side::Below   ? strip.top()
                          : side == Side::Above ? strip.bottom() + 1 - size.height()
                                                : Within(main.top(), strip.top(), strip.bottom() + 1 - size.height());
            corner = QPoint(next, y);
            next += size.width();
        }
        fit.frames.emplace_back(corner, size);
    }
    return fit;
}

bool Clear(const std::vector<QRect>& frames, const std::vector<QRect>& taken, QRect screen)
{
    for (const QRect& frame : frames) {
        if (!screen.contains(frame))
            return false;
        for (const QRect& other : taken) {
            if (frame.intersects(other))
                return false;
        }
    }
    return true;
}

// The best layout of every window beside a main window whose frame is `main`, or none.
std::optional<Fit> BestBeside(QRect screen, QRect main, const std::vector<SideWindow>& windows,
                              const std::vector<QRect>& taken)
{
    std::optional<Fit> best;
    const auto consider = [&](std::optional<Fit> fit, int extra) {
        if (!fit || !Clear(fit->frames, taken, screen))
            return;
        fit->cost += extra;
        if (!best || fit->cost < best->cost)
            best = std::move(fit);
    };
    std::vector<const SideWindow*> all;
    for (const SideWindow& window : windows)
        all.push_back(&window);
    // Of equal layouts the first side: right, below, left, above.
    for (int rank = 0; rank < int(kSides.size()); ++rank) {
        const Side side = kSides[rank];
        for (const bool stacked : {true, false})
            consider(FitInStrip(Strip(screen, main, side, taken), main, side, stacked, all), rank);
    }
    if (windows.size() != 2)
        return best;
    for (int first = 0; first < int(kSides.size()); ++first) {
        for (int second = 0; second < int(kSides.size()); ++second) {
            if (first == second)
                continue;
            const auto one = FitInStrip(Strip(screen, main, kSides[first], taken), main, kSides[first], true, {all[0]});
            const auto two =
                FitInStrip(Strip(screen, main, kSides[second], taken), main, kSides[second], true, {all[1]});
            if (!one || !two || one->frames[0].intersects(two->frames[0]))
                continue;
            consider(Fit{{one->frames[0], two->frames[0]}, one->cost + two->cost}, kApartCost + first + second);
        }
    }
    return best;
}

// The largest empty rectangles of `area` once `obstacles` are taken out of it.
std::vector<QRect> FreeRects(QRect area, const std::vector<QRect>& obstacles)
{
    std::vector<QRect> free{area};
    for (const QRect& obstacle : obstacles) {
        std::vector<QRect> next;
        for (const QRect& f : free) {
            if (!f.intersects(obstacle)) {
                next.push_back(f);
                continue;
            }
            if (obstacle.left() > f.left())
                next.emplace_back(f.left(), f.top(), obstacle.left() - f.left(), f.height());
            if (obstacle.right() < f.right())
                next.emplace_back(obstacle.right() + 1, f.top(), f.right() - obstacle.right(), f.height());
            if (obstacle.top() > f.top())
                next.emplace_back(f.left(), f.top(), f.width(), obstacle.top() - f.top());
            if (obstacle.bottom() < f.bottom())
                next.emplace_back(f.left(), obstacle.bottom() + 1, f.width(), f.bottom() - obstacle.bottom());
        }
        free.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < next.size() && !inside; ++j)
                inside = j != i && next[j].contains(next[i]) && (next[j] != next[i] || j < i);
            if (!inside)
                free.push_back(next[i]);
        }
    }
    return free;
}

long long Covered(QRect frame, const std::vector<QRect>& busy)
{
    long long covered = 0;
    for (const QRect& part : busy)
        covered += Area(frame.intersected(part));
    return covered;
}

// Each window in turn where it covers least of what the board shows, then of the windows already placed.
std::vector<QRect> OverBoard(QRect screen, const std::vector<SideWindow>& windows, std::vector<QRect> busy)
{
    std::vector<QRect> frames;
    for (const SideWindow& window : windows) {
        QRect best;
        long long least = -1;
        for (const QRect& room : FreeRects(screen, busy)) {
            const int width = std::clamp(room.width(), std::min(window.least.width(), screen.width()),
                                         std::min(window.preferred.width(), screen.width()));
            const int wanted = window.heightForWidth ? window.heightForWidth(width) : window.preferred.height();
            const int lowest = window.heightForWidth ? wanted : window.least.height();
            const int height =
                std::clamp(room.height(), std::min(lowest, screen.height()), std::min(wanted, screen.height()));
            const QSize size(width, height);
            // At each corner of the room, kept on the screen.
            for (const QPoint& corner : {room.topLeft(), QPoint(room.right() + 1 - width, room.top()),
                                         QPoint(room.left(), room.bottom() + 1 - height),
                                         QPoint(room.right() + 1 - width, room.bottom() + 1 - height)}) {
                const QRect frame(Inside(corner, size, screen), size);
                const long long covered = Covered(frame, busy);
                if (least < 0 || covered < least || (covered == least && Area(frame) > Area(best))) {
                    least = covered;
                    best = frame;
                }
            }
        }
        frames.push_back(best);
        busy.push_back(best);
    }
    return frames;
}

} // namespace

SidePlaces PlaceBesideBoard(QRect screen, QRect mainFrame, const std::vector<SideWindow>& windows,
                            const std::vector<QRect>& taken, const std::vector<QRect>& busy)
{
    // The main window where it is, then moved toward the screen's edges, the shortest moves first.
    std::vector<QPoint> corners;
    const int xs[] = {mainFrame.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - mainFrame.width())};
    const int ys[] = {mainFrame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - mainFrame.height())};
    for (const int x : xs) {
        for (const int y : ys) {
            if (std::find(corners.begin(), corners.end(), QPoint(x, y)) == corners.end())
                corners.emplace_back(x, y);
        }
    }
    std::stable_sort(corners.begin(), corners.end(), [&](QPoint a, QPoint b) {
        return (a - mainFrame.topLeft()).manhattanLength() < (b - mainFrame.topLeft()).manhattanLength();
    });
    for (const QPoint& corner : corners) {
        const QRect main(corner, mainFrame.size());
        const bool moved = corner != mainFrame.topLeft();
        // The main window is not moved under a window the player placed.
        if (moved && std::any_of(taken.begin(), taken.end(), [&](QRect other) { return other.intersects(main); }))
            continue;
        if (const auto fit = BestBeside(screen, main, windows, taken))
            return {corner, fit->frames, false};
    }
    std::vector<QRect> shown = busy;
    shown.insert(shown.end(), taken.begin(), taken.end());
    return {mainFrame.topLeft(), OverBoard(screen, windows, shown), true};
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
