// Finding the record's folder and carrying an old record over to the user's data folder.
#include "records/RecordLocation.h"

#include "records/FileLock.h"
#include "records/ProgramFolder.h"
#include "records/RecordFile.h"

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
QString MarkerName() { return RecordFile::Name() + QStringLiteral(".from"); }

bool AlreadyTold(const PlayerFolder& user, const QString& oldPath)
{
    QByteArray bytes;
    RecordReason ignored;
    return ReadRegularFile(user, MarkerName(), kMostRecordBytes, bytes, ignored) == ReadResult::Read &&
           QString::fromUtf8(bytes) == oldPath;
}

void RememberTold(const PlayerFolder& user, const QString& oldPath)
{
    RecordReason ignored;
    WriteWholeFile(user, MarkerName(), MarkerName() + QStringLiteral(".saving"), oldPath.toUtf8(), -1, ignored);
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
    // A folder that cannot be made, or is not the player's own, shows when the record is carried over or saved,
    // with the reason.
    const PlayerFolder folder = PlayerFolder::Open(user.folder(), PlayerFolder::Make::Missing, error);
    if (!QFileInfo::exists(beside.path()) || (folder.isOpen() && AlreadyTold(folder, beside.path())))
        return location;
    if (!folder.isOpen()) {
        location.notices.push_back({Kind::NotCarried, user.path(), error, beside.path()});
        return location;
    }

    FileLock lock;
    if (!lock.Take(folder, RecordFile::LockName(), RecordFile::kLockWaitMilliseconds, error)) {
        location.notices.push_back({Kind::NotCarried, user.path(), error, beside.path()});
        return location;
    }
    if (KindOf(folder, RecordFile::Name()) != FileKind::Missing) {
        location.notices.push_back({Kind::KeptUserRecord, user.path(), {}, beside.path()});
        RememberTold(folder, beside.path());
        return location;
    }
    // Nothing is carried over from a folder that others could have planted it in.
    QByteArray bytes;
    ReadResult read = ReadResult::Refused;
    const PlayerFolder program = PlayerFolder::Open(beside.folder(), PlayerFolder::Make::No, error);
    if (program.isOpen())
        read = ReadRegularFile(program, RecordFile::Name(), kMostRecordBytes, bytes, error, true);
    const bool whole = bytes.size() <= kMostRecordBytes; // carried over whole or not at all
    if (!whole)
        error = {RecordReason::Code::TooLong};
    if (read == ReadResult::Read && whole &&
        WriteWholeFile(folder, RecordFile::Name(), RecordFile::TemporaryName(), bytes,
                       OwnFileMode(program, RecordFile::Name()), error)) {
        location.notices.push_back({Kind::Moved, user.path(), {}, beside.path()});
        RememberTold(folder, beside.path());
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
