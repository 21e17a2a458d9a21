// What the board tells assistive technology: a name for every place, bubble, badge and label as it shows now.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace kazura {

class BoardView;

class BoardAccessibility : public QObject {
    Q_OBJECT

public:
    // Made first thing by the board, so that every control it creates is described from the start.
    explicit BoardAccessibility(BoardView& board);

    // Tells whether the human may declare now; until set, he may not.
    void SetMayDeclare(std::function<bool()> mayDeclare);
    bool MayDeclare() const { return mayDeclare_ && mayDeclare_(); }

    // The spoken name of a control of the board as it shows now; empty when it shows nothing.
    QString NameOf(const QWidget* control) const;

    // Tells assistive tools when the number buttons have become pressable or stopped being so; asked as each
    // step is shown.
    void Refresh();

private:
    BoardView& board_;
    std::function<bool()> mayDeclare_;
    bool announcedMayDeclare_ = false;
};

} // namespace kazura
