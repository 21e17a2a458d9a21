// The main window's client area: the table, the hands, the number buttons and the turn pictures, drawn from the
// board as the playback shows it, with the turn cue the player may switch on.
#pragma once

#include "engine/GameTables.h"
#include "play/Shown.h"
#include "ui/common/PictureBox.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <array>

namespace kazura {

class GameDriver;

class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(const GameDriver& game, QWidget* parent = nullptr);

    // The controls, as named in the layout tables; arrays from 0, element p − 1 for player p.
    struct Controls {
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
    // For the accessibility of the board, which names each control by what it shows.
    const Controls& controls() const { return c_; }

    // Shows one step of play as the playback reaches it.
    void Show(const ShownStep& step);
    // The turn cue: number buttons dimmed while a click would be ignored, and the name of the player who is to
    // declare highlighted; brought up to date with the board as it is now.
    void setTurnCueShown(bool shown);
    bool turnCueShown() const { return cueShown_; }
    void UpdateTurnCue();

signals:
    // A number button was clicked: number 1 to 7.
    void numberClicked(int number);

private:
    void CreateControls();
    void ClearBoard();
    void ShowPlayerNames(int playerCount);
    void ShowHands(const HumanHandView& hands, int playerCount, int handSize);
    void ShowFaceUpTiles(const NumberTable& faceUpPerNumber);
    void ShowDeclarationBubble(int player, int number);
    void ShowHitOrMissBubble(bool hit);
    void HideBubbles();
    void ShowPoints(const PlayerTable& points, int playerCount);
    void Highlight(int player);

    const GameDriver& game_;
    Controls c_;
    bool cueShown_ = false;
    int highlighted_ = 0;
    // The highlighted label's own colours, given back when the highlight moves on.
    QPalette namePalette_;
};

} // namespace kazura
