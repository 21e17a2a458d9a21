// The game of the window: the core's session, worded through Qt's translations and paced on a Qt timer, with
// each thing the playback tells turned into a signal that the views connect to.
#pragma once

#include "play/GameSession.h"
#include "play/Words.h"
#include "ui/game/PauseTimer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace kazura {

class GameDriver : public QObject, private PlaybackListener {
    Q_OBJECT

public:
    // random: the game's source of chance, by default one seeded from the clock; pauses: the timer of the pauses
    // between bubbles, by default one that waits as long as the pace asks.
    explicit GameDriver(std::unique_ptr<SplitMix64> random = nullptr, std::unique_ptr<PauseClock> pauses = nullptr,
                        QObject* parent = nullptr);
    ~GameDriver() override;

    GameSession& session() { return *session_; }
    const GameSession& session() const { return *session_; }
    const Playback& playback() const { return session_->playback(); }
    const Board& board() const { return session_->board(); }
    const Words& words() const { return words_; }
    // The human may declare now: his turn, and the board has caught up with the game.
    bool HumanMayDeclare() const { return session_->playback().HumanMayDeclare(); }

signals:
    // A step is shown: every view takes it from here, with the board already showing it.
    void stepShown(const ShownStep& step);
    // Words for assistive technology, as one notification: the steps shown together, or an answer.
    void told(const QString& words, bool answer);
    // The end of the game is on the board: the records and the series are kept now.
    void gameEnded();
    // The end of the game has been told: windows about it may open now without cutting the words off.
    void gameEndTold();
    // Every reported step has been played.
    void caughtUp();

private:
    void StepShown(const ShownStep& step) override { emit stepShown(step); }
    void Told(const std::string& words, bool answer) override;
    void GameEnded() override { emit gameEnded(); }
    void GameEndTold() override { emit gameEndTold(); }
    void CaughtUp() override { emit caughtUp(); }

    Words words_;
    std::unique_ptr<PauseClock> pauses_;
    std::unique_ptr<GameSession> session_;
};

} // namespace kazura
