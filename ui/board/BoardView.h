// The main window's client area: the table, the hands, the number buttons and the turn pictures, drawn from the
// board as the playback shows it, with the turn cue the player may switch on.
#pragma once

#include "play/Shown.h"
#include "ui/board/BoardControls.h"

#include <QPalette>
#include <QWidget>

namespace kazura {

class BoardAccessibility;
class GameDriver;

class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(const GameDriver& game, QWidget* parent = nullptr);

    using Controls = BoardControls;
    // The controls, for the tools that draw the board's pictures and the tests that check them.
    const Controls& controls() const { return c_; }

    // Shows one step of play as the playback reaches it.
    void Show(const ShownStep& step);
    // The playback has caught up: the human may declare if the game goes on.
    void CatchUp();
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
    BoardAccessibility* accessibility_ = nullptr;
    bool cueShown_ = false;
    int highlighted_ = 0;
    // The highlighted label's own colours, given back when the highlight moves on.
    QPalette namePalette_;
};

} // namespace kazura
