// The lock that lets one program at a time read and replace KIROKU.txt: an flock on a file of its own.
#pragma once

#include "records/RecordReason.h"

#include <QString>

namespace kazura {

// Held while the record is read and written back. The lock file is only ever opened as a regular file of its own
// name (never through a link, never blocking) and never read; a lock left by a killed program is free at once,
// as the system lets go of a dead program's flock.
class RecordLock {
public:
    RecordLock() = default;
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;
    ~RecordLock() { Release(); }

    // Takes the lock at `path`, waiting a moment at most for another program's save; on failure `reason` says
    // why: held by another program, a link, folder, pipe or device in its place, or the system's error.
    bool Take(const QString& path, int waitMilliseconds, RecordReason& reason);
    // Removes the lock file and lets go of it.
    void Release();
    bool held() const { return file_ >= 0; }

private:
    enum class Try { Taken, Busy, Moved, Failed };
    Try TryOnce(RecordReason& reason);

    QString path_;
    int file_ = -1;
};

} // namespace kazura
