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
    // The tile showing number 1 to 7, and the tile seen from behind.
    const Picture& Tile(int number) const { return tiles_[number - 1]; }
    const Picture& BlankTile() const { return tiles_[kBlankTileEntry - 1]; }
    // The declaration bubble of number 1 to 7, and the hit and miss bubbles.
    const Picture& Bubble(int number) const { return bubbles_[number - 1]; }
    const Picture& HitBubble() const { return bubbles_[kHitBubbleEntry - 1]; }
    const Picture& MissBubble() const { return bubbles_[kMissBubbleEntry - 1]; }
    // The badge of place 1 to 5.
    const Picture& Badge(int place) const { return badges_[place - 1]; }
    // The number buttons 1 to 7.
    const Picture& Button(int number) const { return buttons_[number - 1]; }

    static const Pictures& Get();

private:
    Pictures();

    // Where the pictures past the numbers sit in their sets.
    static constexpr int kBlankTileEntry = 8;
    static constexpr int kHitBubbleEntry = 8;
    static constexpr int kMissBubbleEntry = 9;

    std::array<Picture, 8> tiles_;
    std::array<Picture, 9> bubbles_;
    std::array<Picture, 5> badges_;
    std::array<Picture, 7> buttons_;
};

// The window icon in every size we draw, for all windows of the program.
QIcon AppIcon();

} // namespace kazura
