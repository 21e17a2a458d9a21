// Accessible interfaces of the board's places, bubbles, badges, labels and number buttons.
#include "ui/main/BoardAccessibility.h"

#include "ui/common/WindowLook.h"
#include "ui/main/BoardView.h"
#include "ui/main/StepWords.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace kazura {

namespace {

// Finds the describer of a direct child of a BoardView: the BoardAccessibility that is the board's
// own direct child. Returns null for any other object, and then widgetOut is left as it was.
BoardAccessibility* DescriberOf(QObject* object, QWidget** widgetOut)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    auto* board = qobject_cast<BoardView*>(widget->parentWidget());
    if (!board)
        return nullptr;
    *widgetOut = widget;
    return board->findChild<BoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
}

// A control of the board named by the board's describer.
class DescribedAccessible : public QAccessibleWidget {
public:
    // The describer gives the name; every other text comes from QAccessibleWidget unchanged.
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
    PlaceAccessible(PictureBox* box, BoardView& board, const BoardAccessibility& describer)
        : DescribedAccessible(box, QAccessible::Graphic, describer), board_(board)
    {
    }

    // Asked each time: the interface may be made before the board has listed the control.
    bool IsButton() const
    {
        return std::find(board_.numberButtons.begin(), board_.numberButtons.end(), widget()) !=
               board_.numberButtons.end();
    }

    QAccessible::Role role() const override { return IsButton() ? QAccessible::Button : QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        // A number button reads as disabled while the human may not declare; any other place that
        // names nothing is marked invisible, so a screen reader skips empty places.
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

    // Pressing through assistive technology emits the box's clicked signal, so it reaches whatever
    // a mouse click on the box is connected to.
    void doAction(const QString& action) override
    {
        if (IsButton() && action == pressAction())
            emit static_cast<PictureBox*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    BoardView& board_;
};

// A label of the board: the players' names, their points, the title and the table's caption.
class LabelAccessible : public DescribedAccessible {
public:
    LabelAccessible(QLabel* label, const BoardAccessibility& describer)
        : DescribedAccessible(label, QAccessible::StaticText, describer)
    {
    }

    // When the describer names nothing, the label's own text is the name: this covers the title,
    // the caption, and a points label before any points are shown.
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

    // Invisible while NameOf is empty, that is, until a game is dealt and the players' names show.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = describer_.NameOf(widget()).isEmpty();
        return s;
    }
};

// Picture boxes are tried first, then labels, then the table area. Any other child gets null, so
// Qt's default interface describes it. DescriberOf has already checked that the parent is a
// BoardView.
QAccessibleInterface* BoardControlFactory(const QString&, QObject* object)
{
    QWidget* widget = nullptr;
    BoardAccessibility* describer = DescriberOf(object, &widget);
    if (!describer)
        return nullptr;
    auto* board = static_cast<BoardView*>(widget->parentWidget());
    if (auto* box = qobject_cast<PictureBox*>(widget))
        return new PlaceAccessible(box, *board, *describer);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return new LabelAccessible(label, *describer);
    if (widget == board->tableArea)
        return new TableAreaAccessible(widget, *describer);
    return nullptr;
}

// The position of control in a fixed array of the board's controls, or -1 when it is not there.
template <typename Array> int IndexIn(const Array& array, const QWidget* control)
{
    const auto at = std::find(array.begin(), array.end(), control);
    return at == array.end() ? -1 : static_cast<int>(at - array.begin());
}

} // namespace

// The static makes the factory install once per program, however many boards are made.
BoardAccessibility::BoardAccessibility(BoardView& board) : QObject(&board), board_(board)
{
    static const bool installed = [] {
        QAccessible::installFactory(BoardControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void BoardAccessibility::SetMayDeclare(std::function<bool()> mayDeclare) { mayDeclare_ = std::move(mayDeclare); }

// A control hidden on the board names nothing.
QString BoardAccessibility::NameOf(const QWidget* control) const
{
    const BoardView& b = board_;
    if (!control || !control->isVisibleTo(&board_))
        return {};
    // Named from what the steps put on the board, not from the pictures drawn.
    const BoardView::Shown& shown = b.shown();

    // Hand places run player by player, kMaxSlots each. For example, i = kMaxSlots + 2 is player
    // 2, slot 3. A number of 0 is an empty slot; a face-down tile goes to TileName as 0.
    if (const int i = IndexIn(b.handPlaces, control); i >= 0) {
        const int number = shown.hand[i];
        if (number == 0)
            return {};
        return StepWords::TileName(i / kMaxSlots + 1, i % kMaxSlots + 1,
                                   number == BoardView::Shown::kFaceDown ? 0 : number);
    }
    if (control == b.tableArea) {
        // Named once a game is dealt: the players' names show.
        return b.nameLabels[0]->isVisibleTo(&board_) ? StepWords::TableContents(shown.faceUp) : QString();
    }
    // Table places form a triangle: column n holds n places, starting at index n(n-1)/2. The loop
    // finds the smallest n with n(n+1)/2 > i. For i = 4 it stops at n = 3, whose column starts at
    // 3. If faceUp[3] is 2, count is 2, and only index 3 + 2 - 1 = 4 gets the name, as column 3
    // with 2 tiles.
    if (const int i = IndexIn(b.tablePlaces, control); i >= 0) {
        // The column is told once, by its front tile: the others show only a strip.
        int n = 1;
        while (n * (n + 1) / 2 <= i)
            ++n;
        const int count = std::min(shown.faceUp[n], n);
        return count > 0 && i == n * (n - 1) / 2 + count - 1 ? StepWords::ColumnName(n, count) : QString();
    }
    // Bubble i belongs to player i + 1; 0 means he has declared nothing shown.
    if (const int i = IndexIn(b.declarationBubbles, control); i >= 0) {
        const int number = shown.declared[i];
        return number == 0 ? QString() : StepWords::Declared(i + 1, number);
    }
    // No hit shown means no bubble text.
    if (control == b.hitOrMissBubble)
        return !shown.hit ? QString() : StepWords::Bubble(*shown.hit);
    // A place of 0 means that player has not finished.
    if (const int i = IndexIn(b.placeBadges, control); i >= 0) {
        const int place = shown.place[i];
        return place == 0 ? QString() : tr("%1 %2").arg(PlayerName(i + 1), StepWords::Place(place));
    }
    // Buttons are named 1, 2, … by their index.
    if (const int i = IndexIn(b.numberButtons, control); i >= 0)
        return QString::number(i + 1);
    if (const int i = IndexIn(b.nameLabels, control); i >= 0)
        return PlayerName(i + 1);
    // A points label has no name until its points are shown; the shown text is trimmed of padding.
    if (const int i = IndexIn(b.pointsLabels, control); i >= 0) {
        const std::optional<int> points = shown.points[i];
        return !points ? QString() : tr("%1 %2").arg(PlayerName(i + 1), BoardView::PointsText(*points).trimmed());
    }
    return {};
}

// Sends events only when the answer has changed since the last refresh. Both start as false, so
// nothing is sent before the human first may declare. Each event flags only the disabled state of
// one number button.
void BoardAccessibility::Refresh()
{
    const bool may = MayDeclare();
    if (may == announcedMayDeclare_)
        return;
    announcedMayDeclare_ = may;
    QAccessible::State changed;
    changed.disabled = true;
    for (PictureBox* button : board_.numberButtons) {
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace kazura
