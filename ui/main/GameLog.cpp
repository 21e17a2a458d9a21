// Keeps the game log's lines for as long as the program runs; nothing of it is saved.
#include "ui/main/GameLog.h"

#include <QFont>

namespace kazura {

void GameLog::NewGame()
{
    headings_.append(rowCount());
    Add(Heading(++games_));
}

void GameLog::Add(const QString& line)
{
    const int row = rowCount();
    insertRows(row, 1);
    setData(index(row), line);
}

QString GameLog::Heading(int game) { return tr("第%1局").arg(game); }

QVariant GameLog::data(const QModelIndex& index, int role) const
{
    if (role == Qt::FontRole && IsHeading(index.row())) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return QStringListModel::data(index, role);
}

} // namespace kazura
