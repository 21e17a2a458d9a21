// The main window's client area: the table, the hands, the number buttons and the turn pictures.
#pragma once

#include "engine/GameTables.h"
#include "players/HumanView.h"
#include "ui/common/PictureBox.h"
#include "ui/main/BoardAccessibility.h"
#include "ui/main/ShownStep.h"

#include <QLabel>
#include <QWidget>

#include <array>
#include <optional>

namespace kazura {

class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent = nullptr);

    // The controls, as named in the layout tables; arrays from 0, element p − 1 for player p.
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
    // Names what the controls show, for assistive technology.
    BoardAccessibility* accessibility = nullptr;

    // What the board shows, as the steps gave it; assistive technology names the controls by it.
    struct Shown {
        static constexpr int kFaceDown = kFaceDownTile;
        std::array<int, kHandPlaces> hand{};     // the number on each hand place, kFaceDown, or 0 for none
        NumberTable faceUp{};                    // the tiles of each number on the table
        std::array<int, kMaxPlayers> declared{}; // the number in each declaration bubble, 0 for none
        std::optional<bool> hit;                 // the hit or miss bubble
        std::array<int, kMaxPlayers> place{};    // each player's place badge, 0 for none
        std::array<std::optional<int>, kMaxPlayers> points{};
    };
    const Shown& shown() const { return shown_; }

    // Shows one step of play as the playback reaches it.
    void Show(const ShownStep& step);

    // Board display.
    void ClearBoard();
    void ShowPlayerNames(int playerCount);
    // The hands as the human may see them.
    void ShowHands(const HumanHandView& hands, int playerCount, int handSize);
    void ShowFaceUpTiles(const NumberTable& faceUpPerNumber);
    void HideHandTile(int player, int slot);

    // Turn feedback; the pauses between showing and hiding belong to the playback.
    void ShowDeclarationBubble(int player, int number);
    void ShowHitOrMissBubble(bool hit);
    void HideBubbles();
    void ShowPlaceBadge(int player, int place);
    void ShowPoints(const PlayerTable& points, int playerCount);

    static QString PointsText(int points);

signals:
    // A number button was clicked: number 1 to 7.
    void numberClicked(int number);

private:
    void CreateControls();

    Shown shown_;
};

} // namespace kazura
