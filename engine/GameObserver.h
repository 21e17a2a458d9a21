// The visible steps of a game, reported in the order they happen; a window plays them back with pauses.
#pragma once

#include "engine/GameTables.h"

namespace kazura {

class GameObserver {
public:
    virtual ~GameObserver() = default;

    // A new game: the board is emptied (the opener has been drawn just before).
    virtual void OnBoardCleared() {}
    virtual void OnPlayerNames(int /*playerCount*/) {}
    // Not shown on screen; lets a trace or a test see the shuffled deck.
    virtual void OnDeckShuffled(const DeckTable& /*deck*/) {}
    virtual void OnHands(const HandTable& /*hand*/, int /*playerCount*/, int /*handSize*/) {}
    virtual void OnFaceUpTiles(const NumberTable& /*faceUpPerNumber*/) {}
    // The declaration bubble; a pause follows it on screen. `how`: "human" or the computer's way.
    virtual void OnDeclaration(int /*player*/, int /*number*/, const char* /*how*/) {}
    // The hit or miss bubble; matchingTiles: how many of the player's hidden tiles show the number (0: a miss).
    // A pause follows it on screen.
    virtual void OnHitOrMiss(int /*player*/, int /*matchingTiles*/) {}
    // On a hit: the tile in that slot is revealed; it leaves the hand for the table.
    virtual void OnTileRevealed(int /*player*/, int /*slot*/) {}
    virtual void OnPlaceBadge(int /*player*/, int /*place*/) {}
    // Not shown until the game ends; the points a finisher has just scored.
    virtual void OnFinisherScored(int /*player*/, int /*points*/) {}
    virtual void OnPoints(const PlayerTable& /*points*/, int /*playerCount*/) {}
    // Every player has finished; the window then keeps the records and the series.
    virtual void OnGameEnded() {}
};

} // namespace kazura
