// The status object and the notifications that carry the words of each step to a screen reader.
#include "ui/main/Announcer.h"

#include "ui/main/StepWords.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace kazura {

namespace {

// Notifications kept alive: a screen reader reads a notification's name after it was shown.
constexpr int kNoticesKept = 32;

// The status object: a status bar whose name is the latest announcement.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    // A notification in the status object: screen readers speak one as it is shown, wherever the focus is.
    if (auto* notice = qobject_cast<QWidget*>(object); notice && qobject_cast<Announcer*>(notice->parent()))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* board) : QWidget(board)
{
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // No size and no paint: on screen it is nothing, to a screen reader a status line.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::Announce(const ShownStep& step)
{
    const QString text = StepWords::TextOf(step);
    if (text.isEmpty())
        return;
    // A declaration or a deal starts the scene that a repeat tells again.
    if (std::holds_alternative<shown::Declaration>(step) || std::holds_alternative<shown::Deal>(step))
        scene_.clear();
    Say(text);
}

void Announcer::Say(const QString& text)
{
    scene_ << text;
    // Steps shown at one go (a reveal and the next declaration) are told together once control returns to
    // the event loop, so that none replaces another before a screen reader reads it.
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &Announcer::Flush);
    pending_ << text;
    emit announced(text);
}

void Announcer::Flush()
{
    if (pending_.isEmpty())
        return;
    text_ = Pending();
    pending_.clear();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    Notify(text_);
    emit notified(text_);
}

void Announcer::Answer(const QString& text)
{
    Flush();
    Notify(text);
    emit answered(text);
}

void Announcer::Notify(const QString& text)
{
    // A new notification for each group: its name never changes while a screen reader may still ask for it.
    auto* notice = new QWidget(this);
    notice->setObjectName(QStringLiteral("announcement"));
    notice->setAccessibleName(text);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 0, 0);
    notice->show();
    notices_ << notice;
    while (notices_.size() > kNoticesKept) {
        if (QWidget* old = notices_.takeFirst())
            old->deleteLater();
    }
}

} // namespace kazura
