// The cells and headers of the deduction notes.
#include "ui/side/NotesModel.h"

#include "ui/game/GameDriver.h"
#include "ui/game/QtWords.h"

namespace kazura {

NotesModel::NotesModel(const GameDriver& game, QObject* parent) : QAbstractTableModel(parent), game_(game) {}

void NotesModel::Show(const ShownStep& step)
{
    // A place, the end, the bubbles coming down and the turn change no count.
    if (!std::holds_alternative<shown::Deal>(step) && !std::holds_alternative<step::Declaration>(step) &&
        !std::holds_alternative<step::Hit>(step) && !std::holds_alternative<step::Miss>(step) &&
        !std::holds_alternative<step::Reveal>(step))
        return;
    // Every cell is computed from the board at each read, so the whole table is reported as
    // changed rather than the cells this step touched.
    emit dataChanged(index(0, 0), index(kHighestNumber - 1, Notes::kColumns - 1));
    emit changed();
}

// A fresh Notes is built from the board at each call; nothing is kept between calls.
QString NotesModel::Summary() const { return Text(Notes(game_.board()).Summary(game_.words())); }

QStringList NotesModel::LongestSummaries() const
{
    const Words& words = game_.words();
    // The not-dealt text and a summary with kMaxSlots tiles open to all seven numbers stand for
    // the longest texts the line can hold.
    return {Text(words.NotesNotDealt()), Text(words.NotesSummary(kMaxSlots, {1, 2, 3, 4, 5, 6, 7}))};
}

QStringList NotesModel::LongestHints() const
{
    const Words& words = game_.words();
    QStringList hints{Text(words.NoHint()), Text(words.HintOnYourTurn()), Text(words.HintAfterEnd())};
    // One hint per number, 1 to kHighestNumber.
    for (int number = 1; number <= kHighestNumber; ++number)
        hints << Text(words.Hint(number, number));
    return hints;
}

QString NotesModel::WidestCell(int column) const
{
    // Every column but the missed one holds a single digit, measured as "7".
    return column == Notes::MissedColumn ? Text(game_.words().MissedCell()) : QStringLiteral("7");
}

QVariant NotesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Notes notes(game_.board());
    const auto column = static_cast<Notes::Column>(index.column());
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::DisplayRole:
        // Row r shows number r + 1.
        return Text(notes.Cell(index.row() + 1, column, game_.words()));
    case Qt::AccessibleTextRole:
        // A row read whole names each column; an empty cell says nothing.
        return Text(notes.CellSpoken(index.row() + 1, column, game_.words()));
    default:
        return {};
    }
}

QVariant NotesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return Text(game_.words().NotesHeader(section));
}

} // namespace kazura
