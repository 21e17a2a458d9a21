// How long a screen reader takes to say what the game tells, and the pace that leaves time for it.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

class QAction;

namespace kazura {

// The time a screen reader at its default rate takes to say a text as one notification: 0.8 s to start (the
// pause between utterances and the synthesizer's start, silence before and after), then the words.
int SpeakingTime(const QString& text);
// The time of the words alone: Japanese at 6 morae a second, anything else at 10 characters a second; a mark
// that a screen reader says as a word (a colon, a bracket; in Japanese also 、 and 。) counts as that word.
int WordsTime(const QString& text);

// The pause that leaves time to hear `told` at a pace whose pause is `pauseLength`: the default rate at the
// default pace of one second, proportionally faster or slower at the other paces, never shorter than the pace.
int PauseForSpeech(const QString& told, int pauseLength);

// The pace menu's choice to wait for the words: checked while a screen reader is active, and as the player
// picks it.
class SpeechPace : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit SpeechPace(QAction& choice);
    ~SpeechPace() override;

    // A screen reader has come or gone: the choice follows it; the player may still change it after.
    void accessibilityActiveChanged(bool active) override;

private:
    QAction& choice_;
};

} // namespace kazura
