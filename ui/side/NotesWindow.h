// The deduction notes window: the table of numbers seen and unseen, what the human's tiles can be, and the
// latest hint, beside the main window while the game goes on.
#pragma once

#include <QDialog>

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

private:
    void Refresh();

    NotesModel& notes_;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* hint_ = nullptr;
};

} // namespace kazura
