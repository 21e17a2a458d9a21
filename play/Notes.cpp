// Counts what the human sees on the board; his own hidden tiles are never read, only shown face down.
#include "play/Notes.h"

#include <vector>

namespace kazura {

int Notes::Seen(int number) const
{
    int seen = board_.table()[number];
    for (int p = 1; p <= board_.playerCount(); ++p) {
        for (int s = 1; s <= kMaxSlots; ++s)
            seen += board_.TileAt(p, s) == number ? 1 : 0;
    }
    return seen;
}

int Notes::HintNumber() const
{
    int best = 0;
    for (int n = 1; n <= kHighestNumber; ++n) {
        // Of equals the larger: a tile still hidden adds its number to the points of whoever finishes first.
        if (Possible(n) && (best == 0 || Unseen(n) >= Unseen(best)))
            best = n;
    }
    return best;
}

std::string Notes::Cell(int number, Column column, const Words& words) const
{
    if (column == NumberColumn)
        return Number(number);
    if (column == InAllColumn)
        return Number(InAll(number));
    // Nothing is counted before a deal.
    if (!dealt())
        return {};
    switch (column) {
    case SeenColumn:
        return Number(Seen(number));
    case UnseenColumn:
        return Number(Unseen(number));
    default:
        return Missed(number) ? words.MissedCell() : std::string();
    }
}

std::string Notes::CellSpoken(int number, Column column, const Words& words) const
{
    if (column == NumberColumn || column == InAllColumn)
        return words.NotesCellSpoken(column, InAll(number), false);
    if (!dealt())
        return {};
    const int count = column == SeenColumn ? Seen(number) : column == UnseenColumn ? Unseen(number) : 0;
    return words.NotesCellSpoken(column, count, Missed(number));
}

std::string Notes::Summary(const Words& words) const
{
    if (!dealt())
        return words.NotesNotDealt();
    std::vector<int> possible;
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (Possible(n))
            possible.push_back(n);
    }
    return words.NotesSummary(HiddenTiles(), possible);
}

std::string Notes::HintText(const Words& words) const
{
    const int number = HintNumber();
    return number == 0 ? words.NoHint() : words.Hint(number, Unseen(number));
}

} // namespace kazura
