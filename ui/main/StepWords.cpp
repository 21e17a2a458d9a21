// Words each step of play, for the ear and for the game log alike.
#include "ui/main/StepWords.h"

#include "ui/common/WindowLook.h"

#include <QStringList>

#include <algorithm>

namespace kazura {

QString StepWords::TextOf(const ShownStep& step)
{
    if (const auto* deal = std::get_if<shown::Deal>(&step)) {
        // When the opener is anyone but the human, the sentence names the player who starts.
        const QString next = deal->opener == kHuman ? tr("あなたの番") : tr("%1から").arg(PlayerName(deal->opener));
        // %n takes the plural form from playerCount, e.g. 4 players with the human opening gives
        // "4人で開始。あなたの番".
        const QString started = tr("%n人で開始。%1", nullptr, deal->playerCount).arg(next);
        // The deal also tells what it laid on the table, when it laid anything.
        if (std::any_of(deal->table.begin() + 1, deal->table.end(), [](int n) { return n > 0; }))
            return started + tr("。") + TableContents(deal->table);
        // The table is indexed by number from 1, so index 0 is skipped; when every count is zero,
        // only the start is told.
        return started;
    }
    if (const auto* declaration = std::get_if<shown::Declaration>(&step))
        return Declared(declaration->player, declaration->number);
    if (const auto* result = std::get_if<shown::HitOrMiss>(&step))
        return tr("%1: %2").arg(PlayerName(result->player), Outcome(*result));
    if (const auto* place = std::get_if<shown::Place>(&step)) {
        // English says "You finish" but "A finishes".
        if (place->player == kHuman)
            return tr("ＹＯＵが%1で上がり").arg(Place(place->place));
        return tr("%1が%2で上がり").arg(PlayerName(place->player), Place(place->place));
    }
    if (const auto* points = std::get_if<shown::Points>(&step)) {
        QStringList each;
        // Points are indexed by player from 1 to playerCount, one "name N点" each, joined with "、".
        for (int p = 1; p <= points->playerCount; ++p)
            each << tr("%1 %n点", nullptr, points->points[p]).arg(PlayerName(p));
        return tr("終了。%1").arg(each.join(tr("、")));
    }
    if (std::holds_alternative<shown::YourTurn>(step))
        return tr("あなたの番");
    // NewGame, Names, Hands, Table, Reveal and End are not told and give an empty string.
    return {};
}

QString StepWords::Reading(int number)
{
    // QT_TR_NOOP only marks these for translation; tr() below translates them when called.
    static const char* const readings[7] = {QT_TR_NOOP("いち"), QT_TR_NOOP("に"), QT_TR_NOOP("さん"),
                                            QT_TR_NOOP("し"),   QT_TR_NOOP("ご"), QT_TR_NOOP("ろく"),
                                            QT_TR_NOOP("しち")};
    // number must be 1 to 7: 6 gives readings[5], "ろく".
    return tr(readings[number - 1]);
}

QString StepWords::Declared(int player, int number) { return tr("%1: %2").arg(PlayerName(player), Reading(number)); }

QString StepWords::TileToTable(int player, int slot, int number)
{
    // English says "your tile" but "A's tile".
    if (player == kHuman)
        return tr("ＹＯＵの%1枚目（%2）が場へ").arg(slot).arg(number);
    return tr("%1の%2枚目（%3）が場へ").arg(PlayerName(player)).arg(slot).arg(number);
}

QString StepWords::Outcome(const shown::HitOrMiss& result)
{
    if (!result.hit)
        return tr("はずれ");
    // Slot 0 means no tile was attached to the hit, so only "当たり" is said.
    if (result.slot == 0)
        return tr("当たり");
    return tr("当たり、%1").arg(TileToTable(result.player, result.slot, result.number));
}

QString StepWords::Bubble(bool hit)
{
    // A name of its own, which English writes with a capital.
    return hit ? tr("当たり", "bubble") : tr("はずれ", "bubble");
}

QString StepWords::TileName(int player, int slot, int number)
{
    // Number 0 stands for a face-down tile and is written "伏せ".
    const QString shown = number == 0 ? tr("伏せ") : QString::number(number);
    if (player == kHuman)
        return tr("ＹＯＵ %1枚目 %2").arg(slot).arg(shown);
    return tr("%1 %2枚目 %3").arg(PlayerName(player)).arg(slot).arg(shown);
}

// ColumnName(5, 3) gives "場 5: 3枚", with %n choosing the plural from count.
QString StepWords::ColumnName(int number, int count) { return tr("場 %1: %n枚", nullptr, count).arg(number); }

QString StepWords::TableContents(const NumberTable& faceUpPerNumber)
{
    QStringList each;
    // Numbers with no face-up tile are left out; an empty table reads "場: なし".
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (faceUpPerNumber[n] > 0)
            each << tr("%1が%n枚", nullptr, faceUpPerNumber[n]).arg(n);
    }
    return tr("場: %1").arg(each.isEmpty() ? tr("なし") : each.join(tr("、")));
}

QString StepWords::Place(int place)
{
    // Written whole, for the ordinals of English.
    static const char* const places[5] = {QT_TR_NOOP("1位"), QT_TR_NOOP("2位"), QT_TR_NOOP("3位"), QT_TR_NOOP("4位"),
                                          QT_TR_NOOP("5位")};
    // place must be 1 to 5; place 1 reads places[0].
    return tr(places[place - 1]);
}

} // namespace kazura
