// The pace menu's choice to wait for the words: checked while a screen reader is active, and as the player picks it.
#pragma once

#include <QAccessible>
#include <QObject>

class QAction;

namespace kazura {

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
