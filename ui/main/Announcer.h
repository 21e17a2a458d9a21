// Tells assistive technology each step of the game as the board shows it: a status object that takes no
// room on the window, and for each group of steps shown together a notification in it that a screen
// reader speaks without the player moving focus.
#pragma once

#include "engine/GameTables.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace kazura {

// One step of play as it is told, to a screen reader and in the game's log.
struct AnnouncedStep {
    enum class Kind { Deal, Declaration, HitOrMiss, TileToTable, Place, Points, YourTurn };
    Kind kind = Kind::YourTurn;
    // Who acts; for the deal, who declares first (1 for the human).
    int player = 0;
    // Deal and Points: the players in the game; Declaration and TileToTable: the number;
    // HitOrMiss: 1 for a hit, 0 for a miss; Place: the place.
    int value = 0;
    // TileToTable: the slot the tile leaves.
    int slot = 0;
    // Points: every player's points.
    PlayerTable points{};
};

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* board);

    // The words of one step in the window's language, as a screen reader speaks them.
    static QString TextOf(const AnnouncedStep& step);

    // The status object's accessible name: the steps shown together last, one sentence each.
    const QString& text() const { return text_; }

    // Tells a step as it is shown.
    void Announce(const AnnouncedStep& step);
    // The steps told since the last notification, as the next one will carry them.
    QString Pending() const { return pending_.join(tr("。")); }

signals:
    // One step's words, as soon as the step is shown.
    void announced(const QString& text);
    // The steps shown together, as handed to assistive technology in one notification.
    void notified(const QString& text);

private:
    // Hands the steps shown together to assistive technology at once.
    void Flush();

    QString text_;
    QStringList pending_;
    // The latest notifications, kept alive while a screen reader may still be reading them.
    QList<QPointer<QWidget>> notices_;
};

} // namespace kazura
