// The pace menu's choice to wait for the words: checked while a screen reader runs (AT-SPI's ScreenReaderEnabled,
// which a screen reader sets on the accessibility bus as it starts and clears as it stops), and as the player
// picks it.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QAction;
class QDBusMessage;

namespace kazura {

class SpeechPace : public QObject {
    Q_OBJECT

public:
    explicit SpeechPace(QAction& choice);

private slots:
    // The accessibility bus's status has changed: a screen reader has come or gone.
    void statusChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void statusRead(const QDBusMessage& reply);

private:
    // The choice follows the screen reader; the player may still change it after.
    void Follow(bool screenReader);

    QAction& choice_;
};

} // namespace kazura
