// The picture sets of the main window, each picture at normal and double density.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <utility>

namespace kazura {

// One picture in its two densities, each read from the resources when first drawn.
class Picture {
public:
    Picture() = default;
    explicit Picture(QString resourceStem) : stem_(std::move(resourceStem)) {}

    // The density that suits a screen of the given device pixel ratio.
    const QPixmap& For(qreal devicePixelRatio) const;
    QSize size() const { return For(1.0).size(); }

private:
    QString stem_;
    mutable QPixmap normal_;
    mutable QPixmap doubled_; // twice the pixels, device pixel ratio 2
};

class Pictures {
public:
    // ImageList1 entries 1 to 8 (8 = the blank tile).
    const Picture& Tile(int entry) const { return tiles_[entry - 1]; }
    // ImageList2 entries 1 to 9 (8 = hit, 9 = miss).
    const Picture& Bubble(int entry) const { return bubbles_[entry - 1]; }
    // ImageList3 entries 1 to 5.
    const Picture& Badge(int entry) const { return badges_[entry - 1]; }
    // The number buttons 1 to 7.
    const Picture& Button(int number) const { return buttons_[number - 1]; }

    static const Pictures& Get();

private:
    Pictures();

    std::array<Picture, 8> tiles_;
    std::array<Picture, 9> bubbles_;
    std::array<Picture, 5> badges_;
    std::array<Picture, 7> buttons_;
};

// The window icon in every size we draw, for all windows of the program.
QIcon AppIcon();

} // namespace kazura
