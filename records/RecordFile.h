// The record file KIROKU.txt: 32 lines in Shift_JIS with CR LF, read tolerantly, added to under a lock, replaced in one step.
#pragma once

#include "records/RecordStatistics.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kazura {

struct ParsedRecords {
    RecordStatistics stats;
    // Something in the file was not as written by the program; what could be read is in `stats`.
    bool damaged = false;
    QString problem; // the first thing found wrong
};

// Reads what it can: values separated by commas or line ends, blanks around numbers skipped, quoted texts.
ParsedRecords ParseRecordFile(const QByteArray& bytes);
// The file's exact bytes for the statistics.
QByteArray FormatRecordFile(const RecordStatistics& stats);

// The folder with exactly one separator at its end.
QString WithOneSeparator(const QString& folder);
// The folder that holds the program, ending in one separator.
QString MYpath();
// False for a file or folder whose permission bits forbid writing, also for a user (root) whom the system
// would let write anyway.
bool MarkedWritable(const QString& path);

// Replaces the file at `path` by `bytes` through `temporary`: write, flush, sync, then rename over. On any
// failure the old file is left exactly as it was, the temporary file is removed and `error` says why.
bool WriteWholeFile(const QString& path, const QString& temporary, const QByteArray& bytes, QString& error);

class RecordFile {
public:
    // A save holds the lock for milliseconds; a lock this old was left by a save that was killed before it
    // could even name its program.
    static constexpr int kStaleLockMilliseconds = 5000;

    enum class State { Missing, Read, Damaged, Unreadable };

    // folder: where KIROKU.txt lives.
    explicit RecordFile(QString folder);

    QString folder() const { return folder_; }
    QString path() const { return folder_ + QStringLiteral("KIROKU.txt"); }
    QString backupPath() const { return path() + QStringLiteral(".bak"); }
    // Held while the file is read and written back, so that two programs add to it in turn.
    QString lockPath() const { return path() + QStringLiteral(".lock"); }
    // The new content before it takes the file's name; only ever written under the lock.
    QString temporaryPath() const { return path() + QStringLiteral(".saving"); }
    QString backupTemporaryPath() const { return backupPath() + QStringLiteral(".saving"); }

    // How long a save waits for another program's save to finish.
    void setLockTimeout(int milliseconds) { lockTimeout_ = milliseconds; }

    // Fills stats from the file as it is now: the empty record when there is none; for a damaged file what
    // could be read; for an unreadable one the empty record.
    State Read(RecordStatistics& stats);
    // Under the lock: reads the file as it is now, keeps a damaged one as .bak, applies `change` and writes
    // the result, which `written` receives. On failure nothing on disk is worse than before.
    bool Update(const std::function<void(RecordStatistics&)>& change, RecordStatistics& written);
    // Removes what an interrupted save left behind, unless another program is saving right now.
    void RemoveLeftovers();

    QString lastError() const { return lastError_; }

private:
    State ReadBytes(QByteArray& bytes);

    QString folder_;
    int lockTimeout_ = 3000;
    QString lastError_;
};

} // namespace kazura
