// The deduction notes as a table, one row per number, read from the board as the playback shows it.
#pragma once

#include "play/Notes.h"
#include "play/Shown.h"

#include <QAbstractTableModel>

namespace kazura {

class GameDriver;

class NotesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit NotesModel(const GameDriver& game, QObject* parent = nullptr);

    // Below the table: his hidden tiles and the numbers they can still be.
    QString Summary() const;
    // The longest texts the line below the table and the hint can hold, for the room they need.
    QStringList LongestSummaries() const;
    QStringList LongestHints() const;
    // The widest text a cell of the column can hold.
    QString WidestCell(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kHighestNumber; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Notes::kColumns; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A step as shown: the notes follow the board, never ahead of it.
    void Show(const ShownStep& step);

signals:
    // A shown step has changed what the notes may say.
    void changed();

private:
    const GameDriver& game_;
};

} // namespace kazura
