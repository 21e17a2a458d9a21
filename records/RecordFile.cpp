// Reading KIROKU.txt and adding to it under its lock.
#include "records/RecordFile.h"

#include "records/FolderTrust.h"
#include "records/ProgramFolder.h"
#include "records/RecordLock.h"

#include <QFile>
#include <QFileInfo>

namespace kazura {

RecordFile::RecordFile(QString folder) : folder_(folder.isEmpty() ? QString() : WithOneSeparator(folder)) {}

RecordFile::State RecordFile::ReadBytes(const QString& file, QByteArray& bytes)
{
    if (!placed())
        return State::Missing;
    // Only in the player's own folder is a link in the record's place his own doing.
    RecordReason distrust;
    const bool trusted = TrustedFolder(folder_, distrust);
    switch (ReadRegularFile(file, kMostRecordBytes, bytes, lastError_, trusted)) {
    case ReadResult::Missing:
        return State::Missing;
    case ReadResult::Refused:
        if (!trusted && lastError_.code == RecordReason::Code::Link)
            lastError_ = distrust;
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

RecordFile::State RecordFile::Read(RecordStatistics& stats) { return ReadStatistics(path(), stats); }

RecordFile::State RecordFile::ReadKept(RecordStatistics& stats) { return ReadStatistics(keptPath(), stats); }

RecordFile::State RecordFile::ReadStatistics(const QString& file, RecordStatistics& stats)
{
    stats.Clear();
    QByteArray bytes;
    const State state = ReadBytes(file, bytes);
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

bool RecordFile::Update(const std::function<void(RecordStatistics&)>& change, RecordStatistics& written)
{
    if (!placed()) {
        lastError_ = {RecordReason::Code::NoDataFolder};
        return false;
    }
    if (!MakeFolder(folder_, lastError_) || !TrustedFolder(folder_, lastError_))
        return false;
    if (QFileInfo::exists(path()) && !MarkedWritable(path())) {
        lastError_ = {RecordReason::Code::ReadOnly};
        return false;
    }
    RecordLock lock;
    if (!lock.Take(lockPath(), lockTimeout_, lastError_))
        return false;
    QByteArray bytes;
    const State state = ReadBytes(path(), bytes);
    if (state == State::Unreadable) // never overwrite what cannot be read
        return false;
    RecordStatistics stats;
    // The player's own file keeps its permissions in the new copy and in the backup; anything else (a link to
    // another file, no file yet) gives private ones.
    const int mode = OwnFileMode(path());
    if (state == State::Read) {
        const ParsedRecords parsed = ParseRecordFile(bytes);
        stats = parsed.stats;
        if (parsed.damaged && !WriteWholeFile(backupPath(), backupTemporaryPath(), bytes, mode, lastError_)) {
            lastError_.backup = true;
            lastError_.file = backupPath();
            return false;
        }
    }
    change(stats);
    if (!WriteWholeFile(path(), temporaryPath(), FormatRecordFile(stats), mode, lastError_))
        return false;
    written = stats;
    return true;
}

void RecordFile::RemoveLeftovers()
{
    const auto there = [](const QString& file) { return QFileInfo::exists(file) || QFileInfo(file).isSymLink(); };
    if (!placed() || (!there(temporaryPath()) && !there(backupTemporaryPath()) && !there(keptTemporaryPath()) &&
                      !QFileInfo::exists(lockPath())))
        return;
    // A lock left by a killed save is taken over here and removed again; nothing is done in another's folder.
    RecordReason ignored;
    RecordLock lock;
    if (!TrustedFolder(folder_, ignored) || !lock.Take(lockPath(), 0, ignored))
        return;
    QFile::remove(temporaryPath());
    QFile::remove(backupTemporaryPath());
    QFile::remove(keptTemporaryPath());
}

bool RecordFile::Keep(const RecordStatistics& stats)
{
    if (!placed()) {
        lastError_ = {RecordReason::Code::NoDataFolder};
        return false;
    }
    if (!MakeFolder(folder_, lastError_) || !TrustedFolder(folder_, lastError_))
        return false;
    RecordLock lock;
    if (!lock.Take(lockPath(), lockTimeout_, lastError_))
        return false;
    // Private unless the record itself is the player's own file with other permissions.
    return WriteWholeFile(keptPath(), keptTemporaryPath(), FormatRecordFile(stats), OwnFileMode(path()), lastError_);
}

void RecordFile::DropKept()
{
    RecordReason ignored;
    if (placed() && TrustedFolder(folder_, ignored))
        QFile::remove(keptPath());
}

} // namespace kazura
