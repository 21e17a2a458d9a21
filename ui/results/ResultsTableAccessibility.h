// The results windows as tables to assistive technology: rows and columns with headers, every cell named, and
// a keyboard focus that the arrow keys move from cell to cell.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QDialog;
class QLabel;

namespace kazura {

// Lets the results windows and their tables answer assistive technology; called as a window is set up,
// before anything asks for its interface.
void InstallResultsAccessibility();

class ResultsTable : public QWidget {
    Q_OBJECT

public:
    // cells[row][column]: the labels one cell shows, read together. Made last by a results window, over its
    // labels as they are filled; it takes no room and paints nothing, and holds the window's keyboard focus.
    // spokenColumns: what a screen reader says for each column header where the label's text says too little
    // (empty: the labels' texts).
    ResultsTable(QDialog& window, const QString& name, const QString& description, QList<QLabel*> columnHeaders,
                 QList<QLabel*> rowHeaders, QList<QList<QList<QLabel*>>> cells, QStringList spokenColumns = {});

    const QString name;
    const QString description;
    const QList<QLabel*> columnHeaders;
    const QList<QLabel*> rowHeaders;
    const QList<QList<QList<QLabel*>>> cells;
    const QStringList spokenColumns;

    // The spoken name of column header c.
    QString ColumnName(int column) const;

    // What a cell reads: its labels' texts; empty when they show nothing.
    QString CellText(const QList<QLabel*>& labels) const;

    // The keyboard starts on the first cell of `row` rather than of the first row.
    void StartAt(int row);

    // The cell the keyboard is on.
    int currentRow() const { return row_; }
    int currentColumn() const { return column_; }
    // The accessible child that is the cell at row, column: the column headers come first, then each row's
    // header followed by its cells.
    int ChildIndex(int row, int column) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Moves the keyboard to a cell and tells assistive technology it has the focus.
    void MoveTo(int row, int column);

    int row_ = 0;
    int column_ = 0;
};

} // namespace kazura
