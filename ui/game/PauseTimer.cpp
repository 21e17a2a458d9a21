// Pauses of the asked length.
#include "ui/game/PauseTimer.h"

#include <utility>

namespace kazura {

PauseTimer::PauseTimer()
{
    timer_.setSingleShot(true);
    // std::exchange empties over_ before calling it, so the callback may call Start again and set
    // a new one that is kept.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (over_)
            std::exchange(over_, {})();
    });
}

void PauseTimer::Start(int milliseconds, std::function<void()> over)
{
    over_ = std::move(over);
    StartTimer(milliseconds);
}

} // namespace kazura
