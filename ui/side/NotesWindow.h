// The deduction notes window: the table of numbers seen and unseen, what the human's tiles can be, and the
// latest hint, beside the main window while the game goes on.
#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QTableView;

namespace kazura {

class NotesModel;

class NotesWindow : public QDialog {
    Q_OBJECT

public:
    NotesWindow(NotesModel& notes, QWidget& main);

    // Shows the hint (or why there is none) until the next step is shown.
    void ShowHint(const QString& text);

    // The client height that shows the whole table, the longest line below it and a hint, at a client width.
    int HeightForWidth(int width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refresh();
    // The table's header and rows at the table's width: the headers wrap where the window is narrow.
    int TableHeight(int tableWidth) const;
    int HeaderHeight(int tableWidth) const;
    std::vector<int> ColumnWidths(int tableWidth) const;
    // The table's font at its width, and each column's longest word in a font.
    QFont TableFont(int tableWidth) const;
    std::vector<int> WordWidths(const QFont& font) const;

    NotesModel& notes_;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* hint_ = nullptr;
};

} // namespace kazura
