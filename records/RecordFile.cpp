// Reading KIROKU.txt and adding to it under its lock.
#include "records/RecordFile.h"

#include "records/FileLock.h"
#include "records/ProgramFolder.h"

#include <cerrno>

namespace kazura {

namespace {

// The folder, or one on the way to it, is not there (yet): nothing to read.
bool Missing(const RecordReason& reason)
{
    return reason.code == RecordReason::Code::System && (reason.number == ENOENT || reason.number == ENOTDIR);
}

} // namespace

RecordFile::RecordFile(QString folder, int lockWaitMilliseconds)
    : folder_(folder.isEmpty() ? QString() : WithOneSeparator(folder)), lockWait_(lockWaitMilliseconds)
{
}

RecordFile::State RecordFile::ReadBytes(const PlayerFolder& folder, const QString& name, QByteArray& bytes)
{
    // In the player's own folder a link in the record's place is his own doing.
    switch (ReadRegularFile(folder, name, kMostRecordBytes, bytes, lastError_, true)) {
    case ReadResult::Missing:
        return State::Missing;
    case ReadResult::Refused:
        return State::Unreadable;
    case ReadResult::Read:
        break;
    }
    // Not a record the program wrote; left as it is rather than kept as a backup cut short.
    if (bytes.size() > kMostRecordBytes) {
        lastError_ = {RecordReason::Code::TooLong};
        return State::Unreadable;
    }
    return State::Read;
}

RecordFile::State RecordFile::Read(RecordStatistics& stats) { return ReadStatistics(Name(), stats); }

RecordFile::State RecordFile::ReadKept(RecordStatistics& stats) { return ReadStatistics(KeptName(), stats); }

RecordFile::State RecordFile::ReadStatistics(const QString& name, RecordStatistics& stats)
{
    stats.Clear();
    if (!placed())
        return State::Missing;
    // Nothing is read from a folder that others could have planted it in.
    const PlayerFolder folder = PlayerFolder::Open(folder_, PlayerFolder::Make::No, lastError_);
    if (!folder.isOpen())
        return Missing(lastError_) ? State::Missing : State::Unreadable;
    QByteArray bytes;
    const State state = ReadBytes(folder, name, bytes);
    if (state != State::Read)
        return state;
    const ParsedRecords parsed = ParseRecordFile(bytes);
    stats = parsed.stats;
    if (parsed.damaged) {
        lastError_ = parsed.problem;
        return State::Damaged;
    }
    return State::Read;
}

PlayerFolder RecordFile::FolderToWrite()
{
    if (!placed()) {
        lastError_ = {RecordReason::Code::NoDataFolder};
        return {};
    }
    return PlayerFolder::Open(folder_, PlayerFolder::Make::Missing, lastError_);
}

bool RecordFile::Update(const std::function<void(RecordStatistics&)>& change, RecordStatistics& written)
{
    const PlayerFolder folder = FolderToWrite();
    if (!folder.isOpen())
        return false;
    if (MarkedReadOnly(folder, Name())) {
        lastError_ = {RecordReason::Code::ReadOnly};
        return false;
    }
    FileLock lock;
    if (!lock.Take(folder, LockName(), lockWait_, lastError_))
        return false;
    QByteArray bytes;
    const State state = ReadBytes(folder, Name(), bytes);
    if (state == State::Unreadable) // never overwrite what cannot be read
        return false;
    RecordStatistics stats;
    // The player's own file keeps its permissions in the new copy and in the backup; anything else (a link to
    // another file, no file yet) gives private ones.
    const int mode = OwnFileMode(folder, Name());
    if (state == State::Read) {
        const ParsedRecords parsed = ParseRecordFile(bytes);
        stats = parsed.stats;
        if (parsed.damaged && !WriteWholeFile(folder, BackupName(), BackupTemporaryName(), bytes, mode, lastError_)) {
            lastError_.backup = true;
            lastError_.file = backupPath();
            return false;
        }
    }
    change(stats);
    if (!WriteWholeFile(folder, Name(), TemporaryName(), FormatRecordFile(stats), mode, lastError_))
        return false;
    written = stats;
    return true;
}

void RecordFile::RemoveLeftovers()
{
    if (!placed())
        return;
    // Nothing is done in a folder that is not the player's own.
    RecordReason ignored;
    const PlayerFolder folder = PlayerFolder::Open(folder_, PlayerFolder::Make::No, ignored);
    if (!folder.isOpen() ||
        (KindOf(folder, TemporaryName()) == FileKind::Missing &&
         KindOf(folder, BackupTemporaryName()) == FileKind::Missing &&
         KindOf(folder, KeptTemporaryName()) == FileKind::Missing && KindOf(folder, LockName()) == FileKind::Missing))
        return;
    // A lock left by a killed save is taken over here and removed again.
    FileLock lock;
    if (!lock.Take(folder, LockName(), 0, ignored))
        return;
    RemoveFile(folder, TemporaryName());
    RemoveFile(folder, BackupTemporaryName());
    RemoveFile(folder, KeptTemporaryName());
}

bool RecordFile::Keep(const RecordStatistics& stats)
{
    const PlayerFolder folder = FolderToWrite();
    if (!folder.isOpen())
        return false;
    FileLock lock;
    if (!lock.Take(folder, LockName(), lockWait_, lastError_))
        return false;
    // Private unless the record itself is the player's own file with other permissions.
    return WriteWholeFile(folder, KeptName(), KeptTemporaryName(), FormatRecordFile(stats), OwnFileMode(folder, Name()),
                          lastError_);
}

bool RecordFile::HasKept()
{
    if (!placed())
        return false;
    RecordReason ignored;
    const PlayerFolder folder = PlayerFolder::Open(folder_, PlayerFolder::Make::No, ignored);
    return folder.isOpen() && KindOf(folder, KeptName()) != FileKind::Missing;
}

void RecordFile::DropKept()
{
    if (!placed())
        return;
    // Nothing is done in a folder that is not the player's own.
    RecordReason ignored;
    const PlayerFolder folder = PlayerFolder::Open(folder_, PlayerFolder::Make::No, ignored);
    if (folder.isOpen())
        RemoveFile(folder, KeptName());
}

} // namespace kazura
