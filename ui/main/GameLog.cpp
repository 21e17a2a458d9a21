// Keeps the game log's lines for as long as the program runs; nothing of it is saved.
#include "ui/main/GameLog.h"

#include "ui/main/StepWords.h"

#include <QFont>

namespace kazura {

void GameLog::Add(const ShownStep& step)
{
    if (std::holds_alternative<shown::NewGame>(step)) {
        open_ = {0, 0};
        headings_.append(rowCount());
        Append(heading_());
    } else if (const auto* declaration = std::get_if<shown::Declaration>(&step)) {
        open_ = *declaration;
        Append(StepWords::TextOf(step));
    } else if (const auto* result = std::get_if<shown::HitOrMiss>(&step); result && open_.player == result->player) {
        setData(index(rowCount() - 1), DeclarationLine(open_, *result));
        open_ = {0, 0};
    } else if (const QString line = StepWords::TextOf(step);
               !line.isEmpty() && !std::holds_alternative<shown::YourTurn>(step)) {
        open_ = {0, 0};
        Append(line);
    }
}

QString GameLog::Heading(int gameNumber, int gamesPerSeries)
{
    if (gamesPerSeries <= 1)
        return tr("第%1局").arg(gameNumber);
    return tr("第%1局（%2局中）").arg(gameNumber).arg(gamesPerSeries);
}

QString GameLog::DeclarationLine(const shown::Declaration& declaration, const shown::HitOrMiss& result)
{
    // An arrow: in Japanese type a dash reads as the long-vowel mark after the kana of the number.
    return tr("%1 → %2").arg(StepWords::Declared(declaration.player, declaration.number), StepWords::Outcome(result));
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
