// Queues the engine's steps and plays them back at the pace chosen or of the words told.
#include "play/Playback.h"

#include "play/SpeechTime.h"

#include <utility>

namespace kazura {

namespace {

// The step as the human may see it: the deal hides his own tiles.
ShownStep AsShown(const Step& step)
{
    return std::visit(Overloaded{
                          [](const step::Deal& deal) -> ShownStep {
                              return shown::Deal{deal.playerCount, deal.opener, deal.handSize,
                                                 HumanHandView(deal.hand, deal.playerCount, deal.handSize), deal.table};
                          },
                          [](const auto& other) -> ShownStep { return other; },
                      },
                      step);
}

} // namespace

Playback::Playback(const Words& words, PauseClock& clock, PlaybackListener& listener)
    : words_(words), clock_(clock), listener_(listener)
{
}

void Playback::Take(const Step& step) { steps_.push_back(step); }

void Playback::Show(const ShownStep& step)
{
    board_.Show(step);
    // The human's declaration, or a deal, starts the stretch that a repeat tells again.
    const auto* declaration = std::get_if<step::Declaration>(&step);
    if ((declaration && declaration->player == kHuman) || std::holds_alternative<shown::Deal>(step))
        scene_.clear();
    if (const std::string text = words_.Told(step); !text.empty())
        Tell(text);
    listener_.StepShown(step);
}

void Playback::Tell(const std::string& text)
{
    scene_.push_back(text);
    pending_.push_back(text);
}

void Playback::Notify()
{
    if (pending_.empty())
        return;
    const std::string words = words_.Joined(pending_);
    pending_.clear();
    listener_.Told(Words::Notice(words), false);
}

int Playback::PauseLengthAfter(const ShownStep& step) const
{
    if (!pacedForSpeech_ && !std::holds_alternative<step::End>(step))
        return pace_;
    return PauseForSpeech(words_.Joined(pending_), pace_);
}

void Playback::Play()
{
    // A step that opens a modal window can come back here; the outer call goes on by itself.
    if (playing_ || bubbleUp_ || holds_ > 0)
        return;
    playing_ = true;
    // The end of the game has had its pause to be heard.
    if (std::exchange(endToldDue_, false))
        listener_.GameEndTold();
    showing_ = true;
    while (!steps_.empty()) {
        const ShownStep step = AsShown(steps_.front());
        steps_.pop_front();
        const bool ending = std::holds_alternative<step::End>(step);
        const auto* deal = std::get_if<shown::Deal>(&step);
        // The deal tells the human himself when he opens.
        turnToTell_ = !ending && !(deal && deal->opener == kHuman);
        Show(step);
        if (ending) {
            endToldDue_ = true;
            listener_.GameEnded();
        }
        if (PausesAfter(step)) {
            bubbleUp_ = true;
            clock_.Start(PauseLengthAfter(step), [this] { PauseOver(); });
            Notify();
            break;
        }
    }
    showing_ = false;
    playing_ = false;
    if (!IsRunning()) {
        if (std::exchange(turnToTell_, false))
            Show(shown::YourTurn{});
        Notify();
        listener_.CaughtUp();
    }
}

void Playback::PauseOver()
{
    bubbleUp_ = false;
    Show(shown::BubblesDown{});
    Play();
}

void Playback::Abandon()
{
    // A game whose end is kept but not yet told still gets its windows, before anything new is shown.
    const bool endUntold = std::exchange(endToldDue_, false);
    clock_.Stop();
    steps_.clear();
    bubbleUp_ = false;
    heldRemaining_ = -1;
    turnToTell_ = false;
    // Nothing of the old game is told or repeated once it is dropped.
    pending_.clear();
    scene_.clear();
    Show(shown::BubblesDown{});
    if (endUntold)
        listener_.GameEndTold();
}

void Playback::Hold()
{
    if (holds_++ > 0)
        return;
    if (const int remaining = clock_.Remaining(); remaining >= 0) {
        heldRemaining_ = remaining;
        clock_.Stop();
    }
}

void Playback::Resume()
{
    if (holds_ == 0 || --holds_ > 0)
        return;
    if (heldRemaining_ >= 0) {
        clock_.Start(std::exchange(heldRemaining_, -1), [this] { PauseOver(); });
    } else if (!bubbleUp_) {
        Play();
    }
}

void Playback::Say(const std::string& text)
{
    Tell(text);
    if (!playing_)
        Notify();
}

void Playback::Answer(const std::string& text) { listener_.Told(Words::Notice(text), true); }

} // namespace kazura
