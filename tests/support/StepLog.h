// Records the engine's reported steps as short text lines, for checking their order.
#pragma once

#include "engine/GameObserver.h"

#include <string>
#include <vector>

class StepLog final : public kazura::GameObserver {
public:
    std::vector<std::string> steps;

    void OnBoardCleared() override { steps.push_back("clear"); }
    void OnPlayerNames(int playerCount) override { steps.push_back("names " + std::to_string(playerCount)); }
    void OnDeckShuffled(const kazura::DeckTable&) override { steps.push_back("shuffled"); }
    void OnHands(const kazura::HandTable&, int, int) override { steps.push_back("hands"); }
    void OnFaceUpTiles(const kazura::NumberTable&) override { steps.push_back("faceup"); }
    void OnDeclaration(int player, int number, const char* how) override
    {
        steps.push_back("declare " + std::to_string(player) + " " + std::to_string(number) + " " + how);
    }
    void OnHitOrMiss(int player, int hitCount) override
    {
        steps.push_back((hitCount ? "hit " : "miss ") + std::to_string(player));
    }
    void OnTileRevealed(int player, int slot) override
    {
        steps.push_back("hide " + std::to_string(player) + " " + std::to_string(slot));
    }
    void OnPlaceBadge(int player, int place) override
    {
        steps.push_back("badge " + std::to_string(player) + " " + std::to_string(place));
    }
    void OnFinisherScored(int player, int points) override
    {
        steps.push_back("scored " + std::to_string(player) + " " + std::to_string(points));
    }
    void OnPoints(const kazura::PlayerTable&, int) override { steps.push_back("points"); }
    void OnGameEnded() override { steps.push_back("end"); }

    int Count(const std::string& prefix) const
    {
        int count = 0;
        for (const auto& step : steps)
            count += step.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }
};
