// Words for each step, and the status object and notifications that carry them to a screen reader.
#include "ui/main/Announcer.h"

#include "ui/common/WindowLook.h"
#include "ui/main/BoardAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include <algorithm>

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

QString Announcer::Declared(const told::Declaration& declaration)
{
    return tr("%1: %2").arg(PlayerName(declaration.player), BoardAccessibility::Reading(declaration.number));
}

QString Announcer::TileToTable(int player, int slot, int number)
{
    // English says "your tile" but "A's tile".
    if (player == kHuman)
        return tr("ＹＯＵの%1枚目（%2）が場へ").arg(slot).arg(number);
    return tr("%1の%2枚目（%3）が場へ").arg(PlayerName(player)).arg(slot).arg(number);
}

QString Announcer::Outcome(const told::HitOrMiss& result)
{
    if (!result.hit)
        return tr("はずれ");
    if (result.slot == 0)
        return tr("当たり");
    return tr("当たり、%1").arg(TileToTable(result.player, result.slot, result.number));
}

QString Announcer::TextOf(const AnnouncedStep& step)
{
    if (const auto* deal = std::get_if<told::Deal>(&step)) {
        const QString next = deal->opener == kHuman ? tr("あなたの番") : tr("%1から").arg(PlayerName(deal->opener));
        const QString started = tr("%n人で開始。%1", nullptr, deal->playerCount).arg(next);
        // The deal also tells what it laid on the table, when it laid anything.
        if (std::any_of(deal->table.begin() + 1, deal->table.end(), [](int n) { return n > 0; }))
            return started + tr("。") + BoardAccessibility::TableContents(deal->table);
        return started;
    }
    if (const auto* declaration = std::get_if<told::Declaration>(&step))
        return Declared(*declaration);
    if (const auto* result = std::get_if<told::HitOrMiss>(&step))
        return tr("%1: %2").arg(PlayerName(result->player), Outcome(*result));
    if (const auto* place = std::get_if<told::Place>(&step)) {
        // English says "You finish" but "A finishes".
        if (place->player == kHuman)
            return tr("ＹＯＵが%1で上がり").arg(BoardAccessibility::Place(place->place));
        return tr("%1が%2で上がり").arg(PlayerName(place->player), BoardAccessibility::Place(place->place));
    }
    if (const auto* points = std::get_if<told::Points>(&step)) {
        QStringList each;
        for (int p = 1; p <= points->playerCount; ++p)
            each << tr("%1 %n点", nullptr, points->points[p]).arg(PlayerName(p));
        return tr("終了。%1").arg(each.join(tr("、")));
    }
    return tr("あなたの番");
}

void Announcer::Announce(const AnnouncedStep& step)
{
    // A declaration or a deal starts the scene that a repeat tells again.
    if (std::holds_alternative<told::Declaration>(step) || std::holds_alternative<told::Deal>(step))
        scene_.clear();
    Say(TextOf(step));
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
