// Follows whether assistive technology is active.
#include "ui/speech/SpeechPace.h"

#include <QAction>

namespace kazura {

SpeechPace::SpeechPace(QAction& choice) : QObject(&choice), choice_(choice)
{
    choice_.setChecked(QAccessible::isActive());
    QAccessible::installActivationObserver(this);
}

SpeechPace::~SpeechPace() { QAccessible::removeActivationObserver(this); }

void SpeechPace::accessibilityActiveChanged(bool active) { choice_.setChecked(active); }

} // namespace kazura
