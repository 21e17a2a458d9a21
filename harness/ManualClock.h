// A pause clock that a test or a replay advances by hand: no pause ends before its time is let pass.
#pragma once

#include "play/Playback.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace kazura {

class ManualClock final : public PauseClock {
public:
    void Start(int milliseconds, std::function<void()> over) override
    {
        asked_ = milliseconds;
        remaining_ = milliseconds;
        over_ = std::move(over);
        active_ = true;
    }
    void Stop() override { active_ = false; }
    int Remaining() const override { return active_ ? remaining_ : -1; }

    bool IsActive() const { return active_; }
    // The length the pause now running was asked for; 0 when none runs.
    int Asked() const { return active_ ? asked_ : 0; }

    // Lets `milliseconds` pass; a pause that runs out ends, which may start the next one.
    void Elapse(int milliseconds)
    {
        if (!active_)
            return;
        remaining_ = std::max(0, remaining_ - milliseconds);
        if (remaining_ == 0) {
            active_ = false;
            std::exchange(over_, {})();
        }
    }
    // Lets every pause run out, one after another, until none runs; false when they never stop.
    bool RunOut()
    {
        for (int pauses = 0; pauses < 100000; ++pauses) {
            if (!active_)
                return true;
            Elapse(remaining_);
        }
        return false;
    }

private:
    int asked_ = 0;
    int remaining_ = 0;
    bool active_ = false;
    std::function<void()> over_;
};

} // namespace kazura
