// The record file KIROKU.txt: 32 lines in Shift_JIS with CR LF, read tolerantly, added to under a lock, replaced in one
// step.
#pragma once

#include "records/RecordStatistics.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>

namespace kazura {

// Why the record could not be read or written, or what is wrong in it; the window words it in its language.
struct RecordReason {
    enum class Code {
        None,
        System,       // `number` is the error number the system gave
        NotAFile,     // a pipe, device or socket has the file's name
        Folder,       // a folder has the file's name
        Link,         // a symbolic link has the file's name, where none is followed
        ReadOnly,     // the file's permissions forbid writing
        LockHeld,     // another program holds the lock file `file`
        NoDataFolder, // neither an absolute XDG_DATA_HOME nor an absolute HOME names the user's data folder
        NotOwnFolder, // the folder `file` belongs to another user
        SharedFolder, // other users may write in the folder `file`
        // What is wrong in a file that could be read.
        TooLong,        // far longer than any record
        NotShiftJis,    // bytes that are not Shift_JIS text
        QuoteNotClosed, // a quoted text is not closed
        TextAfterQuote, // text after a closing quote
        TooFewValues,   // fewer than 32 values
        TooManyValues,  // more than 32 values
        NotACount,      // value `number` (1 to 32) is not a count
        NotAPlainText,  // value `number` (1 to 32) is not a plain text
        NotTheAverage,  // value `number` (29 to 32) is not the average of the games and points read
    };
    RecordReason() = default;
    RecordReason(Code code, int number = 0, QString file = {}) : code(code), number(number), file(std::move(file)) {}

    Code code = Code::None;
    int number = 0;
    // The file the reason is about when it is not the record itself: the lock, a temporary file, the backup.
    QString file;
    // True when keeping the damaged file as its backup failed.
    bool backup = false;

    bool operator==(const RecordReason&) const = default;
};

// The reason in English, for standard error.
QString EnglishReason(const RecordReason& reason);

struct ParsedRecords {
    RecordStatistics stats;
    // Something in the file was not as written by the program; what could be read is in `stats`.
    bool damaged = false;
    RecordReason problem; // the first thing found wrong
};

// A real record has about 120 bytes; a file longer than this is not read, nor ever overwritten.
constexpr qsizetype kMostRecordBytes = 64 * 1024;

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

enum class ReadResult { Missing, Read, Refused };
// Reads a regular file without ever blocking: a pipe, device, socket or folder is refused without reading, and
// no more than `most` + 1 bytes are read. A symbolic link is followed only with `followLinks`, else refused (Link).
ReadResult ReadRegularFile(const QString& path, qsizetype most, QByteArray& bytes, RecordReason& reason,
                           bool followLinks = true);
// Makes the folder and any missing parent, each new one private to the user (0700).
bool MakeFolder(const QString& folder, RecordReason& reason);
// The permission bits of `path` when it is a regular file of the user's own (not a link), otherwise -1.
int OwnFileMode(const QString& path);

// Replaces the file at `path` by `bytes` through `temporary`, created new (a stale one is removed first, and a
// link there is never followed): write, sync, then rename over, which replaces a link at `path` instead of
// writing through it. The new file gets the permission bits `mode`, or with -1 is private to the user (0600).
// On any failure the old file is left exactly as it was, the temporary file is removed and `reason` says why.
bool WriteWholeFile(const QString& path, const QString& temporary, const QByteArray& bytes, int mode,
                    RecordReason& reason);

class RecordFile {
public:
    // How long a save waits for another program's save to finish: a moment, so the window never freezes; a
    // lock held longer fails the save, and the results wait for the next one.
    static constexpr int kLockWaitMilliseconds = 300;

    enum class State { Missing, Read, Damaged, Unreadable };

    // folder: where KIROKU.txt lives; empty when there is no such folder, and then nothing is read or written.
    explicit RecordFile(QString folder);

    QString folder() const { return folder_; }
    bool placed() const { return !folder_.isEmpty(); }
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
    // could be read; for an unreadable one the empty record. In a folder that is not the player's own, a link
    // in the file's place is not followed.
    State Read(RecordStatistics& stats);
    // Under the lock: reads the file as it is now, keeps a damaged one as .bak, applies `change` and writes
    // the result, which `written` receives. Nothing is saved in a folder that is not the player's own. On
    // failure nothing on disk is worse than before.
    bool Update(const std::function<void(RecordStatistics&)>& change, RecordStatistics& written);
    // Removes what an interrupted save left behind, unless another program is saving right now.
    void RemoveLeftovers();

    RecordReason lastError() const { return lastError_; }

private:
    State ReadBytes(QByteArray& bytes);

    QString folder_;
    int lockTimeout_ = kLockWaitMilliseconds;
    RecordReason lastError_;
};

} // namespace kazura
