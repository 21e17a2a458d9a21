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
    return tr("%n人で開始。%1", nullptr, playerCount).arg(next);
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
    // Only a hit reveals a tile: it bears the number just declared.
    if (player == 1)
        return tr("あなた %1枚目 %2 が場へ").arg(slot).arg(number);
    return tr("%1 %2枚目 %3 が場へ").arg(BoardAccessibility::PlayerName(player)).arg(slot).arg(number);
}

QString Announcer::PlaceBadgeWords(int player, int place)
{
    // English says "You finish" but "A finishes".
    const QString name = BoardAccessibility::PlayerName(player);
    const QString placeName = BoardAccessibility::Place(place);
    return player == 1 ? tr("%1 %2で上がり", "the human").arg(name, placeName)
                       : tr("%1 %2で上がり").arg(name, placeName);
}

QString Announcer::PointsWords(const PlayerTable& points, int playerCount)
{
    QStringList each;
    for (int p = 1; p <= playerCount; ++p)
        each << tr("%1 %n点", nullptr, points[p]).arg(BoardAccessibility::PlayerName(p));
    return tr("終了。%1").arg(each.join(tr("、")));
}

void Announcer::HumansTurn()
{
    Announce(tr("あなたの番"));
}

} // namespace kazura
