// What the board tells assistive technology: a name for every place, bubble, badge and label as it shows now, and
// whether the number buttons take a declaration.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace kazura {

struct BoardControls;
class GameDriver;

class BoardAccessibility : public QObject {
    Q_OBJECT

public:
    // Made by the board before its controls, so that every control is described from the start.
    BoardAccessibility(QWidget& board, const BoardControls& controls, const GameDriver& game);

    const BoardControls& controls() const { return controls_; }

    // The human may declare now.
    bool MayDeclare() const;

    // The spoken name of a control of the board as it shows now; empty when it shows nothing.
    QString NameOf(const QWidget* control) const;

    // Tells assistive tools when the number buttons have become pressable or stopped being so; asked as each
    // step is shown and when the playback catches up.
    void Refresh();

private:
    QWidget& board_;
    const BoardControls& controls_;
    const GameDriver& game_;
    bool announcedMayDeclare_ = false;
};

} // namespace kazura
