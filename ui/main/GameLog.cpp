// Keeps the game log's lines for as long as the program runs; nothing of it is saved.
#include "ui/main/GameLog.h"

#include <QFont>

namespace kazura {

void GameLog::NewGame(int gameNumber, int gamesPerSeries)
{
    open_ = {0, 0};
    headings_.append(rowCount());
    Append(Heading(gameNumber, gamesPerSeries));
}

void GameLog::Add(const AnnouncedStep& step)
{
    if (const auto* declaration = std::get_if<told::Declaration>(&step)) {
        open_ = *declaration;
        Append(Announcer::TextOf(step));
    } else if (const auto* result = std::get_if<told::HitOrMiss>(&step); result && open_.player == result->player) {
        setData(index(rowCount() - 1), DeclarationLine(open_, *result));
        open_ = {0, 0};
    } else if (!std::holds_alternative<told::YourTurn>(step)) {
        open_ = {0, 0};
        Append(Announcer::TextOf(step));
    }
}

QString GameLog::Heading(int gameNumber, int gamesPerSeries)
{
    if (gamesPerSeries <= 1)
        return tr("第%1局").arg(gameNumber);
    return tr("第%1局（%2局中）").arg(gameNumber).arg(gamesPerSeries);
}

QString GameLog::DeclarationLine(const told::Declaration& declaration, const told::HitOrMiss& result)
{
    // An arrow: in Japanese type a dash reads as the long-vowel mark after the kana of the number.
    return tr("%1 → %2").arg(Announcer::Declared(declaration), Announcer::Outcome(result));
}

void GameLog::Append(const QString& line)
{
    const int row = rowCount();
    insertRows(row, 1);
    setData(index(row), line);
}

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
