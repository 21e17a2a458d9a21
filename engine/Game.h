// One game of KAZURA: the deal, the turn sequence, places and points, behind a small API.
#pragma once

#include "engine/ComputerPlayer.h"
#include "engine/GameObserver.h"
#include "engine/GameState.h"
#include "engine/RandomSource.h"

namespace kazura {

class Game : private GameState {
public:
    // random: every draw of chance; computers: the computer players' declarations; observer: the visible steps.
    Game(RandomSource& random, ComputerPlayer& computers, GameObserver* observer = nullptr);

    void SetObserver(GameObserver* observer) { observer_ = observer; }

    // Abandons any game in progress and deals a new one for playerCount (2 to 5) players; the computer
    // players play straight through when they open.
    void StartGame(int playerCount);

    // The human declares number 1 to 7; the computer players then play until he is to declare again or the
    // game is over. Ignored (returns false) unless he is to declare now.
    bool Declare(int number);

    bool HumanToDeclare() const { return currentPlayer == kHuman && !gameOver; }
    bool IsOver() const { return gameOver; }

    // Everything a window, a simulator or a test may read.
    const GameState& state() const { return *this; }

private:
    // Set-up, in the order a start runs them.
    void InitGameTables();
    void ShuffleDeck();
    void DealTiles();
    void CountFaceUp();

    // The turn sequence, in the order one declaration runs it.
    void RunComputerTurns();
    // True when the player hit and declares again.
    bool PlayComputerTurn();
    // True on a hit; the tile is then revealed.
    bool ResolveDeclaration(const char* how);
    void ShowDeclaration(const char* how);
    // Returns how many of the player's hidden tiles show the declared number: 0 is a miss.
    int CheckDeclaration();
    void ShowHitOrMiss(int matchingTiles);
    void RecordMiss();
    void RevealTile(int revealSlot);
    int PickRevealSlot();
    void CheckFinished(int revealSlot);
    void ScoreFinisher();
    void CheckGameOver();
    void EndGame();

    // Tells the observer of a step, made by `make`; a game played without one pays only for the test.
    template <typename Make> [[gnu::always_inline]] void Report(Make make)
    {
        if (observer_) [[unlikely]]
            Tell(Step{make()});
    }
    // Out of line: the step is built and told only when someone watches.
    [[gnu::noinline, gnu::cold]] void Tell(const Step& step) { observer_->Take(step); }

    RandomSource& random_;
    ComputerPlayer& computers_;
    GameObserver* observer_;

    // Turn scratch: kept from one declaration to the next, but no part of the state a view reads.
    // The number declared last: a computer player that finds no number declares it again.
    int declaredNumber_ = 0;
    // The order in which a hand's slots are searched for the tile to reveal: 1 to 7 at each deal, then
    // shuffled further at every reveal.
    SlotTable slotOrder_{};
};

} // namespace kazura
