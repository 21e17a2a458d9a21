// The player's questions about the game on screen, answered on demand like the announcements: T what is on the
// table, W whose turn it is with his hidden tiles and the places so far, R the last declaration again.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace kazura {

class Announcer;
class BoardView;
class TurnCue;

class BoardQuestions : public QObject {
    Q_OBJECT

public:
    // mayDeclare tells whether it is the human's turn now that the board has caught up.
    BoardQuestions(const BoardView& board, const TurnCue& turnCue, Announcer& announcer,
                   std::function<bool()> mayDeclare, QObject* parent = nullptr);

    // Puts the three questions in a menu before `before` (at the end for nullptr), and their keys in `window`.
    void AddTo(QWidget& window, QMenu& menu, QAction* before = nullptr);

    // The answers, from what the board shows (never ahead of it), in the window's language.
    QString TableAnswer() const;
    QString TurnAnswer() const;
    QString RepeatAnswer() const;

    void TellTable();
    void TellTurn();
    void RepeatLast();

private:
    const BoardView& board_;
    const TurnCue& turnCue_;
    Announcer& announcer_;
    std::function<bool()> mayDeclare_;
};

} // namespace kazura
