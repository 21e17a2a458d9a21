// Holds each pause as if the default pace of one second were `milliseconds` long, so that every pause, also one
// that waits for the words, keeps its proportion to the others (0: each ends as soon as the event loop comes
// back). For programs that draw or drive the game's window from the same libraries.
#pragma once

#include "ui/game/PauseTimer.h"

namespace kazura {

class ScaledPauseTimer final : public PauseTimer {
public:
    explicit ScaledPauseTimer(int milliseconds) : milliseconds_(milliseconds) {}

    void Start(int milliseconds, std::function<void()> over) override
    {
        PauseTimer::Start(milliseconds, std::move(over));
        StartTimer(static_cast<int>(static_cast<long long>(milliseconds) * milliseconds_ / 1000));
    }
    // The length of the default pace's pause from the next one on.
    void setLength(int milliseconds) { milliseconds_ = milliseconds; }

private:
    int milliseconds_;
};

} // namespace kazura
