// The main window's client area: the table, the hands, the number buttons and the turn pictures.
#pragma once

#include "engine/GameTables.h"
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
    std::array<QLabel*, 5> pointsLabels{};
    std::array<PictureBox*, 5> placeBadges{};
    PictureBox* hitOrMissBubble = nullptr;
    std::array<PictureBox*, 7> numberButtons{};
    QLabel* tableCaption = nullptr;
    std::array<PictureBox*, 5> declarationBubbles{};
    std::array<QLabel*, 5> nameLabels{};
    QLabel* titleLabel = nullptr;
    std::array<PictureBox*, 28> tablePlaces{};
    std::array<PictureBox*, 35> handPlaces{};
    QWidget* tableArea = nullptr;
    // Names what the controls show, for assistive technology.
    BoardAccessibility* accessibility = nullptr;

    // What the board shows, as the steps gave it; assistive technology names the controls by it.
    struct Shown {
        static constexpr int kFaceDown = -1;
        std::array<int, kMaxPlayers * kMaxSlots> hand{}; // the number on each hand place, kFaceDown, or 0 for none
        NumberTable faceUp{};                            // the tiles of each number on the table
        std::array<int, 5> declared{};                   // the number in each declaration bubble, 0 for none
        std::optional<bool> hit;                         // the hit or miss bubble
        std::array<int, 5> place{};                      // each player's place badge, 0 for none
        std::array<std::optional<int>, 5> points{};
    };
    const Shown& shown() const { return shown_; }

    // Shows one step of play as the playback reaches it.
    void Show(const ShownStep& step);

    // Board display.
    void ClearBoard();
    void ShowPlayerNames(int playerCount);
    void ShowHands(const HandTable& hand, int playerCount, int handSize);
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
