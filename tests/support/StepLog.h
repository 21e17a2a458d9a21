// Records the engine's reported steps as short text lines, for checking their order; fails the test when a game
// goes on far longer than any game can.
#pragma once

#include "engine/GameObserver.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class StepLog final : public kazura::GameObserver {
public:
    // A whole game reports a few hundred steps; a turn loop that never ends passes this in milliseconds.
    static constexpr std::size_t kMostStepsPerGame = 100000;

    std::vector<std::string> steps;
    // The table as the first game recorded was dealt.
    kazura::NumberTable dealtFaceUp{};

    void OnBoardCleared() override
    {
        gameSteps_ = 0;
        Add("clear");
    }
    void OnPlayerNames(int playerCount) override { Add("names " + std::to_string(playerCount)); }
    void OnDeckShuffled(const kazura::DeckTable&) override { Add("shuffled"); }
    void OnHands(const kazura::HandTable&, int, int) override { Add("hands"); }
    void OnFaceUpTiles(const kazura::NumberTable& perNumber) override
    {
        if (std::find(steps.begin(), steps.end(), "faceup") == steps.end())
            dealtFaceUp = perNumber;
        Add("faceup");
    }
    void OnDeclaration(int player, int number, const char* how) override
    {
        Add("declare " + std::to_string(player) + " " + std::to_string(number) + " " + how);
    }
    void OnHitOrMiss(int player, int hitCount) override { Add((hitCount ? "hit " : "miss ") + std::to_string(player)); }
    void OnTileRevealed(int player, int slot) override
    {
        Add("hide " + std::to_string(player) + " " + std::to_string(slot));
    }
    void OnPlaceBadge(int player, int place) override
    {
        Add("badge " + std::to_string(player) + " " + std::to_string(place));
    }
    void OnFinisherScored(int player, int points) override
    {
        Add("scored " + std::to_string(player) + " " + std::to_string(points));
    }
    void OnPoints(const kazura::PlayerTable&, int) override { Add("points"); }
    void OnGameEnded() override { Add("end"); }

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
        if (++gameSteps_ > kMostStepsPerGame)
            throw std::runtime_error("the game has not ended after " + std::to_string(kMostStepsPerGame) +
                                     " steps: the turn loop never ends (last step: " + step + ")");
        steps.push_back(std::move(step));
    }

    std::size_t gameSteps_ = 0;
};
