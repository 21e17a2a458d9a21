// Keeps the view's rows in step with the log's lines.
#include "ui/side/GameLogModel.h"

#include "ui/game/QtWords.h"

#include <QFont>

namespace kazura {

void GameLogModel::Add(const ShownStep& step)
{
    // The count is taken before the log changes, so the new lines are rows before to the new count
    // − 1: 4 lines plus 2 gives rows 4 and 5.
    const int before = rowCount();
    switch (log_.Add(step)) {
    case GameLog::Change::Added:
        beginInsertRows({}, before, rowCount() - 1);
        endInsertRows();
        break;
    case GameLog::Change::LastChanged:
        // The step rewrote the last existing line rather than adding one.
        emit dataChanged(index(before - 1), index(before - 1));
        break;
    case GameLog::Change::None:
        break;
    }
}

QVariant GameLogModel::data(const QModelIndex& index, int role) const
{
    // An index past the log's lines gives no data.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const GameLog::Line& line = log_.lines()[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Text(line.text);
    // Only heading lines carry a font; other lines keep the view's own.
    if (role == Qt::FontRole && line.heading) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

} // namespace kazura
