// Plays the engine's reported steps back one at a time, one pause per bubble, on a timer the face hands in: each
// step goes to the board and then to every view at once, and the steps shown together are told as one
// notification. The pause rule lives here: the pace, holds while a window is open, and waiting for the words.
#pragma once

#include "engine/GameObserver.h"
#include "play/Board.h"
#include "play/Paces.h"
#include "play/Shown.h"
#include "play/Words.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kazura {

// The face's single-shot timer that holds each pause.
class PauseClock {
public:
    virtual ~PauseClock() = default;
    // Starts a pause of `milliseconds`; `over` runs once when it ends, unless it is stopped first.
    virtual void Start(int milliseconds, std::function<void()> over) = 0;
    virtual void Stop() = 0;
    // What is left of the pause now running; -1 when none runs.
    virtual int Remaining() const = 0;
};

// What the playback tells the face, in the order it happens.
class PlaybackListener {
public:
    virtual ~PlaybackListener() = default;
    // A step is shown: the board has taken it.
    virtual void StepShown(const ShownStep& step) = 0;
    // Words for the ear to hand to assistive technology now as one notification (Words::Notice): the steps shown
    // together up to a pause, a hint, or (`answer`) the answer to a question, told on its own.
    virtual void Told(const std::string& /*words*/, bool /*answer*/) {}
    // The end of the game is on the board: the records and the series are kept now.
    virtual void GameEnded() {}
    // The end of the game has been heard: windows about it may open now without cutting the words off.
    virtual void GameEndTold() {}
    // Every reported step has been played: the human may declare if the game goes on.
    virtual void CaughtUp() {}
};

class Playback final : public GameObserver {
public:
    Playback(const Words& words, PauseClock& clock, PlaybackListener& listener);

    // The length of each pause from the next one on, also in the middle of a sequence: the player's pace.
    void SetPace(int milliseconds) { pace_ = milliseconds; }
    int pace() const { return pace_; }
    // Each pause lasts at least as long as a screen reader takes to say what was told during it.
    void SetPacedForSpeech(bool paced) { pacedForSpeech_ = paced; }
    bool pacedForSpeech() const { return pacedForSpeech_; }

    const Board& board() const { return board_; }
    // Steps are waiting, being shown, or a bubble is on screen: the sequence has not come back yet.
    bool IsRunning() const { return showing_ || !steps_.empty() || bubbleUp_; }
    // The board has caught up with a game that goes on: it is the human's turn.
    bool HumanMayDeclare() const { return !IsRunning() && board_.dealt() && !board_.over(); }

    // The engine's steps, queued as they will be shown.
    void Take(const Step& step) override;
    // Plays what the engine has reported since, up to the next pause.
    void Play();
    // Drops every pending step of the game on screen and takes any bubble down.
    void Abandon();
    // A modal window holds the sequence while it is open; calls nest.
    void Hold();
    void Resume();

    // Words that are no step of play of their own (a hint), told the same way and repeated with the stretch.
    void Say(const std::string& text);
    // The answer to a player's question, told at once as a notification of its own.
    void Answer(const std::string& text);
    // Everything told since the human's last declaration (or the deal), up to his turn: what a repeat tells again
    // when a screen reader was cut short; empty before any deal and once a game is dropped.
    std::string LastScene() const { return words_.Joined(scene_); }

private:
    void Show(const ShownStep& step);
    void Tell(const std::string& text);
    void Notify();
    void PauseOver();
    // How long the board holds after a step; the end of the game is always left to be heard before a window
    // opens over it.
    int PauseLengthAfter(const ShownStep& step) const;

    const Words& words_;
    PauseClock& clock_;
    PlaybackListener& listener_;
    Board board_;
    std::deque<Step> steps_;
    int pace_ = kDefaultPace;
    bool pacedForSpeech_ = false;
    bool bubbleUp_ = false;
    int holds_ = 0;
    int heldRemaining_ = -1;
    // Play() is on the stack (a window it opened may call it again), and in it steps are being shown.
    bool playing_ = false;
    bool showing_ = false;
    // The game's end has been shown and is being heard; its windows wait.
    bool endToldDue_ = false;
    // The human is told it is his turn once the playback has caught up, unless the last step ended the game or
    // the deal already told him.
    bool turnToTell_ = false;
    // The words told since the last notification, and since the human's last declaration or the deal.
    std::vector<std::string> pending_;
    std::vector<std::string> scene_;
};

} // namespace kazura
