// Words for each step, and the status object and notifications that carry them to a screen reader.
#include "ui/main/Announcer.h"

#include "ui/common/WindowLook.h"
#include "ui/main/BoardAccessibility.h"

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

QString Announcer::TextOf(const AnnouncedStep& step)
{
    using Kind = AnnouncedStep::Kind;
    const QString who = step.player >= 1 ? PlayerName(step.player) : QString();
    switch (step.kind) {
    case Kind::Deal: {
        const QString next = step.player == 1 ? tr("あなたの番") : tr("%1から").arg(who);
        return tr("%n人で開始。%1", nullptr, step.value).arg(next);
    }
    case Kind::Declaration:
        return tr("%1: %2").arg(who, BoardAccessibility::Reading(step.value));
    case Kind::HitOrMiss:
        return tr("%1: %2").arg(who, step.value != 0 ? tr("当たり") : tr("はずれ"));
    case Kind::TileToTable:
        // English says "Your tile" but "A's tile".
        if (step.player == 1)
            return tr("ＹＯＵ %1枚目 %2 が場へ").arg(step.slot).arg(step.value);
        return tr("%1 %2枚目 %3 が場へ").arg(who).arg(step.slot).arg(step.value);
    case Kind::Place:
        // English says "You finish" but "A finishes".
        if (step.player == 1)
            return tr("ＹＯＵ %1で上がり").arg(BoardAccessibility::Place(step.value));
        return tr("%1 %2で上がり").arg(who, BoardAccessibility::Place(step.value));
    case Kind::Points: {
        QStringList each;
        for (int p = 1; p <= step.value; ++p)
            each << tr("%1 %n点", nullptr, step.points[p]).arg(PlayerName(p));
        return tr("終了。%1").arg(each.join(tr("、")));
    }
    case Kind::YourTurn:
        return tr("あなたの番");
    }
    return {};
}

void Announcer::Announce(const AnnouncedStep& step)
{
    const QString text = TextOf(step);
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

    // A new notification for each group: its name never changes while a screen reader may still ask for it.
    auto* notice = new QWidget(this);
    notice->setObjectName(QStringLiteral("announcement"));
    notice->setAccessibleName(text_);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 0, 0);
    notice->show();
    notices_ << notice;
    while (notices_.size() > kNoticesKept) {
        if (QWidget* old = notices_.takeFirst())
            old->deleteLater();
    }
    emit notified(text_);
}

} // namespace kazura
