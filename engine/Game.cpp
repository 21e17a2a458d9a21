// The deal, the turn sequence, the resolution of declarations, places and points.
#include "engine/Game.h"

#include <cassert>
#include <utility>

namespace kazura {

// Rebuilds both packed tallies from faceUpPerNumber and from the hands, skipping revealed slots
// (0), and compares each whole 64-bit word at once.
bool GameState::TalliesAgree() const
{
    PackedTally faceUp;
    for (int n = 1; n <= kHighestNumber; ++n) {
        for (int k = 0; k < faceUpPerNumber[n]; ++k)
            faceUp.Add(n);
    }
    if (faceUp.bytes != faceUpTally.bytes)
        return false;
    for (int p = 1; p <= playerCount; ++p) {
        PackedTally hidden;
        for (int s = 1; s <= HandSize(); ++s) {
            if (hand[p][s] != 0)
                hidden.Add(hand[p][s]);
        }
        if (hidden.bytes != hiddenTally[p].bytes)
            return false;
    }
    return true;
}

Game::Game(RandomSource& random, ComputerPlayer& computers, GameObserver* observer)
    : random_(random), computers_(computers), observer_(observer)
{
}

void Game::StartGame(int players)
{
    assert(players >= 2 && players <= kMaxPlayers);
    // The clamp keeps the count in range when the assert is compiled out.
    playerCount = players < 2 ? 2 : (players > kMaxPlayers ? kMaxPlayers : players);

    currentPlayer = UniformFrom1To(random_, playerCount);
    openerDraw = currentPlayer;
    gameOver = false;
    finishCount = 0;
    InitGameTables();
    ShuffleDeck();
    DealTiles();
    CountFaceUp();
    // The computer players open with player 2.
    Report([this] {
        // The reported opener is the human or player 2, because RunComputerTurns always begins its
        // sweep at kHuman + 1, whichever computer player was drawn.
        return step::Deal{playerCount, openerDraw,     currentPlayer == kHuman ? kHuman : kHuman + 1, HandSize(), deck,
                          hand,        faceUpPerNumber};
    });
    if (currentPlayer != kHuman)
        RunComputerTurns();
}

void Game::InitGameTables()
{
    // Steps run in this order: reset, shuffle, deal, then copy the face-up tally into
    // faceUpPerNumber.
    deck = kUnshuffledDeck;
    for (int p = 1; p <= playerCount; ++p)
        tilesLeft[p] = HandSize();
    for (int s = 1; s <= kMaxSlots; ++s)
        slotOrder_[s] = s;
    // Clears up to kMaxPlayers so that entries from an earlier, larger game do not linger.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        missedMask[p] = 0;
        declarationsMade[p] = 0;
        place[p] = 0;
        points[p] = 0;
    }
}

void Game::ShuffleDeck()
{
    // Each of the 28 positions is swapped with a position drawn from 1 to 28, so a shuffle takes
    // 28 draws.
    for (int i = 1; i <= kTileCount; ++i)
        std::swap(deck[i], deck[UniformFrom1To(random_, kTileCount)]);
}

void Game::DealTiles()
{
    // The cursor walks the deck through the hands first and then the face-up tiles; with 4
    // players, positions 1–20 are hands, 21–24 face up, and 25–28 stay face down.
    int cursor = 1;
    for (int p = 1; p <= playerCount; ++p) {
        hiddenTally[p] = {};
        for (int s = 1; s <= HandSize(); ++s) {
            hand[p][s] = deck[cursor++];
            hiddenTally[p].Add(hand[p][s]);
        }
    }
    faceUpTally = {};
    for (int k = 1; k <= FaceUpAtDeal(); ++k)
        faceUpTally.Add(deck[cursor++]);
}

void Game::CountFaceUp()
{
    for (int n = 1; n <= kHighestNumber; ++n)
        faceUpPerNumber[n] = faceUpTally[n];
}

void Game::RunComputerTurns()
{
    // A cycle over the computer players; it repeats while the human has finished.
    for (;;) {
        // A sweep covers players 2 to playerCount; finished players are skipped because
        // PlayComputerTurn returns false for them, and the sweep repeats while the human has no
        // tiles left.
        const int bound = playerCount;
        for (int turnIndex = kHuman + 1; turnIndex <= bound; ++turnIndex) {
            currentPlayer = turnIndex;
            // Decrementing here cancels the loop's increment, so the same player declares again.
            if (PlayComputerTurn())
                --turnIndex; // the same player again
            CheckGameOver();
            if (gameOver) {
                EndGame();
                return;
            }
        }
        if (tilesLeft[kHuman] != 0) {
            currentPlayer = kHuman;
            return;
        }
    }
}

bool Game::PlayComputerTurn()
{
    if (tilesLeft[currentPlayer] == 0)
        return false;
    const Declaration declaration = computers_.Declare(*this, currentPlayer, random_);
    // A 0 leaves declaredNumber_ as it was, so the last number is declared again.
    if (declaration.number != 0)
        declaredNumber_ = declaration.number;
    return ResolveDeclaration(declaration.how) && HitKeepsTurn();
}

bool Game::Declare(int number)
{
    // Rejected before any state changes.
    if (!HumanToDeclare() || number < 1 || number > kHighestNumber)
        return false;
    declaredNumber_ = number;
    // With 2 or 3 players, a hit by the human keeps his turn while he still has tiles.
    if (ResolveDeclaration("human") && HitKeepsTurn() && tilesLeft[kHuman] != 0)
        return true;
    CheckGameOver();
    if (gameOver)
        EndGame();
    else
        RunComputerTurns();
    return true;
}

// Out of line: the human's and the computers' declarations share one body, the reveal inlined into it; inlined
// twice instead, it calls the reveal out of line and the simulator runs slower.
[[gnu::noinline]] bool Game::ResolveDeclaration(const char* how)
{
    // Steps are reported in this order: the declaration, a miss if any, then the hit, and then the
    // reveal.
    ShowDeclaration(how);
    const int matchingTiles = CheckDeclaration();
    if (matchingTiles == 0)
        return false;
    // The slot is drawn before the hit is told, which names the tile that goes to the table.
    const int revealSlot = PickRevealSlot();
    Report([&] { return step::Hit{currentPlayer, declaredNumber_, matchingTiles, revealSlot}; });
    RevealTile(revealSlot);
    CheckFinished(revealSlot);
    return true;
}

void Game::ShowDeclaration(const char* how)
{
    Report([&] { return step::Declaration{currentPlayer, declaredNumber_, how}; });
    ++declarationsMade[currentPlayer];
}

int Game::CheckDeclaration()
{
    // The count comes from one byte of the packed tally, without scanning the hand.
    const int matchingTiles = hiddenTally[currentPlayer][declaredNumber_];
    ShowHitOrMiss(matchingTiles);
    return matchingTiles;
}

void Game::ShowHitOrMiss(int matchingTiles)
{
    // A hit is told once its tile is drawn.
    if (matchingTiles != 0)
        return;
    Report([this] { return step::Miss{currentPlayer, declaredNumber_}; });
    // Only computer players record misses in missedMask.
    if (currentPlayer != kHuman)
        RecordMiss();
}

void Game::RecordMiss() { missedMask[currentPlayer] |= 1u << declaredNumber_; }

void Game::RevealTile(int revealSlot)
{
    hiddenTally[currentPlayer].Remove(declaredNumber_);
    faceUpTally.Add(declaredNumber_);
    hand[currentPlayer][revealSlot] = 0;
    --tilesLeft[currentPlayer];
}

int Game::PickRevealSlot()
{
    // Shuffling the slot order before each search makes the choice random among several matching
    // slots; each reveal uses h draws.
    const int h = HandSize();
    for (int i = 1; i <= h; ++i)
        std::swap(slotOrder_[i], slotOrder_[UniformFrom1To(random_, h)]);
    for (int j = 1; j <= h; ++j) {
        if (hand[currentPlayer][slotOrder_[j]] == declaredNumber_)
            return slotOrder_[j];
    }
    assert(false && "a hit always has a matching slot");
    return slotOrder_[1];
}

void Game::CheckFinished(int revealSlot)
{
    CountFaceUp();
    Report([&] { return step::Reveal{currentPlayer, revealSlot, declaredNumber_, faceUpPerNumber}; });
    if (tilesLeft[currentPlayer] != 0)
        return;
    // The first player to finish gets place 1, the next place 2, and so on.
    ++finishCount;
    place[currentPlayer] = finishCount;
    ScoreFinisher();
    Report([this] { return step::Place{currentPlayer, finishCount, points[currentPlayer]}; });
}

void Game::ScoreFinisher()
{
    // The points are the sum of the values still hidden in every hand; for example, hidden 3 and 5
    // elsewhere give 8.
    int pointsSum = 0;
    for (int p = 1; p <= playerCount; ++p) {
        for (int s = 1; s <= HandSize(); ++s)
            pointsSum += hand[p][s];
    }
    points[currentPlayer] = pointsSum;
}

void Game::CheckGameOver()
{
    // The game ends only when every player has zero tiles left.
    gameOver = false;
    int finishedTally = 0;
    for (int p = 1; p <= playerCount; ++p) {
        if (tilesLeft[p] == 0)
            ++finishedTally;
    }
    if (finishedTally == playerCount)
        gameOver = true;
}

void Game::EndGame()
{
    Report([this] { return step::End{points, playerCount}; });
    gameOver = true;
}

} // namespace kazura
