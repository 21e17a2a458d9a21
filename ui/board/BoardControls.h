// The board's controls, as named in the layout tables: what the board draws on and what assistive technology
// names.
#pragma once

#include "engine/GameTables.h"
#include "ui/common/PictureBox.h"

#include <QLabel>
#include <QWidget>

#include <array>

namespace kazura {

// Arrays from 0, element p − 1 for player p.
struct BoardControls {
    std::array<QLabel*, kMaxPlayers> pointsLabels{};
    std::array<PictureBox*, kMaxPlayers> placeBadges{};
    PictureBox* hitOrMissBubble = nullptr;
    std::array<PictureBox*, kHighestNumber> numberButtons{};
    QLabel* tableCaption = nullptr;
    std::array<PictureBox*, kMaxPlayers> declarationBubbles{};
    std::array<QLabel*, kMaxPlayers> nameLabels{};
    QLabel* titleLabel = nullptr;
    // Element TablePlaceIndex(n, k): the k-th place of the column of number n.
    std::array<PictureBox*, kTileCount> tablePlaces{};
    // Element HandPlaceIndex(p, s): slot s of player p.
    std::array<PictureBox*, kHandPlaces> handPlaces{};
    QWidget* tableArea = nullptr;
};

} // namespace kazura
