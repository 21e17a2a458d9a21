// Words for each step and the accessible status object that carries them to a screen reader.
#include "ui/main/Announcer.h"

#include "ui/main/BoardAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace kazura {

namespace {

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

void Announcer::Announce(const QString& text)
{
    // Steps shown at one go (a reveal and the next declaration) would replace each other's name before a
    // screen reader reads it, so they are told together once control returns to the event loop.
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &Announcer::Flush);
    pending_ << text;
    emit announced(text);
}

void Announcer::Flush()
{
    if (pending_.isEmpty())
        return;
    text_ = pending_.join(tr("。"));
    pending_.clear();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString Announcer::DealWords(int playerCount, int opener)
{
    const QString next = opener == 1 ? tr("あなたの番") : tr("%1から").arg(BoardAccessibility::PlayerName(opener));
    return tr("%1人で開始。%2").arg(playerCount).arg(next);
}

QString Announcer::DeclarationWords(int player, int number)
{
    return tr("%1: %2").arg(BoardAccessibility::PlayerName(player), BoardAccessibility::Reading(number));
}

QString Announcer::HitOrMissWords(bool hit)
{
    return hit ? tr("当たり") : tr("はずれ");
}

QString Announcer::TileToTableWords(int player, int slot, int number)
{
    return tr("%1 が場へ").arg(BoardAccessibility::TileName(player, slot, number));
}

QString Announcer::PlaceBadgeWords(int player, int place)
{
    return tr("%1 %2位で上がり").arg(BoardAccessibility::PlayerName(player)).arg(place);
}

QString Announcer::PointsWords(const PlayerTable& points, int playerCount)
{
    QStringList each;
    for (int p = 1; p <= playerCount; ++p)
        each << tr("%1 %2点").arg(BoardAccessibility::PlayerName(p)).arg(points[p]);
    return tr("終了。%1").arg(each.join(tr("、")));
}

void Announcer::HumansTurn()
{
    Announce(tr("あなたの番"));
}

} // namespace kazura
