// Builds the random values that make the shuffle deal a chosen deck.
#pragma once

#include "engine/GameTables.h"
#include "tests/support/ScriptedRandom.h"

#include <stdexcept>
#include <utility>
#include <vector>

// The given tiles first, then the rest of the set in ascending order.
inline kazura::DeckTable DeckStartingWith(const std::vector<int>& first)
{
    kazura::NumberTable left{};
    for (int n = 1; n <= kazura::kHighestNumber; ++n)
        left[n] = n;
    kazura::DeckTable deck{};
    int position = 1;
    for (int tile : first) {
        if (tile < 1 || tile > 7 || left[tile]-- == 0)
            throw std::invalid_argument("more tiles of a number than the set holds");
        deck[position++] = tile;
    }
    for (int n = 1; n <= kazura::kHighestNumber; ++n) {
        while (left[n]-- > 0)
            deck[position++] = n;
    }
    return deck;
}

// Appends the 28 shuffle draws that turn the unshuffled deck into `wanted`.
inline void ScriptShuffle(ScriptedRandom& random, const kazura::DeckTable& wanted)
{
    kazura::DeckTable deck{};
    int position = 1;
    for (int v = 1; v <= kazura::kHighestNumber; ++v) {
        for (int k = 0; k < v; ++k)
            deck[position++] = v;
    }
    for (int i = 1; i <= kazura::kTileCount; ++i) {
        int r = i;
        while (deck[r] != wanted[i])
            ++r;
        std::swap(deck[i], deck[r]);
        random.AddPosition(r, kazura::kTileCount);
    }
}
