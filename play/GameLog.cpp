// Turns each shown step into the log's lines.
#include "play/GameLog.h"

namespace kazura {

GameLog::Change GameLog::Add(const ShownStep& step)
{
    // An outcome rewrites the open declaration's line only when it is the same player's;
    // completing closes it (player 0), so a second outcome changes nothing.
    const auto completes = [this](int player, const std::string& outcome) {
        if (open_.player != player)
            return Change::None;
        lines_.back().text = words_.DeclarationLine(open_, outcome);
        open_.player = 0;
        return Change::LastChanged;
    };
    // Deal, place and end lines close any open declaration, so a later outcome cannot rewrite
    // them.
    const auto ownLine = [this, &step] {
        open_.player = 0;
        Append(words_.Written(step));
        return Change::Added;
    };
    return std::visit(
        Overloaded{
            [this, &ownLine](const shown::Deal&) {
                // The series position is asked for at each deal and goes in a heading line above
                // the deal's own line.
                const DealInSeries heading = gameInSeries_();
                Append(words_.Heading(heading.game, heading.games, heading.deal), true);
                return ownLine();
            },
            [this](const step::Declaration& declaration) {
                // Kept so its hit or miss can rewrite this line with the outcome.
                open_ = declaration;
                Append(words_.DeclaredWritten(declaration.player, declaration.number));
                return Change::Added;
            },
            [this, &completes](const step::Hit& hit) { return completes(hit.player, words_.Outcome(hit)); },
            [this, &completes](const step::Miss& miss) { return completes(miss.player, words_.Outcome(miss)); },
            [&ownLine](const step::Place&) { return ownLine(); },
            [&ownLine](const step::End&) { return ownLine(); },
            [](const step::Reveal&) { return Change::None; },
            [](const shown::BubblesDown&) { return Change::None; },
            [](const shown::YourTurn&) { return Change::None; },
        },
        step);
}

} // namespace kazura
