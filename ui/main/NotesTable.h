// The deduction notes as a table, one row per number, filled from the steps as the board shows them.
#pragma once

#include "players/DeductionNotes.h"
#include "ui/main/ShownStep.h"

#include <QAbstractTableModel>

namespace kazura {

class NotesTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NumberColumn, InAllColumn, SeenColumn, UnseenColumn, MissedColumn, kColumns };

    explicit NotesTable(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    const DeductionNotes& notes() const { return notes_; }

    // Below the table: his hidden tiles and the numbers they can still be.
    QString Summary() const;
    // The hint for the position shown, or why there is none.
    QString HintText() const;
    // The hint's words for `number` with `unseen` tiles of it still unseen.
    static QString Hint(int number, int unseen);
    // The words "3 fives still unseen" for `count` tiles of `number`.
    static QString UnseenText(int number, int count);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kHighestNumber; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A step as the board shows it: the notes count nothing ahead of the board.
    void Add(const ShownStep& step);

signals:
    // A shown step has changed the notes.
    void changed();

private:
    DeductionNotes notes_;
};

} // namespace kazura
