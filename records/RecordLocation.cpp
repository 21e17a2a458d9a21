// Finding the record's folder and carrying an old record over to the user's data folder.
#include "records/RecordLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace kazura {

namespace {

bool FolderWritable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() && MarkedWritable(folder);
}

// Remembers, beside the user's record, which old record the player has been told about.
QString MarkerPath(const RecordFile& user)
{
    return user.path() + QStringLiteral(".from");
}

bool AlreadyTold(const RecordFile& user, const QString& oldPath)
{
    QFile marker(MarkerPath(user));
    return marker.open(QIODevice::ReadOnly) && QString::fromUtf8(marker.readAll()) == oldPath;
}

void RememberTold(const RecordFile& user, const QString& oldPath)
{
    QString ignored;
    WriteWholeFile(MarkerPath(user), MarkerPath(user) + QStringLiteral(".saving"), oldPath.toUtf8(), ignored);
}

} // namespace

bool IsInstalledProgram(const QString& programFolder, const QString& appId)
{
    const QDir bin(programFolder);
    return bin.dirName() == QStringLiteral("bin") &&
           QFileInfo::exists(bin.absoluteFilePath(QStringLiteral("../share/metainfo/%1.metainfo.xml").arg(appId)));
}

RecordLocation FindRecordLocation(const QString& programFolder, const QString& userFolder, bool installed)
{
    const RecordFile beside(programFolder);
    if (!installed && FolderWritable(beside.folder()) &&
        (!QFileInfo::exists(beside.path()) || MarkedWritable(beside.path())))
        return {beside.folder(), {}};

    QDir().mkpath(userFolder);
    const RecordFile user(userFolder);
    RecordLocation location{user.folder(), {}};
    if (!QFileInfo::exists(beside.path()) || AlreadyTold(user, beside.path()))
        return location;

    using Kind = RecordProblem::Kind;
    QLockFile lock(user.lockPath());
    lock.setStaleLockTime(RecordFile::kStaleLockMilliseconds);
    if (!lock.tryLock(3000)) {
        location.notices.push_back({Kind::NotCarried, user.path(), QStringLiteral("cannot make %1").arg(user.lockPath()),
                                    beside.path()});
        return location;
    }
    if (QFileInfo::exists(user.path())) {
        location.notices.push_back({Kind::KeptUserRecord, user.path(), {}, beside.path()});
        RememberTold(user, beside.path());
        return location;
    }
    QFile old(beside.path());
    QString error;
    if (!old.open(QIODevice::ReadOnly)) {
        error = old.errorString();
    } else {
        const QByteArray bytes = old.readAll();
        if (old.error() != QFileDevice::NoError)
            error = old.errorString();
        else if (WriteWholeFile(user.path(), user.temporaryPath(), bytes, error)) {
            location.notices.push_back({Kind::Moved, user.path(), {}, beside.path()});
            RememberTold(user, beside.path());
            return location;
        }
    }
    location.notices.push_back({Kind::NotCarried, user.path(), error, beside.path()});
    return location;
}

} // namespace kazura
