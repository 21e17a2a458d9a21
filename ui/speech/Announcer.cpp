// The status object and the notifications that carry the words of each step to a screen reader.
#include "ui/speech/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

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
    setObjectName(QStringLiteral("Announcer"));
    // No size and no paint: on screen it is nothing, to a screen reader a status line.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::Tell(const QString& words, bool answer)
{
    if (!answer) {
        text_ = words;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    // A new notification for each group: its name never changes while a screen reader may still ask for it.
    auto* notice = new QWidget(this);
    notice->setObjectName(QStringLiteral("announcement"));
    notice->setAccessibleName(words);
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
