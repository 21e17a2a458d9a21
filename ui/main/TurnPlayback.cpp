// Turns the engine's steps into what the player sees, at the pace of one second per bubble or of the words told.
#include "ui/main/TurnPlayback.h"

#include "ui/main/Announcer.h"
#include "ui/main/BoardView.h"
#include "ui/main/SpeechPace.h"

#include <algorithm>

namespace kazura {

TurnPlayback::TurnPlayback(BoardView& board, QObject* parent) : QObject(parent), board_(board)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TurnPlayback::PauseOver);
}

void TurnPlayback::OnBoardCleared() { Push(ClearStep{}); }

void TurnPlayback::OnPlayerNames(int playerCount) { Push(NamesStep{playerCount}); }

void TurnPlayback::OnHands(const HandTable& hand, int playerCount, int handSize)
{
    Push(HandsStep{HumanHandView(hand, playerCount, handSize), playerCount, handSize});
}

void TurnPlayback::OnFaceUpTiles(const NumberTable& faceUpPerNumber) { Push(FaceUpStep{faceUpPerNumber}); }

void TurnPlayback::OnDeclaration(int player, int number, const char*) { Push(DeclarationStep{player, number}); }

void TurnPlayback::OnHitOrMiss(int player, int matchingTiles) { Push(HitOrMissStep{player, matchingTiles > 0}); }

void TurnPlayback::OnTileRevealed(int player, int slot) { Push(RevealStep{player, slot}); }

void TurnPlayback::OnPlaceBadge(int player, int place) { Push(PlaceStep{player, place}); }

void TurnPlayback::OnPoints(const PlayerTable& points, int playerCount) { Push(PointsStep{points, playerCount}); }

void TurnPlayback::OnGameEnded()
{
    Push(EndStep{});
    Push(EndToldStep{});
}

bool TurnPlayback::Apply(const Step& step)
{
    Tell(step);
    if (std::holds_alternative<ClearStep>(step)) {
        board_.HideBubbles();
        board_.ClearBoard();
    } else if (const auto* names = std::get_if<NamesStep>(&step)) {
        board_.ShowPlayerNames(names->playerCount);
    } else if (const auto* hands = std::get_if<HandsStep>(&step)) {
        board_.ShowHands(hands->hand, hands->playerCount, hands->handSize);
    } else if (const auto* faceUp = std::get_if<FaceUpStep>(&step)) {
        board_.ShowFaceUpTiles(faceUp->perNumber);
    } else if (const auto* declaration = std::get_if<DeclarationStep>(&step)) {
        board_.ShowDeclarationBubble(declaration->player, declaration->number);
        return true;
    } else if (const auto* result = std::get_if<HitOrMissStep>(&step)) {
        board_.ShowHitOrMissBubble(result->hit);
        return true;
    } else if (const auto* reveal = std::get_if<RevealStep>(&step)) {
        board_.HideHandTile(reveal->player, reveal->slot);
    } else if (const auto* place = std::get_if<PlaceStep>(&step)) {
        board_.ShowPlaceBadge(place->player, place->place);
    } else if (const auto* points = std::get_if<PointsStep>(&step)) {
        board_.ShowPoints(points->points, points->playerCount);
    } else if (std::holds_alternative<EndStep>(step)) {
        emit gameEnded();
        // The points are left to be heard before anything opens over them.
        return true;
    } else if (std::holds_alternative<EndToldStep>(step)) {
        emit gameEndTold();
    }
    return false;
}

int TurnPlayback::PauseAfter(const Step& step) const
{
    if (!pacedForSpeech_ && !std::holds_alternative<EndStep>(step))
        return pauseLength_;
    // What was told since the last pause is what a screen reader says during this one.
    return PauseForSpeech(announcer_ ? announcer_->Pending() : QString(), pauseLength_);
}

void TurnPlayback::Tell(const Step& step)
{
    const bool ending = std::holds_alternative<EndStep>(step) || std::holds_alternative<EndToldStep>(step);
    turnToTell_ = !ending;
    AnnouncedStep announced;
    if (std::holds_alternative<ClearStep>(step)) {
        dealing_ = true;
        declaringPlayer_ = 0;
        emit newGameShown();
        return;
    } else if (const auto* names = std::get_if<NamesStep>(&step)) {
        dealPlayers_ = names->playerCount;
        return;
    } else if (const auto* faceUp = std::get_if<FaceUpStep>(&step)) {
        if (!dealing_)
            return;
        // The deal is told with whoever opens: the engine has already queued his first declaration.
        dealing_ = false;
        const auto* opening = steps_.empty() ? nullptr : std::get_if<DeclarationStep>(&steps_.front());
        announced = told::Deal{dealPlayers_, opening ? opening->player : kHuman, faceUp->perNumber};
        turnToTell_ = opening != nullptr;
    } else if (const auto* declaration = std::get_if<DeclarationStep>(&step)) {
        declaredNumber_ = declaration->number;
        declaringPlayer_ = declaration->player;
        announced = told::Declaration{declaration->player, declaration->number};
    } else if (const auto* result = std::get_if<HitOrMissStep>(&step)) {
        // A hit is told with the tile it sends to the table, which the board shows after the pause; the
        // engine has already queued it. It bears the number just declared.
        const auto* reveal = steps_.empty() ? nullptr : std::get_if<RevealStep>(&steps_.front());
        told::HitOrMiss told{result->player, result->hit};
        if (result->hit && reveal && reveal->player == result->player) {
            told.slot = reveal->slot;
            told.number = declaredNumber_;
        }
        announced = told;
    } else if (const auto* place = std::get_if<PlaceStep>(&step)) {
        announced = told::Place{place->player, place->place};
    } else if (const auto* points = std::get_if<PointsStep>(&step)) {
        announced = told::Points{points->points, points->playerCount};
    } else {
        if (std::holds_alternative<EndStep>(step))
            declaringPlayer_ = 0;
        return;
    }
    if (announcer_)
        announcer_->Announce(announced);
    emit stepTold(announced);
}

void TurnPlayback::Forward(const Step& step)
{
    for (GameObserver* view : shownObservers_) {
        if (std::holds_alternative<ClearStep>(step))
            view->OnBoardCleared();
        else if (const auto* names = std::get_if<NamesStep>(&step))
            view->OnPlayerNames(names->playerCount);
        else if (const auto* hands = std::get_if<HandsStep>(&step))
            view->OnHands(hands->hand.Table(), hands->playerCount, hands->handSize);
        else if (const auto* faceUp = std::get_if<FaceUpStep>(&step))
            view->OnFaceUpTiles(faceUp->perNumber);
        else if (const auto* declaration = std::get_if<DeclarationStep>(&step))
            view->OnDeclaration(declaration->player, declaration->number, "");
        else if (const auto* result = std::get_if<HitOrMissStep>(&step))
            view->OnHitOrMiss(result->player, result->hit ? 1 : 0);
        else if (const auto* reveal = std::get_if<RevealStep>(&step))
            view->OnTileRevealed(reveal->player, reveal->slot);
        else if (const auto* place = std::get_if<PlaceStep>(&step))
            view->OnPlaceBadge(place->player, place->place);
        else if (const auto* points = std::get_if<PointsStep>(&step))
            view->OnPoints(points->points, points->playerCount);
        else if (std::holds_alternative<EndStep>(step))
            view->OnGameEnded();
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
        const bool pause = Apply(step);
        Forward(step);
        if (pause) {
            bubbleUp_ = true;
            timer_.start(PauseAfter(step));
            emit paused();
            break;
        }
    }
    playing_ = false;
    if (!isRunning()) {
        if (turnToTell_ && announcer_)
            announcer_->Announce(told::YourTurn{});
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
    const bool endUntold = std::any_of(steps_.begin(), steps_.end(),
                                       [](const Step& step) { return std::holds_alternative<EndToldStep>(step); }) &&
                           std::none_of(steps_.begin(), steps_.end(),
                                        [](const Step& step) { return std::holds_alternative<EndStep>(step); });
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
