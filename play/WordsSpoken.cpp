// The sentences of play for the ear. A screen reader at its default punctuation level names the marks that the
// written sentences use (":", ";", brackets, "、", "。"), so these are put together with spaces in Japanese and
// with commas and full stops in English, which it only pauses at; English puts a comma after a player's name, so
// that the letter "A" is said as a name, not as the article.
#include "play/Words.h"

#include <algorithm>

namespace kazura {

std::string Words::SpokenName(int player) const
{
    return player == kHuman ? translate("kazura::Spoken", "あなた") : PlayerName(player);
}

std::string Words::Told(const ShownStep& step) const
{
    return std::visit(
        Overloaded{
            [this](const shown::Deal& deal) {
                std::vector<std::string> said{translate("kazura::Spoken", "%n人で開始", nullptr, deal.playerCount)};
                if (std::any_of(deal.table.begin() + 1, deal.table.end(), [](int n) { return n > 0; }))
                    said.push_back(TableSpoken(deal.table));
                // A computer player's first declaration follows at once and names him.
                if (deal.opener == kHuman)
                    said.push_back(Told(shown::YourTurn{}));
                return Joined(said);
            },
            [this](const step::Declaration& declaration) {
                return Arg(translate("kazura::Spoken", "%1は%2"),
                           {SpokenName(declaration.player), Number(declaration.number)});
            },
            [this](const step::Hit& hit) {
                return Arg(translate("kazura::Spoken", "%1枚目が当たり"), {Number(hit.slot)});
            },
            [this](const step::Miss&) { return Bubble(false); },
            [this](const step::Place& place) {
                // English says "You finish in 2nd place" but "A, 1st place".
                if (place.player == kHuman)
                    return Arg(translate("kazura::Spoken", "あなたが%1で上がり"), {Place(place.place)});
                return Arg(translate("kazura::Spoken", "%1が%2で上がり"),
                           {PlayerName(place.player), Place(place.place)});
            },
            [this](const step::End& end) {
                std::vector<std::string> each;
                for (int p = 1; p <= end.playerCount; ++p) {
                    // The count is named apart: the catalogue's reader takes no brackets in a lookup's count.
                    const int points = end.points[p];
                    each.push_back(Arg(translate("kazura::Spoken", "%1%n点", nullptr, points), {SpokenName(p)}));
                }
                return Arg(translate("kazura::Spoken", "終了　%1"), {SpokenList(each)});
            },
            [this](const shown::YourTurn&) { return translate("kazura::Words", "あなたの番"); },
            [](const step::Reveal&) { return std::string(); },
            [](const shown::BubblesDown&) { return std::string(); },
        },
        step);
}

std::string Words::Joined(const std::vector<std::string>& sentences) const
{
    const std::string between = translate("kazura::Spoken", "　", "between sentences");
    std::string joined;
    for (const std::string& sentence : sentences)
        joined += (joined.empty() ? "" : between) + sentence;
    return joined;
}

std::string Words::SpokenList(const std::vector<std::string>& items) const
{
    const std::string between = translate("kazura::Spoken", "　", "between items");
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : between) + item;
    return joined;
}

std::string Words::TableSpoken(const NumberTable& faceUpPerNumber) const
{
    std::vector<std::string> each;
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (const int count = faceUpPerNumber[n]; count > 0)
            each.push_back(Arg(translate("kazura::Words", "%1が%n枚", nullptr, count), {Number(n)}));
    }
    return Arg(translate("kazura::Spoken", "場に　%1"),
               {each.empty() ? translate("kazura::Words", "なし") : SpokenList(each)});
}

std::string Words::HintSpoken(int number, int unseen) const
{
    return Arg(translate("kazura::Spoken", "ヒントは%1　見えていない%1が%2枚"), {Number(number), Number(unseen)});
}

std::string Words::NoHintSpoken() const { return translate("kazura::Spoken", "ヒントはありません"); }

std::string Words::HintOnYourTurnSpoken() const { return translate("kazura::Spoken", "ヒントは自分の番に使えます"); }

std::string Words::HintAfterEndSpoken() const { return translate("kazura::Spoken", "このゲームは終わりました"); }

std::string Words::NotesCellSpoken(int column, int count, bool missed) const
{
    switch (column) {
    case 0:
        return Number(count);
    case 1:
        return Arg(translate("kazura::Spoken", "全部で%1枚"), {Number(count)});
    case 2:
        return Arg(translate("kazura::Spoken", "見えている%1枚"), {Number(count)});
    case 3:
        return Arg(translate("kazura::Spoken", "見えていない%1枚"), {Number(count)});
    default:
        return missed ? translate("kazura::Spoken", "あなたははずれ") : std::string();
    }
}

} // namespace kazura
