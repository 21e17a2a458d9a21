// Tells assistive technology each step of the game as the board shows it: a status object that takes no
// room on the window, and for each group of steps shown together a notification in it that a screen
// reader speaks without the player moving focus.
#pragma once

#include "engine/GameTables.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <variant>

namespace kazura {

// The steps of play as they are told, to a screen reader and in the game's log, each with its own facts.
namespace told {
struct Deal {
    int playerCount;
    int opener;          // who declares first
    NumberTable table{}; // the tiles the deal laid face up, per number
};
struct Declaration {
    int player;
    int number;
};
// On a hit, the tile that goes to the table with it: its slot (0 when none is told) and number.
struct HitOrMiss {
    int player;
    bool hit;
    int slot = 0;
    int number = 0;
};
struct Place {
    int player;
    int place;
};
struct Points {
    PlayerTable points;
    int playerCount;
};
struct YourTurn {};
} // namespace told

using AnnouncedStep =
    std::variant<told::Deal, told::Declaration, told::HitOrMiss, told::Place, told::Points, told::YourTurn>;

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* board);

    // The words of one step in the window's language, as a screen reader speaks them.
    static QString TextOf(const AnnouncedStep& step);
    // The phrases the steps are told in, shared with the game log: "Ｄ: ろく".
    static QString Declared(const told::Declaration& declaration);
    // "当たり、Ｄの3枚目（7）が場へ" or "はずれ", without the player.
    static QString Outcome(const told::HitOrMiss& result);
    // "Ｄの3枚目（7）が場へ".
    static QString TileToTable(int player, int slot, int number);

    // The status object's accessible name: the steps shown together last, one sentence each.
    const QString& text() const { return text_; }

    // Tells a step as it is shown.
    void Announce(const AnnouncedStep& step);
    // Tells words that are no step of play of their own (a hint, what the deal laid on the table) the same way,
    // with the steps shown together.
    void Say(const QString& text);
    // The steps told since the last notification, as the next one will carry them.
    QString Pending() const { return pending_.join(tr("。")); }
    // The last declaration as told from its start (or the deal), with what followed it; empty before any.
    QString LastScene() const { return scene_.join(tr("。")); }
    // Tells the answer to a player's question at once, as a notification of its own, after any steps pending.
    void Answer(const QString& text);

signals:
    // One step's words, as soon as the step is shown.
    void announced(const QString& text);
    // The steps shown together, as handed to assistive technology in one notification.
    void notified(const QString& text);
    // An answer, as handed to assistive technology.
    void answered(const QString& text);

private:
    // Hands the steps shown together to assistive technology at once.
    void Flush();
    // A new notification that a screen reader speaks as it appears.
    void Notify(const QString& text);

    QString text_;
    QStringList pending_;
    QStringList scene_;
    // The latest notifications, kept alive while a screen reader may still be reading them.
    QList<QPointer<QWidget>> notices_;
};

} // namespace kazura
