// Accessible table, header and cell interfaces over the labels of the record and series results windows.
#include "ui/results/ResultsTableAccessibility.h"

#include "ui/results/RecordWindow.h"
#include "ui/results/SeriesResultsWindow.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

#include <map>

namespace kazura {

namespace {

// Declared ahead because each ItemAccessible holds a reference to its table and calls back into
// it.
class TableAccessible;

// Nothing of a results table can be changed or selected.
QAccessible::State ReadOnly()
{
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

// A header or a cell of the table, made on demand and kept by the table.
class ItemAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Column headers get row −1 and row headers column −1; a cell may read several labels
    // together.
    ItemAccessible(TableAccessible& table, QAccessible::Role role, int row, int column, QList<QLabel*> labels)
        : table_(table), role_(role), row_(row), column_(column), labels_(std::move(labels))
    {
    }

    bool isValid() const override { return true; }
    // No QObject stands behind an item, so the table registers each one and finds it again by its
    // accessible id.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;
    // The global rectangle covering every label the item reads.
    QRect rect() const override
    {
        QRect area;
        for (QLabel* label : labels_)
            area |= QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
        return area;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Row headers and cells answer as table cells; a column header does not.
        if (t == QAccessible::TableCellInterface && role_ != QAccessible::ColumnHeader)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // The row headers are the table's first column, as in a web page's table: a screen reader that reads a
    // whole row starts with whose row it is.
    int columnIndex() const override { return role_ == QAccessible::RowHeader ? 0 : column_ + 1; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TableAccessible& table_;
    QAccessible::Role role_;
    int row_;
    int column_;
    QList<QLabel*> labels_;
};

// The accessible table over a ResultsTable. It makes its children lazily, and all of them reach
// the labels through its data().
class TableAccessible : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit TableAccessible(ResultsTable* table) : QAccessibleObject(table), table_(table) {}
    // Deletes every item interface it registered; items that were never asked for were never made.
    ~TableAccessible() override
    {
        for (const auto& [index, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    const ResultsTable& data() const { return *table_; }
    int Columns() const { return static_cast<int>(table_->columnHeaders.size()); }
    int Rows() const { return static_cast<int>(table_->rowHeaders.size()); }

    // Children: the column headers, then each row's header followed by its cells.
    QAccessibleInterface* Item(int index) const
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto found = items_.find(index); found != items_.end())
            return QAccessible::accessibleInterface(found->second);
        ItemAccessible* item = nullptr;
        // The cache is filled from const accessors, so the item gets a non-const reference to its
        // table.
        auto& self = const_cast<TableAccessible&>(*this);
        if (index < Columns()) {
            item = new ItemAccessible(self, QAccessible::ColumnHeader, -1, index, {table_->columnHeaders[index]});
        } else {
            const int row = (index - Columns()) / (Columns() + 1);
            const int at = (index - Columns()) % (Columns() + 1);
            if (at == 0)
                item = new ItemAccessible(self, QAccessible::RowHeader, row, -1, {table_->rowHeaders[row]});
            else
                item = new ItemAccessible(self, QAccessible::Cell, row, at - 1, table_->cells[row][at - 1]);
        }
        // The registry owns the item from here on; the map keeps only its id, for lookups and for
        // deletion in the destructor.
        items_[index] = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    // Column −1 is the row's header.
    int IndexOfCell(int row, int column) const { return table_->ChildIndex(row, column); }
    bool IsCurrent(int row, int column) const
    {
        // No cell counts as focused while the keyboard is elsewhere.
        return table_->hasFocus() && row == table_->currentRow() && column == table_->currentColumn();
    }

    // The window's interface, which ResultsFactory makes for the results windows.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(table_->parent()); }
    QAccessibleInterface* child(int index) const override { return Item(index); }
    int childCount() const override { return Columns() + Rows() * (Columns() + 1); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Finds only items that have been made already; a child never asked for answers −1.
        for (const auto& [index, id] : items_) {
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Asking for each child's rectangle makes every child that does not yet exist.
        for (int i = 0; i < childCount(); ++i) {
            if (Item(i)->rect().contains(x, y))
                return Item(i);
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return table_->name;
        if (t == QAccessible::Description)
            return table_->description;
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state = ReadOnly();
        state.focusable = true;
        return state;
    }
    QAccessibleInterface* focusChild() const override
    {
        // The cell the keyboard is on, turned into a child index through ChildIndex.
        return table_->hasFocus() ? Item(IndexOfCell(table_->currentRow(), table_->currentColumn())) : nullptr;
    }
    QRect rect() const override
    {
        QRect area;
        for (int i = 0; i < childCount(); ++i)
            area |= Item(i)->rect();
        return area;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Column 0 holds the row headers, column c + 1 the cells of header c.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Columns run from 0 to Columns() inclusive. Column 0 maps to IndexOfCell(row, −1), which
        // is the row's header.
        if (row < 0 || row >= Rows() || column < 0 || column > Columns())
            return nullptr;
        return Item(IndexOfCell(row, column - 1));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        // Column 0 is the row-header column, described by the table's description. RecordWindow
        // passes the players header's text as that description.
        if (column == 0)
            return table_->description;
        return column - 1 < Columns() ? table_->ColumnName(column - 1) : QString();
    }
    QString rowDescription(int row) const override { return table_->rowHeaders.value(row)->text().trimmed(); }
    int columnCount() const override { return Columns() + 1; }
    int rowCount() const override { return Rows(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    ResultsTable* table_;
    mutable std::map<int, QAccessible::Id> items_;
};

QAccessibleInterface* ItemAccessible::parent() const { return &table_; }

// Only cells take the keyboard, and a cell is focused only while the table has focus and is on it.
QAccessible::State ItemAccessible::state() const
{
    QAccessible::State state = ReadOnly();
    if (role_ == QAccessible::Cell) {
        state.focusable = true;
        state.focused = table_.IsCurrent(row_, column_);
    }
    return state;
}
QAccessibleInterface* ItemAccessible::table() const { return &table_; }

QString ItemAccessible::text(QAccessible::Text t) const
{
    // Only the name is given; a row header's name is its label's text.
    if (t != QAccessible::Name)
        return {};
    if (role_ == QAccessible::ColumnHeader)
        return table_.data().ColumnName(column_);
    const QString text = table_.data().CellText(labels_);
    // A cell says its column's name first: a screen reader that reads a whole row says no headers. An empty cell
    // says nothing, so a row read whole names only what it holds.
    if (role_ == QAccessible::Cell)
        return text.isEmpty() ? QString() : table_.data().ColumnName(column_) + u' ' + text;
    return text;
}

QList<QAccessibleInterface*> ItemAccessible::columnHeaderCells() const
{
    // The cell's name carries its column's, so it is not said twice; an empty cell reached on its own has its
    // header said for it.
    if (role_ != QAccessible::Cell || !table_.data().CellText(labels_).isEmpty())
        return {};
    // The column headers are the first children, so child `column_` is this cell's header.
    return {table_.child(column_)};
}

QList<QAccessibleInterface*> ItemAccessible::rowHeaderCells() const
{
    if (role_ == QAccessible::RowHeader)
        return {};
    // A row header has no row header of its own; for a cell, IndexOfCell(row_, −1) is the child
    // index of its row's header.
    return {table_.child(table_.IndexOfCell(row_, -1))};
}

// The window keeps its role; its one child is the table, which reads every label it shows.
class ResultsWindowAccessible : public QAccessibleWidget {
public:
    explicit ResultsWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    // Only a direct child is looked for. Without a table, the window answers as a plain widget
    // with its usual children.
    ResultsTable* Table() const { return widget()->findChild<ResultsTable*>(QString(), Qt::FindDirectChildrenOnly); }
    int childCount() const override { return Table() ? 1 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (ResultsTable* table = Table())
            return index == 0 ? QAccessible::queryAccessibleInterface(table) : nullptr;
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (ResultsTable* table = Table())
            return child && child->object() == table ? 0 : -1;
        return QAccessibleWidget::indexOfChild(child);
    }
};

// Qt asks this for each object; nullptr leaves every other object to Qt's own interfaces.
QAccessibleInterface* ResultsFactory(const QString&, QObject* object)
{
    if (auto* table = qobject_cast<ResultsTable*>(object))
        return new TableAccessible(table);
    if (qobject_cast<RecordWindow*>(object) || qobject_cast<SeriesResultsWindow*>(object))
        return new ResultsWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallResultsAccessibility()
{
    // Installed once the application exists: a factory installed earlier is dropped with the command line's
    // application object.
    static const bool installed = [] {
        QAccessible::installFactory(ResultsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ResultsTable::ResultsTable(QDialog& window, const QString& name, const QString& description,
                           QList<QLabel*> columnHeaders, QList<QLabel*> rowHeaders, QList<QList<QList<QLabel*>>> cells,
                           QStringList spokenColumns)
    : QWidget(&window), name(name), description(description), columnHeaders(std::move(columnHeaders)),
      rowHeaders(std::move(rowHeaders)), cells(std::move(cells)), spokenColumns(std::move(spokenColumns))
{
    // No size and no paint: the window looks as it did; the keyboard lands here when it opens.
    setGeometry(0, 0, 0, 0);
    // The mouse passes through to the labels; the widget takes the keyboard only, by Tab or
    // click-to-focus, and takes it now.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
}

// With 8 columns, row 1 and column 2 give 8 + 9 + 1 + 2 = 20. Column −1 gives 17, which is row 1's
// header.
int ResultsTable::ChildIndex(int row, int column) const
{
    const int columns = static_cast<int>(columnHeaders.size());
    return columns + row * (columns + 1) + 1 + column;
}

void ResultsTable::keyPressEvent(QKeyEvent* event)
{
    // The moves clamp at the edges and never wrap. Ctrl+Home goes to the first cell of the first
    // row, and Ctrl+End to the last cell of the last row.
    const int lastRow = static_cast<int>(rowHeaders.size()) - 1;
    const int lastColumn = static_cast<int>(columnHeaders.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Up:
        MoveTo(std::max(row_ - 1, 0), column_);
        break;
    case Qt::Key_Down:
        MoveTo(std::min(row_ + 1, lastRow), column_);
        break;
    case Qt::Key_Left:
        MoveTo(row_, std::max(column_ - 1, 0));
        break;
    case Qt::Key_Right:
        MoveTo(row_, std::min(column_ + 1, lastColumn));
        break;
    case Qt::Key_Home:
        MoveTo(event->modifiers() & Qt::ControlModifier ? 0 : row_, 0);
        break;
    case Qt::Key_End:
        MoveTo(event->modifiers() & Qt::ControlModifier ? lastRow : row_, lastColumn);
        break;
    default:
        // Escape and the rest go on to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    // Only the keys handled above are accepted, so the window never sees them.
    event->accept();
}

void ResultsTable::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // After the table's own focus event, which Qt sends once this returns: the cell has the last word.
    QTimer::singleShot(0, this, [this] { MoveTo(row_, column_); });
}

// Without rows or columns, nothing changes. The position is kept even without focus, so
// focusInEvent can announce it later.
void ResultsTable::MoveTo(int row, int column)
{
    if (rowHeaders.isEmpty() || columnHeaders.isEmpty())
        return;
    row_ = row;
    column_ = column;
    if (!hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The focus event names the cell by its child index, the same numbering that
    // TableAccessible::Item uses.
    focus.setChild(ChildIndex(row_, column_));
    QAccessible::updateAccessibility(&focus);
}

QString ResultsTable::ColumnName(int column) const
{
    // spokenColumns may cover only the first columns; the rest fall back to the header label's
    // text with its whitespace simplified.
    if (column < spokenColumns.size())
        return spokenColumns[column];
    return columnHeaders[column]->text().simplified();
}

QString ResultsTable::CellText(const QList<QLabel*>& labels) const
{
    // Labels that show nothing add nothing, so a multi-label cell never reads with stray spaces.
    QStringList texts;
    for (QLabel* label : labels) {
        const QString text = label->text().simplified();
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(u' ');
}

// Sets the position only, with no focus event; the announcement comes when the table gets focus.
void ResultsTable::StartAt(int row) { row_ = std::clamp(row, 0, static_cast<int>(rowHeaders.size()) - 1); }

} // namespace kazura
