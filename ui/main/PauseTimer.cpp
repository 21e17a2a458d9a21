// Pauses of the asked length, or scaled to another length of the default pace.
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

void ScaledPauseTimer::Start(int milliseconds)
{
    asked_ = milliseconds;
    timer_.start(static_cast<int>(static_cast<qint64>(milliseconds) * milliseconds_ / 1000));
}

} // namespace kazura
