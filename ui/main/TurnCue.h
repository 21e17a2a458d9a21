// The turn cue the player may switch on: number buttons dimmed while a click would be ignored, and the name
// of the player who is to declare highlighted.
#pragma once

#include "ui/main/ShownStep.h"

#include <QObject>
#include <QPalette>

#include <functional>

namespace kazura {

class BoardView;
class TurnPlayback;

class TurnCue : public QObject {
    Q_OBJECT

public:
    // mayDeclare tells whether a click on a number button would now declare.
    TurnCue(BoardView& board, TurnPlayback& playback, std::function<bool()> mayDeclare, QObject* parent = nullptr);

    void setShown(bool shown);
    bool isShown() const { return shown_; }
    // The player whose name is highlighted; 0 for none.
    int highlightedPlayer() const { return highlighted_; }
    // The player whose declaration was shown last in the game on screen; 0 before the first and after the end.
    int declaringPlayer() const { return declaringPlayer_; }

    // Follows who declares as the board shows each step.
    void Show(const ShownStep& step);

    // Brings the cue up to date with what the board shows.
    void Update();

private:
    void Highlight(int player);

    BoardView& board_;
    TurnPlayback& playback_;
    std::function<bool()> mayDeclare_;
    bool shown_ = false;
    int highlighted_ = 0;
    int declaringPlayer_ = 0;
    // The highlighted label's own colours, given back when the highlight moves on.
    QPalette namePalette_;
};

} // namespace kazura
