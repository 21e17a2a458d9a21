// Follows whether a screen reader runs, as the accessibility bus tells it.
#include "ui/speech/SpeechPace.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace kazura {

namespace {

const QString kBus = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kScreenReader = QStringLiteral("ScreenReaderEnabled");

} // namespace

SpeechPace::SpeechPace(QAction& choice) : QObject(&choice), choice_(choice)
{
    QDBusConnection session = QDBusConnection::sessionBus();
    // Without a session bus or its accessibility service there is no screen reader to follow.
    if (!session.isConnected())
        return;
    session.connect(kBus, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(statusChanged(QString, QVariantMap, QStringList)));
    QDBusMessage ask = QDBusMessage::createMethodCall(kBus, kPath, kProperties, QStringLiteral("Get"));
    ask << kStatus << kScreenReader;
    // Asked without waiting: the window opens at once, and the choice follows when the answer comes.
    session.callWithCallback(ask, this, SLOT(statusRead(QDBusMessage)));
}

void SpeechPace::statusRead(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        Follow(reply.arguments().constFirst().value<QDBusVariant>().variant().toBool());
}

void SpeechPace::statusChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    if (interface == kStatus && changed.contains(kScreenReader))
        Follow(changed.value(kScreenReader).toBool());
}

void SpeechPace::Follow(bool screenReader) { choice_.setChecked(screenReader); }

} // namespace kazura
