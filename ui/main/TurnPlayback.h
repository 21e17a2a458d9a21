// Plays the engine's reported steps back on the board, one pause per bubble, with a single-shot timer.
#pragma once

#include "engine/GameObserver.h"
#include "players/HumanView.h"
#include "ui/main/Announcer.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <variant>
#include <vector>

namespace kazura {

class BoardView;

class TurnPlayback : public QObject, public GameObserver {
    Q_OBJECT

public:
    explicit TurnPlayback(BoardView& board, QObject* parent = nullptr);

    // The length of each pause from the next one on, also in the middle of a sequence.
    void setPauseLength(int milliseconds) { pauseLength_ = milliseconds; }
    int pauseLength() const { return pauseLength_; }
    // Each pause lasts at least as long as a screen reader takes to say what was told during it.
    void setPacedForSpeech(bool paced) { pacedForSpeech_ = paced; }
    bool pacedForSpeech() const { return pacedForSpeech_; }
    // The length the pause now running was started with; 0 when none runs.
    int runningPause() const { return timer_.isActive() ? timer_.interval() : 0; }
    // Tells each step to assistive technology as it is shown.
    void setAnnouncer(Announcer* announcer) { announcer_ = announcer; }
    // Hands each step to `view` once the board shows it, as the engine reported it.
    void AddShownObserver(GameObserver* view) { shownObservers_.push_back(view); }

    // Steps are waiting or a bubble is on screen: the sequence has not come back yet.
    bool isRunning() const { return !steps_.empty() || bubbleUp_; }
    // The player whose declaration is shown last in the game on screen; 0 before the first and after the end.
    int declaringPlayer() const { return declaringPlayer_; }

    // Plays what the engine has reported since, up to the next pause.
    void Play();
    // Drops every pending step of the game on screen and takes any bubble down.
    void Abandon();
    // A modal window holds the sequence while it is open; calls nest.
    void Hold();
    void Resume();

    // The engine's steps, queued for playback.
    void OnBoardCleared() override;
    void OnPlayerNames(int playerCount) override;
    void OnHands(const HandTable& hand, int playerCount, int handSize) override;
    void OnFaceUpTiles(const NumberTable& faceUpPerNumber) override;
    void OnDeclaration(int player, int number, const char* how) override;
    void OnHitOrMiss(int player, int matchingTiles) override;
    void OnTileRevealed(int player, int slot) override;
    void OnPlaceBadge(int player, int place) override;
    void OnPoints(const PlayerTable& points, int playerCount) override;
    void OnGameEnded() override;

signals:
    // The end-of-game step is being played: the records and the series are kept now.
    void gameEnded();
    // The end of the game has been told: windows about it may open now without cutting the words off.
    void gameEndTold();
    // Every reported step has been played.
    void finished();
    // A pause begins: after a bubble, or at the game's end while its words are heard.
    void paused();
    // A new game's board is being shown.
    void newGameShown();
    // A step is being shown, as a screen reader is told it.
    void stepTold(const AnnouncedStep& step);

private:
    // The engine's steps as they wait to be shown, each with only its own facts.
    struct ClearStep {};
    struct NamesStep {
        int playerCount;
    };
    struct HandsStep {
        HumanHandView hand;
        int playerCount;
        int handSize;
    };
    struct FaceUpStep {
        NumberTable perNumber;
    };
    struct DeclarationStep {
        int player;
        int number;
    };
    struct HitOrMissStep {
        int player;
        bool hit;
    };
    struct RevealStep {
        int player;
        int slot;
    };
    struct PlaceStep {
        int player;
        int place;
    };
    struct PointsStep {
        PlayerTable points;
        int playerCount;
    };
    // The game is over: the records are kept now, and its end is left to be heard.
    struct EndStep {};
    // The end has been heard: windows about it may open.
    struct EndToldStep {};
    using Step = std::variant<ClearStep, NamesStep, HandsStep, FaceUpStep, DeclarationStep, HitOrMissStep, RevealStep,
                              PlaceStep, PointsStep, EndStep, EndToldStep>;

    void Push(Step step) { steps_.push_back(step); }
    // Applies one step; true when a pause follows it.
    bool Apply(const Step& step);
    void PauseOver();
    void Tell(const Step& step);
    void Forward(const Step& step);
    // How long the board holds after a step; the end of the game is always left to be heard before a window
    // opens over it.
    int PauseAfter(const Step& step) const;

    BoardView& board_;
    QTimer timer_;
    std::deque<Step> steps_;
    int pauseLength_ = 1000;
    bool pacedForSpeech_ = false;
    bool bubbleUp_ = false;
    int holds_ = 0;
    int heldRemaining_ = -1;
    bool playing_ = false;
    Announcer* announcer_ = nullptr;
    std::vector<GameObserver*> shownObservers_;
    bool dealing_ = false;
    int dealPlayers_ = 0;
    int declaredNumber_ = 0;
    int declaringPlayer_ = 0;
    // A shown step leaves the human to declare once the playback has caught up, unless it ended the game.
    bool turnToTell_ = false;
};

} // namespace kazura
