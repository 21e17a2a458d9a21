// Finding the record's folder and carrying an old record over to the user's data folder.
#include "records/RecordLocation.h"

#include "records/FolderTrust.h"
#include "records/ProgramFolder.h"
#include "records/RecordFile.h"
#include "records/RecordLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kazura {

namespace {

bool FolderWritable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() && MarkedWritable(folder);
}

// Remembers, beside the user's record, which old record the player has been told about.
QString MarkerPath(const RecordFile& user) { return user.path() + QStringLiteral(".from"); }

bool AlreadyTold(const RecordFile& user, const QString& oldPath)
{
    QByteArray bytes;
    RecordReason ignored;
    return ReadRegularFile(MarkerPath(user), kMostRecordBytes, bytes, ignored) == ReadResult::Read &&
           QString::fromUtf8(bytes) == oldPath;
}

void RememberTold(const RecordFile& user, const QString& oldPath)
{
    RecordReason ignored;
    WriteWholeFile(MarkerPath(user), MarkerPath(user) + QStringLiteral(".saving"), oldPath.toUtf8(), -1, ignored);
}

} // namespace

bool IsInstalledProgram(const QString& programFolder, const QString& appId)
{
    const QDir bin(programFolder);
    // Debian puts games in <prefix>/games rather than <prefix>/bin.
    const QString name = bin.dirName();
    return (name == QStringLiteral("bin") || name == QStringLiteral("games")) &&
           QFileInfo::exists(bin.absoluteFilePath(QStringLiteral("../share/metainfo/%1.metainfo.xml").arg(appId)));
}

QString UserDataFolder(const QString& xdgDataHome, const QString& home)
{
    if (QDir::isAbsolutePath(xdgDataHome))
        return QDir::cleanPath(xdgDataHome) + QStringLiteral("/KAZURA");
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home) + QStringLiteral("/.local/share/KAZURA");
    return {};
}

RecordLocation FindRecordLocation(const QString& programFolder, const QString& userFolder, bool installed)
{
    const RecordFile beside(programFolder);
    if (!installed && FolderWritable(beside.folder()) &&
        (!QFileInfo::exists(beside.path()) || MarkedWritable(beside.path())))
        return {beside.folder(), {}};

    const RecordFile user(userFolder);
    RecordLocation location{user.folder(), {}};
    using Kind = RecordProblem::Kind;
    RecordReason error;
    if (!user.placed()) {
        if (QFileInfo::exists(beside.path()))
            location.notices.push_back(
                {Kind::NotCarried, user.path(), {RecordReason::Code::NoDataFolder}, beside.path()});
        return location;
    }
    // A folder that cannot be made shows when the record is carried over or saved, with the reason.
    const bool made = MakeFolder(user.folder(), error);
    if (!QFileInfo::exists(beside.path()) || AlreadyTold(user, beside.path()))
        return location;
    if (!made || !TrustedFolder(user.folder(), error)) {
        location.notices.push_back({Kind::NotCarried, user.path(), error, beside.path()});
        return location;
    }

    RecordLock lock;
    if (!lock.Take(user.lockPath(), RecordFile::kLockWaitMilliseconds, error)) {
        location.notices.push_back({Kind::NotCarried, user.path(), error, beside.path()});
        return location;
    }
    if (QFileInfo::exists(user.path())) {
        location.notices.push_back({Kind::KeptUserRecord, user.path(), {}, beside.path()});
        RememberTold(user, beside.path());
        return location;
    }
    QByteArray bytes;
    RecordReason distrust;
    const bool besideTrusted = TrustedFolder(beside.folder(), distrust);
    ReadResult read = ReadRegularFile(beside.path(), kMostRecordBytes, bytes, error, besideTrusted);
    if (read == ReadResult::Refused && !besideTrusted && error.code == RecordReason::Code::Link)
        error = distrust;                                // not followed in another's folder
    const bool whole = bytes.size() <= kMostRecordBytes; // carried over whole or not at all
    if (!whole)
        error = {RecordReason::Code::TooLong};
    if (read == ReadResult::Read && whole &&
        WriteWholeFile(user.path(), user.temporaryPath(), bytes, OwnFileMode(beside.path()), error)) {
        location.notices.push_back({Kind::Moved, user.path(), {}, beside.path()});
        RememberTold(user, beside.path());
        return location;
    }
    location.notices.push_back({Kind::NotCarried, user.path(), error, beside.path()});
    return location;
}

RecordLocation DefaultRecordLocation(const QString& appId)
{
    const QString program = ProgramFolder();
    return FindRecordLocation(program,
                              UserDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME")),
                              IsInstalledProgram(program, appId));
}

} // namespace kazura
