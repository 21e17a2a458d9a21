// The sentences of play, each written once.
#include "play/Words.h"

#include <algorithm>
#include <cstdint>

namespace kazura {

// Any number other than 1 to 4 is named as Ｄ.
std::string Words::PlayerName(int player) const
{
    switch (player) {
    case 1:
        return translate("kazura::Players", "ＹＯＵ");
    case 2:
        return translate("kazura::Players", "Ａ");
    case 3:
        return translate("kazura::Players", "Ｂ");
    case 4:
        return translate("kazura::Players", "Ｃ");
    default:
        return translate("kazura::Players", "Ｄ");
    }
}

std::string Words::Written(const ShownStep& step) const
{
    // Each of the nine kinds of step has its case; a reveal and the bubbles coming down write
    // nothing, an empty string.
    return std::visit(
        Overloaded{
            [this](const shown::Deal& deal) {
                // The opener is named only when he is not the human, who is told it is his turn.
                const std::string next = deal.opener == kHuman
                                             ? translate("kazura::Words", "あなたの番")
                                             : Arg(translate("kazura::Words", "%1から"), {PlayerName(deal.opener)});
                // The player count goes in as n, which picks the plural and replaces %n before Arg
                // fills %1; the table check after it starts at index 1, as TableContents counts
                // numbers from 1.
                const std::string started =
                    Arg(translate("kazura::Words", "%n人で開始。%1", nullptr, deal.playerCount), {next});
                // The deal also tells what it laid on the table, when it laid anything.
                if (std::any_of(deal.table.begin() + 1, deal.table.end(), [](int n) { return n > 0; }))
                    return WrittenJoined({started, TableContents(deal.table)});
                return started;
            },
            [this](const step::Declaration& declaration) { return Declared(declaration.player, declaration.number); },
            [this](const step::Hit& hit) {
                // Hits and misses share one pattern, the player's name and then the outcome: "Ｄ:
                // はずれ".
                return Arg(translate("kazura::Words", "%1: %2"), {PlayerName(hit.player), Outcome(hit)});
            },
            [this](const step::Miss& miss) {
                return Arg(translate("kazura::Words", "%1: %2"), {PlayerName(miss.player), Outcome(miss)});
            },
            [this](const step::Place& place) {
                // English says "You finish" but "A finishes".
                if (place.player == kHuman)
                    return Arg(translate("kazura::Words", "ＹＯＵが%1で上がり"), {Place(place.place)});
                // Another player's name fills %1 and the place %2.
                return Arg(translate("kazura::Words", "%1が%2で上がり"),
                           {PlayerName(place.player), Place(place.place)});
            },
            [this](const step::End& end) {
                std::vector<std::string> each;
                // Points are indexed by player from 1 to the player count; each player's points
                // pick the plural of his own line, and the lines are joined as one list.
                for (int p = 1; p <= end.playerCount; ++p) {
                    const int points = end.points[p];
                    each.push_back(Arg(translate("kazura::Words", "%1 %n点", nullptr, points), {PlayerName(p)}));
                }
                return Arg(translate("kazura::Words", "終了。%1"), {List(each)});
            },
            [this](const shown::YourTurn&) { return translate("kazura::Words", "あなたの番"); },
            [](const step::Reveal&) { return std::string(); },
            [](const shown::BubblesDown&) { return std::string(); },
        },
        step);
}

std::string Words::WrittenJoined(const std::vector<std::string>& sentences) const
{
    // The separator goes only between sentences: {"a", "b"} gives "a。b", one sentence stays as it
    // is, and an empty first sentence leaves no separator before the next.
    const std::string between = translate("kazura::Words", "。");
    std::string joined;
    for (const std::string& sentence : sentences)
        joined += (joined.empty() ? "" : between) + sentence;
    return joined;
}

std::string Words::List(const std::vector<std::string>& items) const
{
    // Joined like the sentences, with the list mark between items and none after the last.
    const std::string between = translate("kazura::Words", "、");
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : between) + item;
    return joined;
}

std::string Words::Reading(int number) const
{
    // Any number outside 1 to 6 reads as 7.
    switch (number) {
    case 1:
        return translate("kazura::Words", "いち");
    case 2:
        return translate("kazura::Words", "に");
    case 3:
        return translate("kazura::Words", "さん");
    case 4:
        return translate("kazura::Words", "し");
    case 5:
        return translate("kazura::Words", "ご");
    case 6:
        return translate("kazura::Words", "ろく");
    default:
        return translate("kazura::Words", "しち");
    }
}

std::string Words::Declared(int player, int number) const
{
    // Told with the kana reading, where DeclaredWritten below puts the same pattern with digits.
    return Arg(translate("kazura::Words", "%1: %2"), {PlayerName(player), Reading(number)});
}

std::string Words::DeclaredWritten(int player, int number) const
{
    return Arg(translate("kazura::Words", "%1: %2"), {PlayerName(player), Number(number)});
}

std::string Words::TileToTable(int player, int slot, int number) const
{
    // English says "your tile" but "A's tile".
    if (player == kHuman)
        return Arg(translate("kazura::Words", "ＹＯＵの%1枚目（%2）が場へ"), {Number(slot), Number(number)});
    return Arg(translate("kazura::Words", "%1の%2枚目（%3）が場へ"),
               {PlayerName(player), Number(slot), Number(number)});
}

std::string Words::Outcome(const step::Hit& hit) const
{
    // A hit names the tile it sends to the table; a miss below names nothing.
    return Arg(translate("kazura::Words", "当たり、%1"), {TileToTable(hit.player, hit.slot, hit.number)});
}

std::string Words::Outcome(const step::Miss&) const { return translate("kazura::Words", "はずれ"); }

std::string Words::Bubble(bool hit) const
{
    // A name of its own, which English writes with a capital.
    return hit ? translate("kazura::Words", "当たり", "bubble") : translate("kazura::Words", "はずれ", "bubble");
}

std::string Words::TileName(int player, int slot, int number) const
{
    // Number 0 is a face-down tile and is named by a word, not by the digit 0.
    const std::string shown = number == 0 ? translate("kazura::Words", "伏せ") : Number(number);
    if (player == kHuman)
        return Arg(translate("kazura::Words", "ＹＯＵ %1枚目 %2"), {Number(slot), shown});
    // Another player's name fills %1, which moves the slot and the tile to %2 and %3.
    return Arg(translate("kazura::Words", "%1 %2枚目 %3"), {PlayerName(player), Number(slot), shown});
}

std::string Words::ColumnName(int number, int count) const
{
    // The count goes in as n and picks the plural form.
    return Arg(translate("kazura::Words", "場 %1: %n枚", nullptr, count), {Number(number)});
}

std::string Words::TableContents(const NumberTable& faceUpPerNumber) const
{
    std::vector<std::string> each;
    // Numbers run from 1 to kHighestNumber and those with no face-up tile are left out; an empty
    // table is named as none rather than as an empty list.
    for (int n = 1; n <= kHighestNumber; ++n) {
        // The count is named apart: the catalogue's reader takes no brackets in a lookup's count.
        if (const int count = faceUpPerNumber[n]; count > 0)
            each.push_back(Arg(translate("kazura::Words", "%1が%n枚", nullptr, count), {Number(n)}));
    }
    return Arg(translate("kazura::Words", "場: %1"), {each.empty() ? translate("kazura::Words", "なし") : List(each)});
}

std::string Words::Place(int place) const
{
    // Written whole, for the ordinals of English.
    switch (place) {
    case 1:
        return translate("kazura::Words", "1位");
    case 2:
        return translate("kazura::Words", "2位");
    case 3:
        return translate("kazura::Words", "3位");
    case 4:
        return translate("kazura::Words", "4位");
    // Any place other than 1 to 4 is written as 5th.
    default:
        return translate("kazura::Words", "5位");
    }
}

std::string Words::Badge(int player, int place) const
{
    return Arg(translate("kazura::Words", "%1 %2", "name"), {PlayerName(player), Place(place)});
}

std::string Words::PointsText(int points) const
{
    // Two characters right-aligned; 100 simply takes three.
    return Arg(translate("kazura::Words", "%1点", nullptr, points), {Number(points, 2)});
}

std::string Words::PlayerPoints(int player, int points) const
{
    // The points label is padded to two characters; the padding is cut here so a name stands one
    // space from its number: " 7点" becomes "7点".
    std::string text = PointsText(points);
    text.erase(0, text.find_first_not_of(' '));
    return Arg(translate("kazura::Words", "%1 %2", "name"), {PlayerName(player), text});
}

std::string Words::Heading(int gameNumber, int gamesPerSeries, std::uint64_t deal) const
{
    // The deal number is written in full, up to the largest 64-bit value, with no width.
    const std::string number = std::to_string(deal);
    if (gamesPerSeries <= 1)
        return Arg(translate("kazura::Words", "第%1局　配り番号 %2"), {Number(gameNumber), number});
    return Arg(translate("kazura::Words", "第%1局（%2局中）　配り番号 %3"),
               {Number(gameNumber), Number(gamesPerSeries), number});
}

std::string Words::DeclarationLine(const step::Declaration& declaration, const std::string& outcome) const
{
    // An arrow: in Japanese type a dash reads as the long-vowel mark after the kana of the number.
    return Arg(translate("kazura::Words", "%1 → %2"),
               {DeclaredWritten(declaration.player, declaration.number), outcome});
}

std::string Words::NotesHeader(int column) const
{
    // Columns 0 to 3 have their own headers; any other column is the missed one.
    switch (column) {
    case 0:
        return translate("kazura::Notes", "数");
    case 1:
        return translate("kazura::Notes", "総数");
    case 2:
        return translate("kazura::Notes", "見えている");
    case 3:
        return translate("kazura::Notes", "見えていない");
    default:
        return translate("kazura::Notes", "はずれ（宣言済み）");
    }
}

std::string Words::MissedCell() const { return translate("kazura::Notes", "はずれ"); }

std::string Words::NotesNotDealt() const { return translate("kazura::Notes", "ゲームが配られると記入します。"); }

std::string Words::NotesSummary(int hiddenTiles, const std::vector<int>& possible) const
{
    // With no possible number, only the count of his hidden tiles is said, which also picks the
    // plural.
    if (possible.empty())
        return translate("kazura::Notes", "あなたの伏せたタイル: %n 枚。", nullptr, hiddenTiles);
    std::vector<std::string> numbers;
    for (const int n : possible)
        numbers.push_back(Number(n));
    // With possible numbers, the count still picks the plural through n while the list in digits
    // fills %1.
    return Arg(translate("kazura::Notes", "あなたの伏せたタイル: %n 枚。ありうる数: %1", nullptr, hiddenTiles),
               {List(numbers)});
}

std::string Words::Hint(int number, int unseen) const
{
    // The hint's number is in digits, and its unseen count goes through UnseenText for its plural.
    return Arg(translate("kazura::Notes", "ヒント: %1（%2）"), {Number(number), UnseenText(number, unseen)});
}

std::string Words::NoHint() const { return translate("kazura::Notes", "ヒントはありません。"); }

std::string Words::HintOnYourTurn() const { return translate("kazura::Notes", "ヒントは自分の番に使えます。"); }

std::string Words::HintAfterEnd() const { return translate("kazura::Notes", "このゲームは終わりました。"); }

std::string Words::UnseenText(int number, int count) const
{
    // "3 fives still unseen": the plural differs by number in English.
    switch (number) {
    case 1:
        return translate("kazura::Notes", "見えていない1が%n枚", nullptr, count);
    case 2:
        return translate("kazura::Notes", "見えていない2が%n枚", nullptr, count);
    case 3:
        return translate("kazura::Notes", "見えていない3が%n枚", nullptr, count);
    case 4:
        return translate("kazura::Notes", "見えていない4が%n枚", nullptr, count);
    case 5:
        return translate("kazura::Notes", "見えていない5が%n枚", nullptr, count);
    case 6:
        return translate("kazura::Notes", "見えていない6が%n枚", nullptr, count);
    // Any number outside 1 to 6 takes the text of 7.
    default:
        return translate("kazura::Notes", "見えていない7が%n枚", nullptr, count);
    }
}

std::string Words::NotADealNumber(const std::string& typed) const
{
    // The upper bound is UINT64_MAX written in decimal, the largest deal number Heading can show.
    return Arg(translate("kazura::Words", "「%1」は配り番号ではありません。配り番号は 0 から %2 までの整数で、"
                                          "経過の見出しに書いてあります。"),
               {typed, std::to_string(UINT64_MAX)});
}

std::string Words::NoGameYet() const { return translate("kazura::Questions", "ゲームは始まっていません"); }

std::string Words::NothingYet() const { return translate("kazura::Questions", "まだ何も起きていません"); }

std::string Words::GameOver() const { return translate("kazura::Questions", "ゲーム終了"); }

std::string Words::TurnOf(int player) const
{
    return Arg(translate("kazura::Questions", "%1の番"), {PlayerName(player)});
}

std::string Words::ShowingYourDeclaration() const { return translate("kazura::Questions", "あなたの宣言を表示中"); }

std::string Words::Finished(int player, int place) const
{
    // The spoken name is used, so the human hears himself named as in speech, not as written.
    return Arg(translate("kazura::Questions", "%1 %2"), {SpokenName(player), Place(place)});
}

std::string Words::TurnAnswer(const std::string& turn, int hiddenTiles, const std::vector<std::string>& finished) const
{
    // With no one finished the answer says so, rather than leaving the places empty.
    const std::string places = finished.empty()
                                   ? translate("kazura::Questions", "上がりはまだなし")
                                   : Arg(translate("kazura::Questions", "上がり　%1"), {SpokenList(finished)});
    return Arg(translate("kazura::Questions", "%1　伏せ%n枚　%2", nullptr, hiddenTiles), {turn, places});
}

} // namespace kazura
