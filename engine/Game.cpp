// The deal, the turn sequence, the resolution of declarations, places and points.
#include "Game.h"

#include "../players/Strategies.h"

#include <cassert>
#include <utility>

namespace kazura {

const char* StrategyName(Strategy strategy)
{
    switch (strategy) {
    case Strategy::Human:
        return "human";
    case Strategy::RandomPossible:
        return "random";
    case Strategy::MostUnseen:
        return "most";
    case Strategy::SingleOrHumanHeld:
        return "single";
    }
    return "?";
}

Game::Game(RandomSource& random, GameObserver* observer) : random_(random), observer_(observer) {}

void Game::StartGame(int playerCountSetting)
{
    assert(playerCountSetting >= 2 && playerCountSetting <= kMaxPlayers);
    playerCount = playerCountSetting < 2 ? 2 : (playerCountSetting > kMaxPlayers ? kMaxPlayers : playerCountSetting);

    currentPlayer = UniformFrom1To(random_, playerCount);
    openerDraw = currentPlayer;
    gameOver = 0;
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
        for (int k = 1; k <= 7; ++k)
            missedNumbers[p][k] = 0;
        missCount[p] = 0;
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
    for (int k = 1; k <= faceUpByPlayers[playerCount]; ++k) {
        faceUpTiles[k] = deck[cursor++];
        faceUpTally.Add(faceUpTiles[k]);
    }
    faceUpCount = faceUpByPlayers[playerCount];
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
            if (gameOver == 1) {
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
    const int draw = UniformFrom1To(random_, 3);
    const Strategy strategy = PickStrategy(draw, declarationsMade[currentPlayer], playerCount);
    // The view counts the face-up tiles from faceUpTally, which every reveal keeps current.
    view.CountUnseenTiles({hiddenTally, playerCount, currentPlayer, faceUpTally, missedMask[currentPlayer]}, random_);
    if (const int chosen = ChooseNumber(strategy, view); chosen != 0)
        declaredNumber = chosen;
    ResolveDeclaration(strategy);
    if (hitCount != 0 && playerCount <= 3)
        --turnIndex;
}

bool Game::Image4_Click(int index)
{
    if (currentPlayer != 1 || gameOver != 0 || index < 0 || index >= kHighestNumber)
        return false;
    declaredNumber = index + 1;
    ResolveDeclaration(Strategy::Human);
    if (hitCount != 0 && playerCount <= 3 && tilesLeft[1] != 0)
        return true;
    CheckGameOver();
    if (gameOver == 1)
        EndGame();
    else
        RunComputerTurns();
    return true;
}

void Game::ResolveDeclaration(Strategy strategy)
{
    ShowDeclaration(strategy);
    CheckDeclaration();
    if (hitCount != 0) {
        RevealTile();
        CheckFinished();
    }
}

void Game::ShowDeclaration(Strategy strategy)
{
    Report(&GameObserver::OnDeclaration, currentPlayer, declaredNumber, strategy);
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
    const int p = currentPlayer;
    ++missCount[p];
    if (missCount[p] <= kMissTableSize)
        missedNumbers[p][missCount[p]] = declaredNumber;
    missedMask[p] |= 1u << declaredNumber;
}

void Game::RevealTile()
{
    PickRevealSlot();
    Report(&GameObserver::OnHandTileHidden, currentPlayer, revealSlot);
    ++faceUpCount;
    faceUpTiles[faceUpCount] = hand[currentPlayer][revealSlot];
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
    gameOver = 0;
    int finishedTally = 0;
    for (int p = 1; p <= playerCount; ++p) {
        if (tilesLeft[p] == 0)
            ++finishedTally;
    }
    if (finishedTally == playerCount)
        gameOver = 1;
}

void Game::EndGame()
{
    Report(&GameObserver::OnPoints, points, playerCount);
    Report(&GameObserver::OnGameEnded);
    gameOver = 1;
}

} // namespace kazura
