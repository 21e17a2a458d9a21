// What the board tells assistive technology: a name for every place, bubble, badge and label as it shows now, and
// whether the number buttons take a declaration.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace kazura {

class BoardView;
class GameDriver;

class BoardAccessibility : public QObject {
    Q_OBJECT

public:
    // Made for the board before it is first shown, so that every control is described from the start.
    BoardAccessibility(BoardView& board, const GameDriver& game);

    // The human may declare now.
    bool MayDeclare() const;

    // The spoken name of a control of the board as it shows now; empty when it shows nothing.
    QString NameOf(const QWidget* control) const;

    // Tells assistive tools when the number buttons have become pressable or stopped being so; asked as each
    // step is shown and when the playback catches up.
    void Refresh();

private:
    BoardView& board_;
    const GameDriver& game_;
    bool announcedMayDeclare_ = false;
};

} // namespace kazura
