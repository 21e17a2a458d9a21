// The single-shot timer the playback holds each pause with. The game's own waits as long as each pause asks; a
// program that draws or drives the window from the same libraries may hold every pause for a length of its own.
#pragma once

#include <QObject>
#include <QTimer>

namespace kazura {

class PauseTimer : public QObject {
    Q_OBJECT

public:
    explicit PauseTimer(QObject* parent = nullptr);

    // Starts a pause of `milliseconds`, the length the pace asks for; timeout() ends it.
    virtual void Start(int milliseconds);
    virtual void Stop();
    virtual bool IsActive() const { return timer_.isActive(); }
    // What is left of the pause now running.
    virtual int RemainingTime() const { return timer_.remainingTime(); }
    // The length the pause now running was asked for; 0 when none runs.
    int Asked() const { return IsActive() ? asked_ : 0; }

signals:
    void timeout();

protected:
    QTimer timer_;
    int asked_ = 0;
};

// Holds each pause as if the default pace of one second were `milliseconds` long, so that every pause, also one
// that waits for the words, keeps its proportion to the others (0: each ends as soon as the event loop comes back).
class ScaledPauseTimer : public PauseTimer {
    Q_OBJECT

public:
    explicit ScaledPauseTimer(int milliseconds, QObject* parent = nullptr)
        : PauseTimer(parent), milliseconds_(milliseconds)
    {
    }

    void Start(int milliseconds) override;
    // The length of the default pace's pause from the next one on.
    void setLength(int milliseconds) { milliseconds_ = milliseconds; }

private:
    int milliseconds_;
};

} // namespace kazura
