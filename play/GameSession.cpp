// Starts games and passes the human's declarations to the engine, then plays back what it reported.
#include "play/GameSession.h"

namespace kazura {

GameSession::GameSession(std::unique_ptr<RandomSource> random, const Words& words, PauseClock& clock,
                         PlaybackListener& listener)
    : random_(std::move(random)), game_(*random_, computers_), playback_(words, clock, listener)
{
    game_.SetObserver(&playback_);
}

GameSession::~GameSession() { game_.SetObserver(nullptr); }

void GameSession::StartGame()
{
    playback_.Abandon();
    game_.StartGame(settings_.playerCount);
    playback_.Play();
}

bool GameSession::Declare(int number)
{
    if (!playback_.HumanMayDeclare() || !game_.Declare(number))
        return false;
    playback_.Play();
    return true;
}

} // namespace kazura
