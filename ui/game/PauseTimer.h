// The playback's pauses on a Qt single-shot timer: the game's own, which waits as long as each pause asks.
#pragma once

#include "play/Playback.h"

#include <QTimer>

namespace kazura {

class PauseTimer : public PauseClock {
public:
    PauseTimer();

    void Start(int milliseconds, std::function<void()> over) override;
    void Stop() override { timer_.stop(); }
    int Remaining() const override { return timer_.isActive() ? timer_.remainingTime() : -1; }

protected:
    // Starts the timer itself for `milliseconds`, which another timer may stretch or shorten.
    void StartTimer(int milliseconds) { timer_.start(milliseconds); }

private:
    QTimer timer_;
    std::function<void()> over_;
};

} // namespace kazura
