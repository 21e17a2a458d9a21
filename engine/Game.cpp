// The deal, the turn sequence, the resolution of declarations, places and points.
#include "engine/Game.h"

#include <cassert>
#include <utility>

namespace kazura {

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
    playerCount = players < 2 ? 2 : (players > kMaxPlayers ? kMaxPlayers : players);

    currentPlayer = UniformFrom1To(random_, playerCount);
    openerDraw = currentPlayer;
    gameOver = false;
    finishCount = 0;
    Report(&GameObserver::OnBoardCleared);
    InitGameTables();
    Report(&GameObserver::OnPlayerNames, playerCount);
    ShuffleDeck();
    Report(&GameObserver::OnDeckShuffled, deck);
    DealTiles();
    CountFaceUp();
    Report(&GameObserver::OnHands, hand, playerCount, HandSize());
    Report(&GameObserver::OnFaceUpTiles, faceUpPerNumber);
    if (currentPlayer != 1)
        RunComputerTurns();
}

void Game::InitGameTables()
{
    handSizeByPlayers[2] = 7;
    handSizeByPlayers[3] = 7;
    handSizeByPlayers[4] = 5;
    handSizeByPlayers[5] = 4;
    int position = 1;
    for (int v = 1; v <= kHighestNumber; ++v) {
        for (int k = 0; k < v; ++k)
            deck[position++] = v;
    }
    faceUpByPlayers[2] = 7;
    faceUpByPlayers[3] = 0;
    faceUpByPlayers[4] = 4;
    faceUpByPlayers[5] = 4;
    for (int p = 1; p <= playerCount; ++p)
        tilesLeft[p] = HandSize();
    for (int s = 1; s <= kMaxSlots; ++s)
        slotOrder[s] = s;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        missedMask[p] = 0;
        declarationsMade[p] = 0;
        place[p] = 0;
        points[p] = 0;
    }
}

void Game::ShuffleDeck()
{
    for (int i = 1; i <= kTileCount; ++i)
        std::swap(deck[i], deck[UniformFrom1To(random_, kTileCount)]);
}

void Game::DealTiles()
{
    int cursor = 1;
    for (int p = 1; p <= playerCount; ++p) {
        hiddenTally[p] = {};
        for (int s = 1; s <= HandSize(); ++s) {
            hand[p][s] = deck[cursor++];
            hiddenTally[p].Add(hand[p][s]);
        }
    }
    faceUpTally = {};
    for (int k = 1; k <= faceUpByPlayers[playerCount]; ++k)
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
        const int bound = playerCount;
        for (turnIndex = 2; turnIndex <= bound; ++turnIndex) {
            currentPlayer = turnIndex;
            PlayComputerTurn();
            CheckGameOver();
            if (gameOver) {
                EndGame();
                return;
            }
        }
        if (tilesLeft[1] != 0) {
            currentPlayer = 1;
            return;
        }
    }
}

void Game::PlayComputerTurn()
{
    if (tilesLeft[currentPlayer] == 0)
        return;
    const Declaration declaration = computers_.Declare(*this, currentPlayer, random_);
    if (declaration.number != 0)
        declaredNumber = declaration.number;
    ResolveDeclaration(declaration.how);
    if (hitCount != 0 && playerCount <= 3)
        --turnIndex;
}

bool Game::Declare(int number)
{
    if (!HumanToDeclare() || number < 1 || number > kHighestNumber)
        return false;
    declaredNumber = number;
    ResolveDeclaration("human");
    if (hitCount != 0 && playerCount <= 3 && tilesLeft[1] != 0)
        return true;
    CheckGameOver();
    if (gameOver)
        EndGame();
    else
        RunComputerTurns();
    return true;
}

void Game::ResolveDeclaration(const char* how)
{
    ShowDeclaration(how);
    CheckDeclaration();
    if (hitCount != 0) {
        RevealTile();
        CheckFinished();
    }
}

void Game::ShowDeclaration(const char* how)
{
    Report(&GameObserver::OnDeclaration, currentPlayer, declaredNumber, how);
    ++declarationsMade[currentPlayer];
}

void Game::CheckDeclaration()
{
    hitCount = hiddenTally[currentPlayer][declaredNumber];
    ShowHitOrMiss();
}

void Game::ShowHitOrMiss()
{
    Report(&GameObserver::OnHitOrMiss, currentPlayer, hitCount);
    if (hitCount == 0 && currentPlayer != 1)
        RecordMiss();
}

void Game::RecordMiss()
{
    missedMask[currentPlayer] |= 1u << declaredNumber;
}

void Game::RevealTile()
{
    PickRevealSlot();
    Report(&GameObserver::OnHandTileHidden, currentPlayer, revealSlot);
    hiddenTally[currentPlayer].Remove(declaredNumber);
    faceUpTally.Add(declaredNumber);
    hand[currentPlayer][revealSlot] = 0;
    --tilesLeft[currentPlayer];
}

void Game::PickRevealSlot()
{
    const int h = HandSize();
    for (int i = 1; i <= h; ++i)
        std::swap(slotOrder[i], slotOrder[UniformFrom1To(random_, h)]);
    for (int j = 1; j <= h; ++j) {
        if (hand[currentPlayer][slotOrder[j]] == declaredNumber) {
            revealSlot = slotOrder[j];
            return;
        }
    }
    assert(false && "a hit always has a matching slot");
}

void Game::CheckFinished()
{
    CountFaceUp();
    Report(&GameObserver::OnFaceUpTiles, faceUpPerNumber);
    if (tilesLeft[currentPlayer] != 0)
        return;
    ++finishCount;
    place[currentPlayer] = finishCount;
    Report(&GameObserver::OnPlaceBadge, currentPlayer, finishCount);
    ScoreFinisher();
    Report(&GameObserver::OnFinisherScored, currentPlayer, points[currentPlayer]);
}

void Game::ScoreFinisher()
{
    int pointsSum = 0;
    for (int p = 1; p <= playerCount; ++p) {
        for (int s = 1; s <= HandSize(); ++s)
            pointsSum += hand[p][s];
    }
    points[currentPlayer] = pointsSum;
}

void Game::CheckGameOver()
{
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
    Report(&GameObserver::OnPoints, points, playerCount);
    Report(&GameObserver::OnGameEnded);
    gameOver = true;
}

} // namespace kazura
