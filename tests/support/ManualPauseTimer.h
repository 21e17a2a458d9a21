// A pause timer that a test advances by hand: no pause ends before the test lets its time pass.
#pragma once

#include "ui/main/PauseTimer.h"

#include <algorithm>

class ManualPauseTimer : public kazura::PauseTimer {
public:
    void Start(int milliseconds) override
    {
        asked_ = milliseconds;
        remaining_ = milliseconds;
        active_ = true;
    }
    void Stop() override { active_ = false; }
    bool IsActive() const override { return active_; }
    int RemainingTime() const override { return active_ ? remaining_ : -1; }

    // Lets `milliseconds` pass; a pause that runs out ends, which may start the next one.
    void Elapse(int milliseconds)
    {
        if (!active_)
            return;
        remaining_ = std::max(0, remaining_ - milliseconds);
        if (remaining_ == 0) {
            active_ = false;
            emit timeout();
        }
    }
    // Lets every pause run out, one after another, until none runs; false when they never stop.
    bool RunOut()
    {
        for (int pauses = 0; pauses < 10000; ++pauses) {
            if (!active_)
                return true;
            Elapse(remaining_);
        }
        return false;
    }

private:
    int remaining_ = 0;
    bool active_ = false;
};
