// Turns the engine's steps into what the player sees, at the pace of one second per bubble.
#include "ui/main/TurnPlayback.h"

#include "ui/main/Announcer.h"
#include "ui/main/BoardView.h"

#include <algorithm>

namespace kazura {

TurnPlayback::TurnPlayback(BoardView& board, QObject* parent) : QObject(parent), board_(board)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TurnPlayback::PauseOver);
}

void TurnPlayback::OnBoardCleared() { Push({Step::Kind::Clear}); }

void TurnPlayback::OnPlayerNames(int playerCount) { Push({Step::Kind::Names, 0, playerCount}); }

void TurnPlayback::OnHands(const HandTable& hand, int playerCount, int handSize)
{
    Step step{Step::Kind::Hands, playerCount, handSize};
    step.hand = hand;
    Push(step);
}

void TurnPlayback::OnFaceUpTiles(const NumberTable& faceUpPerNumber)
{
    Step step{Step::Kind::FaceUp};
    step.perNumber = faceUpPerNumber;
    Push(step);
}

void TurnPlayback::OnDeclaration(int player, int number, const char*)
{
    Push({Step::Kind::Declaration, player, number});
}

void TurnPlayback::OnHitOrMiss(int player, int hitCount) { Push({Step::Kind::HitOrMiss, player, hitCount}); }

void TurnPlayback::OnTileRevealed(int player, int slot) { Push({Step::Kind::HideTile, player, slot}); }

void TurnPlayback::OnPlaceBadge(int player, int place) { Push({Step::Kind::Badge, player, place}); }

void TurnPlayback::OnPoints(const PlayerTable& points, int playerCount)
{
    Step step{Step::Kind::Points, 0, playerCount};
    step.points = points;
    Push(step);
}

void TurnPlayback::OnGameEnded()
{
    Push({Step::Kind::End});
    Push({Step::Kind::Told});
}

bool TurnPlayback::Apply(const Step& step)
{
    Tell(step);
    switch (step.kind) {
    case Step::Kind::Clear:
        board_.HideBubbles();
        board_.ClearBoard();
        return false;
    case Step::Kind::Names:
        board_.ShowPlayerNames(step.value);
        return false;
    case Step::Kind::Hands:
        board_.ShowHands(step.hand, step.player, step.value);
        return false;
    case Step::Kind::FaceUp:
        board_.ShowFaceUpTiles(step.perNumber);
        return false;
    case Step::Kind::Declaration:
        board_.ShowDeclarationBubble(step.player, step.value);
        return true;
    case Step::Kind::HitOrMiss:
        board_.ShowHitOrMissBubble(step.value != 0);
        return true;
    case Step::Kind::HideTile:
        board_.HideHandTile(step.player, step.value);
        return false;
    case Step::Kind::Badge:
        board_.ShowPlaceBadge(step.player, step.value);
        return false;
    case Step::Kind::Points:
        board_.ShowPoints(step.points, step.value);
        return false;
    case Step::Kind::End:
        emit gameEnded();
        // The points are left to be heard before anything opens over them.
        return true;
    case Step::Kind::Told:
        emit gameEndTold();
        return false;
    }
    return false;
}

int TurnPlayback::EndPause() const
{
    // A screen reader speaks about ten characters in the time of one pause at the chosen pace; the points
    // stay on the board as long for everyone.
    constexpr int kCharactersPerPause = 10;
    const int told = announcer_ ? static_cast<int>(announcer_->Pending().size()) : 0;
    return pauseLength_ * std::max(1, (told + kCharactersPerPause - 1) / kCharactersPerPause);
}

void TurnPlayback::Tell(const Step& step)
{
    turnToTell_ = step.kind != Step::Kind::End && step.kind != Step::Kind::Told;
    using Kind = AnnouncedStep::Kind;
    AnnouncedStep told;
    switch (step.kind) {
    case Step::Kind::Clear:
        dealing_ = true;
        declaringPlayer_ = 0;
        emit newGameShown();
        return;
    case Step::Kind::Names:
        dealPlayers_ = step.value;
        return;
    case Step::Kind::FaceUp: {
        if (!dealing_)
            return;
        // The deal is told with whoever opens: the engine has already queued his first declaration.
        dealing_ = false;
        const bool computerOpens = !steps_.empty() && steps_.front().kind == Step::Kind::Declaration;
        told = {Kind::Deal, computerOpens ? steps_.front().player : 1, dealPlayers_};
        turnToTell_ = computerOpens;
        break;
    }
    case Step::Kind::Declaration:
        declaredNumber_ = step.value;
        declaringPlayer_ = step.player;
        told = {Kind::Declaration, step.player, step.value};
        break;
    case Step::Kind::HitOrMiss:
        told = {Kind::HitOrMiss, step.player, step.value != 0 ? 1 : 0};
        break;
    case Step::Kind::HideTile:
        // Only a hit reveals a tile: it bears the number just declared.
        told = {Kind::TileToTable, step.player, declaredNumber_, step.value};
        break;
    case Step::Kind::Badge:
        told = {Kind::Place, step.player, step.value};
        break;
    case Step::Kind::Points:
        told = {Kind::Points, 0, step.value, 0, step.points};
        break;
    case Step::Kind::End:
        declaringPlayer_ = 0;
        return;
    case Step::Kind::Hands:
    case Step::Kind::Told:
        return;
    }
    if (announcer_)
        announcer_->Announce(told);
    emit stepTold(Announcer::TextOf(told));
}

void TurnPlayback::Play()
{
    // A step that opens a modal window can come back here; the outer call goes on by itself.
    if (playing_ || bubbleUp_ || holds_ > 0)
        return;
    playing_ = true;
    while (!steps_.empty()) {
        const Step step = steps_.front();
        steps_.pop_front();
        if (Apply(step)) {
            bubbleUp_ = true;
            timer_.start(step.kind == Step::Kind::End ? EndPause() : pauseLength_);
            emit paused();
            break;
        }
    }
    playing_ = false;
    if (!isRunning()) {
        if (turnToTell_ && announcer_)
            announcer_->Announce({AnnouncedStep::Kind::YourTurn, 1});
        turnToTell_ = false;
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
    const bool endUntold =
        std::any_of(steps_.begin(), steps_.end(), [](const Step& step) { return step.kind == Step::Kind::Told; }) &&
        std::none_of(steps_.begin(), steps_.end(), [](const Step& step) { return step.kind == Step::Kind::End; });
    timer_.stop();
    steps_.clear();
    bubbleUp_ = false;
    heldRemaining_ = -1;
    dealing_ = false;
    turnToTell_ = false;
    declaringPlayer_ = 0;
    board_.HideBubbles();
    if (endUntold)
        emit gameEndTold();
}

void TurnPlayback::Hold()
{
    if (holds_++ > 0)
        return;
    if (timer_.isActive()) {
        heldRemaining_ = timer_.remainingTime();
        timer_.stop();
    }
}

void TurnPlayback::Resume()
{
    if (holds_ == 0 || --holds_ > 0)
        return;
    if (heldRemaining_ >= 0) {
        timer_.start(heldRemaining_);
        heldRemaining_ = -1;
    } else if (!bubbleUp_) {
        Play();
    }
}

} // namespace kazura
