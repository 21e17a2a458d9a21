// One game of KAZURA: its tables, the deal, the turn sequence, places and points.
#pragma once

#include "GameObserver.h"
#include "GameTables.h"
#include "RandomSource.h"
#include "../players/OpponentView.h"

namespace kazura {

class Game {
public:
    explicit Game(RandomSource& random, GameObserver* observer = nullptr);

    void SetObserver(GameObserver* observer) { observer_ = observer; }

    // Abandons any game in progress and deals a new one for playerCountSetting (2 to 5) players;
    // runs the computer players straight through when they open.
    void StartGame(int playerCountSetting);

    // The human declares number index + 1. Ignored (returns false) unless it is his turn.
    bool Image4_Click(int index);

    bool HumanToDeclare() const { return currentPlayer == 1 && gameOver == 0; }

    // Setup, in the order a start runs them.
    void InitGameTables();
    void ShuffleDeck();
    void DealTiles();
    void CountFaceUp();

    // Turn sequence.
    void RunComputerTurns();
    void PlayComputerTurn();
    void CheckDeclaration();
    void RevealTile();
    void PickRevealSlot();
    void CheckFinished();
    void CheckGameOver();
    void EndGame();
    void ScoreFinisher();

    int HandSize() const { return handSizeByPlayers[playerCount]; }
    int FaceDownCount() const { return kTileCount - playerCount * HandSize() - faceUpByPlayers[playerCount]; }

    // The player count the current game was dealt with; 0 before the first game.
    int playerCount = 0;
    // The value drawn to decide who opens (1 to playerCount).
    int openerDraw = 0;

    PlayerTable handSizeByPlayers{};
    PlayerTable faceUpByPlayers{};
    DeckTable deck{};
    HandTable hand{};
    PlayerTable tilesLeft{};
    // The tiles of each number still hidden in each hand, kept in step with `hand` for quick counting.
    HiddenTallyTable hiddenTally{};
    DeckTable faceUpTiles{};
    int faceUpCount = 0;
    NumberTable faceUpPerNumber{};
    // The face-up tiles of each number, kept in step with `faceUpTiles`; CountFaceUp reads it out.
    PackedTally faceUpTally{};
    int currentPlayer = 0;
    int gameOver = 0;
    int declaredNumber = 0;
    int hitCount = 0;
    SlotTable slotOrder{};
    int revealSlot = 0;
    int turnIndex = 0;
    int finishCount = 0;
    PlayerTable place{};
    PlayerTable points{};

    // What the computer players remember through a game.
    PlayerTable declarationsMade{};
    // Every miss of a computer player is counted here ...
    PlayerTable missCount{};
    // ... the first 21 are kept in order here ...
    MissTable missedNumbers{};
    // ... and all of them, however many, exclude their numbers through this bit set.
    std::array<unsigned, kMaxPlayers + 1> missedMask{};

    OpponentView view;

private:
    void ResolveDeclaration(Strategy strategy);
    void ShowDeclaration(Strategy strategy);
    void ShowHitOrMiss();
    void RecordMiss();

    // Tells the observer of a step; a game played without one pays only for the test.
    template <typename Step, typename... Args>
    void Report(Step step, const Args&... args)
    {
        if (observer_)
            (observer_->*step)(args...);
    }

    RandomSource& random_;
    GameObserver* observer_;
};

} // namespace kazura
