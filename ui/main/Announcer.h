// Tells assistive technology each step of the game as the board shows it: a status object that takes no
// room on the window, and for each group of steps shown together a notification in it that a screen
// reader speaks without the player moving focus.
#pragma once

#include "ui/main/ShownStep.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace kazura {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* board);

    // The status object's accessible name: the steps shown together last, one sentence each.
    const QString& text() const { return text_; }

    // Tells a step as it is shown, if it is one that is told.
    void Announce(const ShownStep& step);
    // Tells words that are no step of play of their own (a hint) the same way,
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
