// Hands the words the playback tells to assistive technology: a status object that takes no room on the window,
// and for each group of steps shown together, or each answer, a notification in it that a screen reader speaks
// without the player moving focus.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace kazura {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* board);

    // The status object's accessible name: the steps shown together last.
    const QString& text() const { return text_; }

    // Tells `words` as a notification of their own; the steps shown together (not an answer) also become the
    // status object's name.
    void Tell(const QString& words, bool answer);

private:
    QString text_;
    // The latest notifications, kept alive while a screen reader may still be reading them.
    QList<QPointer<QWidget>> notices_;
};

} // namespace kazura
