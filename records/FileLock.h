// The lock that lets one program at a time read and replace one of the player's files: an flock on a file of its
// own beside it.
#pragma once

#include "records/PlayerFolder.h"
#include "records/RecordReason.h"

#include <QString>

namespace kazura {

// Held while a file is read and written back. The lock file is only ever opened as a regular file of its own
// name in the folder held open (never through a link, never blocking) and never read; a lock left by a killed
// program is free at once, as the system lets go of a dead program's flock.
class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { Release(); }

    // Takes the lock `name` in the folder, waiting `waitMilliseconds` at most for another program's save; on
    // failure `reason` says why: held by another program, a link, folder, pipe or device in its place, or the
    // system's error.
    bool Take(const PlayerFolder& folder, const QString& name, int waitMilliseconds, RecordReason& reason);
    // Removes the lock file and lets go of it.
    void Release();
    bool held() const { return file_ >= 0; }

private:
    enum class Try { Taken, Busy, Moved, Failed };
    Try TryOnce(RecordReason& reason);

    // The folder, kept open while the lock is held.
    int folder_ = -1;
    QByteArray name_;
    QString path_;
    int file_ = -1;
};

} // namespace kazura
