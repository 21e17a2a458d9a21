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

    // The words of each step, as a screen reader speaks them and the game log lists them.
    // opener: who declares first, 1 for the human; number: the number on the tile, the one just declared.
    static QString DealWords(int playerCount, int opener);
    static QString DeclarationWords(int player, int number);
    static QString HitOrMissWords(bool hit);
    static QString TileToTableWords(int player, int slot, int number);
    static QString PlaceBadgeWords(int player, int place);
    static QString PointsWords(const PlayerTable& points, int playerCount);

    // Tells one step's words, as soon as the step is shown.
    void Announce(const QString& text);
    void HumansTurn();

signals:
    // One step's words, as soon as the step is shown.
    void announced(const QString& text);

private:
    // Hands the steps shown together to assistive technology in one name change.
    void Flush();

    QString text_;
    QStringList pending_;
};

} // namespace kazura
