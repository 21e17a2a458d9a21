// Keeps the player's choices in an INI file through QSettings, checking every value read back.
#include "ui/common/PlayerChoices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kazura {

namespace {

// Larger than any screen: a geometry beyond it was not written by a save.
constexpr int kMostPixels = 100000;

class Words {
    Q_DECLARE_TR_FUNCTIONS(kazura::PlayerChoices)
};

bool ReadWindow(const QSettings& settings, const QString& name, PlayerChoices::Window& window)
{
    const QString open = name + QStringLiteral("/open");
    const QString geometry = name + QStringLiteral("/geometry");
    bool good = true;
    if (settings.contains(open)) {
        const QString value = settings.value(open).toString();
        good = value == QStringLiteral("true") || value == QStringLiteral("false");
        window.open = good && value == QStringLiteral("true");
    }
    if (settings.contains(geometry)) {
        const QStringList parts = settings.value(geometry).toStringList();
        QList<int> numbers;
        for (const QString& part : parts) {
            bool ok = false;
            const int number = part.toInt(&ok);
            if (ok && std::abs(number) <= kMostPixels)
                numbers << number;
        }
        if (parts.size() == 4 && numbers.size() == 4 && numbers[2] > 0 && numbers[3] > 0)
            window.geometry = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
        else
            good = false;
    }
    return good;
}

void WriteWindow(QSettings& settings, const QString& name, const PlayerChoices::Window& window)
{
    settings.setValue(name + QStringLiteral("/open"), window.open);
    if (window.geometry.isValid()) {
        const QRect& g = window.geometry;
        settings.setValue(name + QStringLiteral("/geometry"),
                          QStringList{QString::number(g.x()), QString::number(g.y()), QString::number(g.width()),
                                      QString::number(g.height())});
    } else {
        settings.remove(name + QStringLiteral("/geometry"));
    }
}

} // namespace

QString ChoicesFile(const QString& xdgConfigHome, const QString& home)
{
    QString folder;
    if (QDir::isAbsolutePath(xdgConfigHome))
        folder = QDir::cleanPath(xdgConfigHome);
    else if (QDir::isAbsolutePath(home))
        folder = QDir::cleanPath(home) + QStringLiteral("/.config");
    else
        return {};
    return folder + QStringLiteral("/KAZURA/kazura.conf");
}

QString DefaultChoicesFile()
{
    return ChoicesFile(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
}

PlayerChoices LoadChoices(const QString& file, QString& problem)
{
    problem.clear();
    PlayerChoices choices;
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return choices;
    if (!info.isFile() || !info.isReadable()) {
        problem = Words::tr("設定ファイル %1 を読めないので、既定の設定で始めます").arg(file);
        return choices;
    }
    const QSettings settings(file, QSettings::IniFormat);
    bool good = settings.status() == QSettings::NoError;
    // A file of some length from which nothing could be read is not one a save wrote.
    good = good && (info.size() == 0 || !settings.allKeys().isEmpty());
    if (good && settings.contains(QStringLiteral("pace"))) {
        bool ok = false;
        const int pace = settings.value(QStringLiteral("pace")).toString().toInt(&ok);
        good = ok && IsPace(pace);
        if (good)
            choices.pace = pace;
    }
    if (good && settings.contains(QStringLiteral("turnCue"))) {
        const QString cue = settings.value(QStringLiteral("turnCue")).toString();
        good = cue == QStringLiteral("true") || cue == QStringLiteral("false");
        choices.turnCue = good && cue == QStringLiteral("true");
    }
    good = good && ReadWindow(settings, QStringLiteral("log"), choices.log);
    good = good && ReadWindow(settings, QStringLiteral("notes"), choices.notes);
    if (!good) {
        problem = Words::tr("設定ファイル %1 が壊れているので、既定の設定で始めます").arg(file);
        return PlayerChoices{};
    }
    return choices;
}

bool SaveChoices(const PlayerChoices& choices, const QString& file, QString& problem)
{
    problem.clear();
    if (file.isEmpty()) {
        problem = Words::tr("設定を保存する場所がありません (HOME が絶対パスではありません)");
        return false;
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QSettings settings(file, QSettings::IniFormat);
        // A damaged file is replaced whole: nothing of it is kept.
        settings.clear();
        settings.setValue(QStringLiteral("pace"), choices.pace);
        settings.setValue(QStringLiteral("turnCue"), choices.turnCue);
        WriteWindow(settings, QStringLiteral("log"), choices.log);
        WriteWindow(settings, QStringLiteral("notes"), choices.notes);
        settings.sync();
        if (settings.status() == QSettings::NoError)
            return true;
    }
    problem = Words::tr("設定ファイル %1 に保存できませんでした").arg(file);
    return false;
}

} // namespace kazura
