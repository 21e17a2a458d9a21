// Makes the session with the window's words and timer, and passes on what its playback tells.
#include "ui/game/GameDriver.h"

#include "ui/game/QtWords.h"

namespace kazura {

GameDriver::GameDriver(std::unique_ptr<SplitMix64> random, std::unique_ptr<PauseClock> pauses, QObject* parent)
    : QObject(parent), words_(QtTranslate), pauses_(pauses ? std::move(pauses) : std::make_unique<PauseTimer>())
{
    if (!random)
        random = std::make_unique<SplitMix64>(SplitMix64::FromClock());
    session_ =
        std::make_unique<GameSession>(std::move(random), words_, *pauses_, static_cast<PlaybackListener&>(*this));
}

GameDriver::~GameDriver() = default;

void GameDriver::Told(const std::string& words, bool answer) { emit told(Text(words), answer); }

} // namespace kazura
