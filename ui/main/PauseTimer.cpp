// Pauses of the asked length, or of one fixed length.
#include "ui/main/PauseTimer.h"

namespace kazura {

PauseTimer::PauseTimer(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PauseTimer::timeout);
}

void PauseTimer::Start(int milliseconds)
{
    asked_ = milliseconds;
    timer_.start(milliseconds);
}

void PauseTimer::Stop() { timer_.stop(); }

void FixedPauseTimer::Start(int milliseconds)
{
    asked_ = milliseconds;
    timer_.start(milliseconds_);
}

} // namespace kazura
