// Records the engine's reported steps as short text lines, for checking their order; fails the test when a game
// goes on far longer than any game can.
#pragma once

#include "engine/GameObserver.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Turns each step the engine reports into one line of text: a kind word and the step's numbers,
// separated by single spaces. The steps vector keeps every line of every game the observer sees,
// in arrival order, while the step limit counts only the current game.
class StepLog final : public kazura::GameObserver {
public:
    // A whole game reports a few hundred steps; a turn loop that never ends passes this in milliseconds.
    static constexpr std::size_t kMostStepsPerGame = 100000;

    std::vector<std::string> steps;

    void Take(const kazura::Step& step) override
    {
        using namespace kazura;
        // Joins the kind and the numbers with single spaces, so ("place", {3, 2, 10}) gives "place
        // 3 2 10"; an empty list gives the kind alone.
        const auto line = [](const char* kind, std::initializer_list<int> values) {
            std::string text = kind;
            for (const int value : values)
                text += ' ' + std::to_string(value);
            return text;
        };
        Add(std::visit(Overloaded{
                           [&](const step::Deal& deal) {
                               // Resetting at each deal makes the limit per game, so a long series
                               // logged by one observer never reaches it, though steps itself is
                               // not cleared.
                               gameSteps_ = 0;
                               return line("deal", {deal.playerCount});
                           },
                           [&](const step::Declaration& d) {
                               return line("declare", {d.player, d.number}) + ' ' + d.how;
                           },
                           [&](const step::Hit& hit) { return line("hit", {hit.player}); },
                           [&](const step::Miss& miss) { return line("miss", {miss.player}); },
                           [&](const step::Reveal& reveal) {
                               return line("reveal", {reveal.player, reveal.slot});
                           },
                           [&](const step::Place& place) {
                               return line("place", {place.player, place.place, place.points});
                           },
                           [&](const step::End&) { return std::string("end"); },
                       },
                       step));
    }

    // Matches only at position 0, so a prefix "d" counts both deal and declare lines, and an empty
    // prefix counts every line.
    int Count(const std::string& prefix) const
    {
        int count = 0;
        for (const auto& step : steps)
            count += step.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

private:
    void Add(std::string step)
    {
        // The counter rises before the check, so step 100001 of one game throws from inside Take
        // and is not stored; the earlier lines stay in steps.
        if (++gameSteps_ > kMostStepsPerGame)
            throw std::runtime_error("the game has not ended after " + std::to_string(kMostStepsPerGame) +
                                     " steps: the turn loop never ends (last step: " + step + ")");
        steps.push_back(std::move(step));
    }

    std::size_t gameSteps_ = 0;
};
