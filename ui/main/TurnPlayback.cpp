// Turns the engine's steps into what the player sees, at the pace of one second per bubble.
#include "ui/main/TurnPlayback.h"

#include "ui/main/Announcer.h"
#include "ui/main/BoardView.h"

namespace kazura {

TurnPlayback::TurnPlayback(BoardView& board, QObject* parent) : QObject(parent), board_(board)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TurnPlayback::PauseOver);
}

void TurnPlayback::OnBoardCleared()
{
    Push({Step::Kind::Clear});
}

void TurnPlayback::OnPlayerNames(int playerCount)
{
    Push({Step::Kind::Names, 0, playerCount});
}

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

void TurnPlayback::OnHitOrMiss(int player, int hitCount)
{
    Push({Step::Kind::HitOrMiss, player, hitCount});
}

void TurnPlayback::OnTileRevealed(int player, int slot)
{
    Push({Step::Kind::HideTile, player, slot});
}

void TurnPlayback::OnPlaceBadge(int player, int place)
{
    Push({Step::Kind::Badge, player, place});
}

void TurnPlayback::OnPoints(const PlayerTable& points, int playerCount)
{
    Step step{Step::Kind::Points, 0, playerCount};
    step.points = points;
    Push(step);
}

void TurnPlayback::OnGameEnded()
{
    Push({Step::Kind::End});
}

bool TurnPlayback::Apply(const Step& step)
{
    Announce(step);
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
        return false;
    }
    return false;
}

void TurnPlayback::Announce(const Step& step)
{
    turnToTell_ = step.kind != Step::Kind::End;
    if (!announcer_)
        return;
    switch (step.kind) {
    case Step::Kind::Clear:
        dealing_ = true;
        break;
    case Step::Kind::FaceUp:
        if (dealing_) {
            // The deal is told with whoever opens: the engine has already queued his first declaration.
            dealing_ = false;
            const bool computerOpens = !steps_.empty() && steps_.front().kind == Step::Kind::Declaration;
            announcer_->Deal(dealPlayers_, computerOpens ? steps_.front().player : 1);
            turnToTell_ = computerOpens;
        }
        break;
    case Step::Kind::Declaration:
        announcer_->Declaration(step.player, step.value);
        break;
    case Step::Kind::HitOrMiss:
        announcer_->HitOrMiss(step.value != 0);
        break;
    case Step::Kind::HideTile:
        announcer_->TileToTable(step.player, step.value);
        break;
    case Step::Kind::Badge:
        announcer_->PlaceBadge(step.player, step.value);
        break;
    case Step::Kind::Points:
        announcer_->Points(step.points, step.value);
        break;
    case Step::Kind::Names:
        dealPlayers_ = step.value;
        break;
    case Step::Kind::Hands:
    case Step::Kind::End:
        break;
    }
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
            timer_.start(pauseLength_);
            emit paused();
            break;
        }
    }
    playing_ = false;
    if (!isRunning()) {
        if (turnToTell_ && announcer_)
            announcer_->HumansTurn();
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
    timer_.stop();
    steps_.clear();
    bubbleUp_ = false;
    heldRemaining_ = -1;
    dealing_ = false;
    turnToTell_ = false;
    board_.HideBubbles();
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
