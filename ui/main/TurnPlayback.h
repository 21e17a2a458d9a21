// Plays the engine's reported steps back one at a time, one pause per bubble, with a single-shot timer; each
// step goes to every view at once, as the board shows it.
#pragma once

#include "engine/GameObserver.h"
#include "ui/main/PauseTimer.h"
#include "ui/main/ShownStep.h"

#include <QObject>

#include <deque>
#include <memory>

namespace kazura {

class Announcer;
class BoardView;

class TurnPlayback : public QObject, public GameObserver {
    Q_OBJECT

public:
    // timer: holds the pauses; by default one that waits as long as each pause asks.
    explicit TurnPlayback(BoardView& board, std::unique_ptr<PauseTimer> timer = nullptr, QObject* parent = nullptr);

    // The length of each pause from the next one on, also in the middle of a sequence: the player's pace.
    void setPauseLength(int milliseconds) { pauseLength_ = milliseconds; }
    int pauseLength() const { return pauseLength_; }
    // Each pause lasts at least as long as a screen reader takes to say what was told during it.
    void setPacedForSpeech(bool paced) { pacedForSpeech_ = paced; }
    bool pacedForSpeech() const { return pacedForSpeech_; }
    // What was told since the last pause is what a screen reader says during the next one.
    void setAnnouncer(const Announcer* announcer) { announcer_ = announcer; }

    // Steps are waiting or a bubble is on screen: the sequence has not come back yet.
    bool isRunning() const { return !steps_.empty() || bubbleUp_; }

    // Plays what the engine has reported since, up to the next pause.
    void Play();
    // Drops every pending step of the game on screen and takes any bubble down.
    void Abandon();
    // A modal window holds the sequence while it is open; calls nest.
    void Hold();
    void Resume();

    // The engine's steps, queued as they will be shown.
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
    // A step is being shown: every view takes it from here, the board first.
    void stepShown(const ShownStep& step);
    // The end-of-game step is being played: the records and the series are kept now.
    void gameEnded();
    // The end of the game has been told: windows about it may open now without cutting the words off.
    void gameEndTold();
    // Every reported step has been played.
    void finished();
    // A pause begins: after a bubble, or at the game's end while its words are heard.
    void paused();

private:
    void Show(const ShownStep& step);
    void PauseOver();
    // How long the board holds after a step; the end of the game is always left to be heard before a window
    // opens over it.
    int PauseLengthAfter(const ShownStep& step) const;

    BoardView& board_;
    std::unique_ptr<PauseTimer> timer_;
    std::deque<ShownStep> steps_;
    int pauseLength_ = 1000;
    bool pacedForSpeech_ = false;
    bool bubbleUp_ = false;
    int holds_ = 0;
    int heldRemaining_ = -1;
    bool playing_ = false;
    const Announcer* announcer_ = nullptr;
    // While the engine deals, the table it reports is the deal's, told with the players and the opener.
    bool dealing_ = false;
    int dealPlayers_ = 0;
    int lastDeclared_ = 0;
    // The game's end has been shown and is being heard; its windows wait.
    bool endToldDue_ = false;
    // The human is told it is his turn once the playback has caught up, unless the last step ended the game or
    // the deal already told him.
    bool turnToTell_ = false;
};

} // namespace kazura
