// Accessible interfaces of the board's places, bubbles, badges, labels and number buttons.
#include "ui/board/BoardAccessibility.h"

#include "play/Board.h"
#include "ui/board/BoardControls.h"
#include "ui/game/GameDriver.h"
#include "ui/game/QtWords.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace kazura {

namespace {

// The describer of the board a control lies on; nullptr for any other widget.
BoardAccessibility* DescriberOf(QObject* object, QWidget** widgetOut)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->parentWidget())
        return nullptr;
    *widgetOut = widget;
    return widget->parentWidget()->findChild<BoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
}

// A control of the board named by the board's describer.
class DescribedAccessible : public QAccessibleWidget {
public:
    DescribedAccessible(QWidget* widget, QAccessible::Role role, const BoardAccessibility& describer)
        : QAccessibleWidget(widget, role), describer_(describer)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return describer_.NameOf(widget());
        return QAccessibleWidget::text(t);
    }

protected:
    const BoardAccessibility& describer_;
};

// A picture place of the board, or a number button, named for what it shows.
class PlaceAccessible : public DescribedAccessible {
public:
    PlaceAccessible(PictureBox* box, const BoardAccessibility& describer)
        : DescribedAccessible(box, QAccessible::Graphic, describer)
    {
    }

    // Asked each time: the interface may be made before the board has listed the control.
    bool IsButton() const
    {
        const auto& buttons = describer_.controls().numberButtons;
        return std::find(buttons.begin(), buttons.end(), widget()) != buttons.end();
    }

    QAccessible::Role role() const override { return IsButton() ? QAccessible::Button : QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (IsButton())
            s.disabled = !describer_.MayDeclare();
        else if (describer_.NameOf(widget()).isEmpty())
            s.invisible = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (IsButton())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (IsButton() && action == pressAction())
            emit static_cast<PictureBox*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A label of the board: the players' names, their points, the title and the table's caption.
class LabelAccessible : public DescribedAccessible {
public:
    LabelAccessible(QLabel* label, const BoardAccessibility& describer)
        : DescribedAccessible(label, QAccessible::StaticText, describer)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = describer_.NameOf(widget());
            return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
        }
        return QAccessibleWidget::text(t);
    }
};

// The green table as a whole, named with everything on it, so that a review of the screen finds it in one place.
class TableAreaAccessible : public DescribedAccessible {
public:
    TableAreaAccessible(QWidget* area, const BoardAccessibility& describer)
        : DescribedAccessible(area, QAccessible::Graphic, describer)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = describer_.NameOf(widget()).isEmpty();
        return s;
    }
};

QAccessibleInterface* BoardControlFactory(const QString&, QObject* object)
{
    QWidget* widget = nullptr;
    BoardAccessibility* describer = DescriberOf(object, &widget);
    if (!describer)
        return nullptr;
    if (auto* box = qobject_cast<PictureBox*>(widget))
        return new PlaceAccessible(box, *describer);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return new LabelAccessible(label, *describer);
    if (widget == describer->controls().tableArea)
        return new TableAreaAccessible(widget, *describer);
    return nullptr;
}

template <typename Array> int IndexIn(const Array& array, const QWidget* control)
{
    const auto at = std::find(array.begin(), array.end(), control);
    return at == array.end() ? -1 : static_cast<int>(at - array.begin());
}

} // namespace

BoardAccessibility::BoardAccessibility(QWidget& board, const BoardControls& controls, const GameDriver& game)
    : QObject(&board), board_(board), controls_(controls), game_(game)
{
    static const bool installed = [] {
        QAccessible::installFactory(BoardControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

bool BoardAccessibility::MayDeclare() const { return game_.HumanMayDeclare(); }

QString BoardAccessibility::NameOf(const QWidget* control) const
{
    const BoardControls& c = controls_;
    if (!control || !control->isVisibleTo(&board_))
        return {};
    // Named from what the steps put on the board, not from the pictures drawn.
    const Board& shown = game_.board();
    const Words& words = game_.words();

    if (const int i = IndexIn(c.handPlaces, control); i >= 0) {
        const HandPlace place = HandPlaceAt(i);
        const int number = shown.TileAt(place.player, place.slot);
        if (number == 0)
            return {};
        return Text(words.TileName(place.player, place.slot, number == kFaceDownTile ? 0 : number));
    }
    if (control == c.tableArea)
        return shown.dealt() ? Text(words.TableContents(shown.table())) : QString();
    if (const int i = IndexIn(c.tablePlaces, control); i >= 0) {
        // The column is told once, by its front tile: the others show only a strip.
        const TablePlace place = TablePlaceAt(i);
        const int count = shown.ColumnCount(place.number);
        return count > 0 && place.k == count ? Text(words.ColumnName(place.number, count)) : QString();
    }
    if (const int i = IndexIn(c.declarationBubbles, control); i >= 0) {
        const int number = shown.Declared(i + 1);
        return number == 0 ? QString() : Text(words.Declared(i + 1, number));
    }
    if (control == c.hitOrMissBubble)
        return !shown.HitBubble() ? QString() : Text(words.Bubble(*shown.HitBubble()));
    if (const int i = IndexIn(c.placeBadges, control); i >= 0) {
        const int place = shown.Place(i + 1);
        return place == 0 ? QString() : Text(words.Badge(i + 1, place));
    }
    if (const int i = IndexIn(c.numberButtons, control); i >= 0)
        return QString::number(i + 1);
    if (const int i = IndexIn(c.nameLabels, control); i >= 0)
        return Text(words.PlayerName(i + 1));
    if (const int i = IndexIn(c.pointsLabels, control); i >= 0) {
        const std::optional<int> points = shown.Points(i + 1);
        return !points ? QString() : Text(words.PlayerPoints(i + 1, *points));
    }
    return {};
}

void BoardAccessibility::Refresh()
{
    const bool may = MayDeclare();
    if (may == announcedMayDeclare_)
        return;
    announcedMayDeclare_ = may;
    QAccessible::State changed;
    changed.disabled = true;
    for (PictureBox* button : controls_.numberButtons) {
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace kazura
