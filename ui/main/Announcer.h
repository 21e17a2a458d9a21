// Tells assistive technology each step of the game as the board shows it, through a status object that
// takes no room on the window.
#pragma once

#include "engine/GameTables.h"

#include <QString>
#include <QWidget>

namespace kazura {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* board);

    // The status object's accessible name: the steps shown together last, one sentence each.
    const QString& text() const { return text_; }

    // The steps, in the words a screen reader speaks. opener: who declares first, 1 for the human.
    void Deal(int playerCount, int opener);
    void Declaration(int player, int number);
    void HitOrMiss(bool hit);
    void TileToTable(int player, int slot);
    void PlaceBadge(int player, int place);
    void Points(const PlayerTable& points, int playerCount);
    void HumansTurn();

signals:
    // One step's words, as soon as the step is shown.
    void announced(const QString& text);

private:
    void Announce(const QString& text);
    // Hands the steps shown together to assistive technology in one name change.
    void Flush();

    QString text_;
    QStringList pending_;
    int declaredNumber_ = 0;
};

} // namespace kazura
