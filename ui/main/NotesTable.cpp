// The words and cells of the deduction notes.
#include "ui/main/NotesTable.h"

#include "ui/main/StepWords.h"

#include <QCoreApplication>

namespace kazura {

namespace {

// "3 fives still unseen": the plural differs by number in English.
const char* const kUnseen[kHighestNumber + 1] = {nullptr,
                                                 QT_TRANSLATE_N_NOOP("kazura::NotesTable", "見えていない 1 が %n 枚"),
                                                 QT_TRANSLATE_N_NOOP("kazura::NotesTable", "見えていない 2 が %n 枚"),
                                                 QT_TRANSLATE_N_NOOP("kazura::NotesTable", "見えていない 3 が %n 枚"),
                                                 QT_TRANSLATE_N_NOOP("kazura::NotesTable", "見えていない 4 が %n 枚"),
                                                 QT_TRANSLATE_N_NOOP("kazura::NotesTable", "見えていない 5 が %n 枚"),
                                                 QT_TRANSLATE_N_NOOP("kazura::NotesTable", "見えていない 6 が %n 枚"),
                                                 QT_TRANSLATE_N_NOOP("kazura::NotesTable", "見えていない 7 が %n 枚")};

} // namespace

// Passes each kind of shown step to the matching call on the notes; any other kind returns before
// the signals, so a step the notes do not take leaves the views untouched.
void NotesTable::Add(const ShownStep& step)
{
    if (std::holds_alternative<shown::NewGame>(step))
        notes_.OnBoardCleared();
    else if (const auto* hands = std::get_if<shown::Hands>(&step))
        notes_.OnHands(hands->hand.Table(), hands->playerCount, hands->handSize);
    else if (const auto* deal = std::get_if<shown::Deal>(&step))
        notes_.OnFaceUpTiles(deal->table);
    else if (const auto* table = std::get_if<shown::Table>(&step))
        notes_.OnFaceUpTiles(table->table);
    else if (const auto* declaration = std::get_if<shown::Declaration>(&step))
        notes_.OnDeclaration(declaration->player, declaration->number, "");
    else if (const auto* result = std::get_if<shown::HitOrMiss>(&step))
        notes_.OnHitOrMiss(result->player, result->hit ? 1 : 0);
    else if (const auto* reveal = std::get_if<shown::Reveal>(&step))
        notes_.OnTileRevealed(reveal->player, reveal->slot);
    else
        return;
    // One step can change the counts of any number, so every cell is reported changed: rows 0 to
    // kHighestNumber - 1 and all columns.
    emit dataChanged(index(0, 0), index(kHighestNumber - 1, kColumns - 1));
    emit changed();
}

QString NotesTable::UnseenText(int number, int count)
{
    // `number` must lie from 1 to kHighestNumber, since entry 0 holds no text; `count` fills %n
    // and picks the plural form.
    return QCoreApplication::translate("kazura::NotesTable", kUnseen[number], nullptr, count);
}

QString NotesTable::Summary() const
{
    if (!notes_.dealt())
        return tr("ゲームが配られると記入します。");
    QStringList possible;
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (notes_.Possible(n))
            possible << QString::number(n);
    }
    // With no number left possible, only the count of hidden tiles is given.
    if (possible.isEmpty())
        return tr("あなたの伏せたタイル: %n 枚。", nullptr, notes_.HiddenTiles());
    // %n takes the hidden tile count and %1 the possible numbers joined by the separator, for
    // example "1、4" when only 1 and 4 remain.
    return tr("あなたの伏せたタイル: %n 枚。ありうる数: %1", nullptr, notes_.HiddenTiles())
        .arg(possible.join(tr("、")));
}

QString NotesTable::HintText() const
{
    const int number = notes_.HintNumber();
    // The notes give 0 when they have no number to hint.
    if (number == 0)
        return tr("ヒントはありません。");
    return Hint(number, notes_.Unseen(number));
}

QString NotesTable::Hint(int number, int unseen)
{
    return tr("ヒント: %1（%2）").arg(StepWords::Reading(number), UnseenText(number, unseen));
}

QVariant NotesTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // Rows count from zero and numbers from one, so row 0 is number 1 and row 6 is number 7.
    const int number = index.row() + 1;
    if (index.column() == NumberColumn)
        return number;
    // The total of a number is asked of DeductionNotes itself rather than of these notes, so it
    // shows even before a deal.
    if (index.column() == InAllColumn)
        return DeductionNotes::InAll(number);
    // Nothing is counted before a deal.
    if (!notes_.dealt())
        return QString();
    switch (index.column()) {
    case SeenColumn:
        return notes_.Seen(number);
    case UnseenColumn:
        return notes_.Unseen(number);
    // The missed column shows its word only for a number the notes mark as missed, and stays blank
    // otherwise.
    default:
        return notes_.Missed(number) ? tr("はずれ") : QString();
    }
}

QVariant NotesTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers number the rows from 1, matching the number column.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case NumberColumn:
        return tr("数");
    case InAllColumn:
        return tr("全部");
    case SeenColumn:
        return tr("見えている");
    case UnseenColumn:
        return tr("見えていない");
    default:
        return tr("宣言してはずれ");
    }
}

} // namespace kazura
