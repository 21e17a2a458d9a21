// Queues the engine's steps as they will be shown and plays them back at the pace chosen or of the words told.
#include "ui/main/TurnPlayback.h"

#include "ui/main/Announcer.h"
#include "ui/main/BoardView.h"
#include "ui/main/SpeechPace.h"

#include <utility>

namespace kazura {

TurnPlayback::TurnPlayback(BoardView& board, std::unique_ptr<PauseTimer> timer, QObject* parent)
    : QObject(parent), board_(board), timer_(timer ? std::move(timer) : std::make_unique<PauseTimer>())
{
    timer_->setParent(this);
    connect(timer_.get(), &PauseTimer::timeout, this, &TurnPlayback::PauseOver);
}

void TurnPlayback::OnBoardCleared()
{
    dealing_ = true;
    steps_.push_back(shown::NewGame{});
}

void TurnPlayback::OnPlayerNames(int playerCount)
{
    dealPlayers_ = playerCount;
    steps_.push_back(shown::Names{playerCount});
}

void TurnPlayback::OnHands(const HandTable& hand, int playerCount, int handSize)
{
    steps_.push_back(shown::Hands{HumanHandView(hand, playerCount, handSize), playerCount, handSize});
}

void TurnPlayback::OnFaceUpTiles(const NumberTable& faceUpPerNumber)
{
    // The opener is filled in when the engine reports his first declaration; none follows when the human opens.
    if (dealing_)
        steps_.push_back(shown::Deal{dealPlayers_, kHuman, faceUpPerNumber});
    else
        steps_.push_back(shown::Table{faceUpPerNumber});
    dealing_ = false;
}

void TurnPlayback::OnDeclaration(int player, int number, const char*)
{
    if (auto* deal = steps_.empty() ? nullptr : std::get_if<shown::Deal>(&steps_.back()))
        deal->opener = player;
    lastDeclared_ = number;
    steps_.push_back(shown::Declaration{player, number});
}

void TurnPlayback::OnHitOrMiss(int player, int matchingTiles)
{
    steps_.push_back(shown::HitOrMiss{player, matchingTiles > 0});
}

void TurnPlayback::OnTileRevealed(int player, int slot)
{
    // A hit is told with the tile it sends to the table, which the board shows after the hit's pause.
    if (auto* hit = steps_.empty() ? nullptr : std::get_if<shown::HitOrMiss>(&steps_.back());
        hit && hit->hit && hit->player == player) {
        hit->slot = slot;
        hit->number = lastDeclared_;
    }
    steps_.push_back(shown::Reveal{player, slot});
}

void TurnPlayback::OnPlaceBadge(int player, int place) { steps_.push_back(shown::Place{player, place}); }

void TurnPlayback::OnPoints(const PlayerTable& points, int playerCount)
{
    steps_.push_back(shown::Points{points, playerCount});
}

void TurnPlayback::OnGameEnded() { steps_.push_back(shown::End{}); }

void TurnPlayback::Show(const ShownStep& step)
{
    const bool ending = std::holds_alternative<shown::End>(step);
    const auto* deal = std::get_if<shown::Deal>(&step);
    // The deal tells the human himself when he opens.
    turnToTell_ = !ending && !(deal && deal->opener == kHuman);
    emit stepShown(step);
    if (ending) {
        endToldDue_ = true;
        emit gameEnded();
    }
}

int TurnPlayback::PauseLengthAfter(const ShownStep& step) const
{
    if (!pacedForSpeech_ && !std::holds_alternative<shown::End>(step))
        return pauseLength_;
    return PauseForSpeech(announcer_ ? announcer_->Pending() : QString(), pauseLength_);
}

void TurnPlayback::Play()
{
    // A step that opens a modal window can come back here; the outer call goes on by itself.
    if (playing_ || bubbleUp_ || holds_ > 0)
        return;
    playing_ = true;
    // The end of the game has had its pause to be heard.
    if (std::exchange(endToldDue_, false))
        emit gameEndTold();
    while (!steps_.empty()) {
        const ShownStep step = steps_.front();
        steps_.pop_front();
        Show(step);
        if (PausesAfter(step)) {
            bubbleUp_ = true;
            timer_->Start(PauseLengthAfter(step));
            emit paused();
            break;
        }
    }
    playing_ = false;
    if (!isRunning()) {
        if (std::exchange(turnToTell_, false))
            emit stepShown(shown::YourTurn{});
        emit finished();
    }
}

void TurnPlayback::PauseOver()
{
    board_.HideBubbles();
    bubbleUp_ = false;
    Play();
}

void TurnPlayback::Abandon()
{
    // A game whose end is kept but not yet told still gets its windows, before anything new is shown.
    const bool endUntold = std::exchange(endToldDue_, false);
    timer_->Stop();
    steps_.clear();
    bubbleUp_ = false;
    heldRemaining_ = -1;
    dealing_ = false;
    turnToTell_ = false;
    board_.HideBubbles();
    if (endUntold)
        emit gameEndTold();
}

void TurnPlayback::Hold()
{
    if (holds_++ > 0)
        return;
    if (timer_->IsActive()) {
        heldRemaining_ = timer_->RemainingTime();
        timer_->Stop();
    }
}

void TurnPlayback::Resume()
{
    if (holds_ == 0 || --holds_ > 0)
        return;
    if (heldRemaining_ >= 0) {
        timer_->Start(heldRemaining_);
        heldRemaining_ = -1;
    } else if (!bubbleUp_) {
        Play();
    }
}

} // namespace kazura
