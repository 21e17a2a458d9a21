// What the human can deduce from the board as shown: for each number, the tiles he sees in the other hands and on
// the table, those still unseen, his own misses; and the number a careful player would declare.
#pragma once

#include "play/Board.h"
#include "play/Words.h"

#include <string>

namespace kazura {

class Notes {
public:
    // The columns of the notes table, one row per number.
    enum Column { NumberColumn, InAllColumn, SeenColumn, UnseenColumn, MissedColumn, kColumns };

    explicit Notes(const Board& board) : board_(board) {}

    // Before any deal nothing is counted.
    bool dealt() const { return board_.dealt(); }
    // The tiles of `number` in the whole set, and of them those the human sees now.
    static int InAll(int number) { return number; }
    int Seen(int number) const;
    int Unseen(int number) const { return InAll(number) - Seen(number); }
    // He declared the number in this game and missed: none of his hidden tiles bears it.
    bool Missed(int number) const { return board_.HumanMissed(number); }
    // Some tile of it unseen and not missed: one of his hidden tiles may bear it.
    bool Possible(int number) const { return dealt() && HiddenTiles() > 0 && Unseen(number) > 0 && !Missed(number); }
    int HiddenTiles() const { return board_.HiddenTiles(); }

    // The number with the most tiles still unseen among the possible ones, the largest among equals; 0 for none.
    int HintNumber() const;

    // A cell of the table, as written; empty for none.
    std::string Cell(int number, Column column, const Words& words) const;
    // A cell as a screen reader says it, with its column, so that a row read whole names them: "見えている2枚".
    std::string CellSpoken(int number, Column column, const Words& words) const;
    // Below the table: his hidden tiles and the numbers they can still be.
    std::string Summary(const Words& words) const;
    // The hint for the position shown, or why there is none.
    std::string HintText(const Words& words) const;

private:
    const Board& board_;
};

} // namespace kazura
