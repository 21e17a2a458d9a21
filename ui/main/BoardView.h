// The main window's client area: the table, the hands, the number buttons and the turn pictures.
#pragma once

#include "PictureBox.h"
#include "engine/GameTables.h"

#include <QLabel>
#include <QWidget>

#include <array>

namespace kazura {

class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent = nullptr);

    // The controls, as named in the layout tables; arrays from 0, element p − 1 for player p.
    std::array<QLabel*, 5> Label4{};
    std::array<PictureBox*, 5> Image6{};
    PictureBox* Image5 = nullptr;
    std::array<PictureBox*, 7> Image4{};
    QLabel* Label3 = nullptr;
    std::array<PictureBox*, 5> Image3{};
    std::array<QLabel*, 5> Label2{};
    QLabel* Label1 = nullptr;
    std::array<PictureBox*, 28> Image2{};
    std::array<PictureBox*, 35> Image1{};
    QWidget* Shape1 = nullptr;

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
    void numberClicked(int index);

private:
    void CreateControls();
};

} // namespace kazura
