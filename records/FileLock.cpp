// Taking a file's lock without ever blocking on, or being fed by, whatever was planted at its name.
#include "records/FileLock.h"

#include <QFile>

#include <chrono>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kazura {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What is in the lock's place when it is not a regular file; never a lock that anyone will let go.
RecordReason Refused(mode_t mode, const QString& file)
{
    using Code = RecordReason::Code;
    const Code code = S_ISLNK(mode) ? Code::Link : S_ISDIR(mode) ? Code::Folder : Code::NotAFile;
    return {code, 0, file};
}

} // namespace

FileLock::Try FileLock::TryOnce(RecordReason& reason)
{
    struct stat there {};
    // Refused before it is opened: opening a pipe could block, a device could have effects of its own.
    if (::fstatat(folder_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(there.st_mode)) {
        reason = Refused(there.st_mode, path_);
        return Try::Failed;
    }
    const int file =
        ::openat(folder_, name_.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (file < 0) {
        reason = errno == ELOOP ? Refused(S_IFLNK, path_) : RecordReason(RecordReason::Code::System, errno, path_);
        return Try::Failed;
    }
    struct stat opened {};
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) { // swapped between the look and the open
        reason = Refused(opened.st_mode, path_);
        ::close(file);
        return Try::Failed;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(file);
        if (error == EWOULDBLOCK || error == EINTR)
            return Try::Busy;
        reason = {RecordReason::Code::System, error, path_};
        return Try::Failed;
    }
    // The program that held it may have removed the file while this one waited: a lock on it guards nothing.
    if (::fstatat(folder_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(there, opened)) {
        ::close(file);
        return Try::Moved;
    }
    file_ = file;
    return Try::Taken;
}

bool FileLock::Take(const PlayerFolder& folder, const QString& name, int waitMilliseconds, RecordReason& reason)
{
    Release();
    name_ = QFile::encodeName(name);
    path_ = folder.path() + name;
    folder_ = ::fcntl(folder.descriptor(), F_DUPFD_CLOEXEC, 0);
    if (folder_ < 0) {
        reason = {RecordReason::Code::System, errno, path_};
        return false;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (int moved = 0;;) {
        switch (TryOnce(reason)) {
        case Try::Taken:
            return true;
        case Try::Failed:
            Release();
            return false;
        case Try::Moved:
            if (++moved < 100)
                continue; // at once: the lock was let go just now
            break;
        case Try::Busy:
            break;
        }
        if (Clock::now() >= until) {
            reason = {RecordReason::Code::LockHeld, 0, path_};
            Release();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void FileLock::Release()
{
    if (file_ >= 0) {
        // Removed while still held, so that a program that opened it meanwhile sees that it is gone and tries
        // again.
        struct stat mine {};
        struct stat there {};
        if (::fstat(file_, &mine) == 0 && ::fstatat(folder_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(mine, there))
            ::unlinkat(folder_, name_.constData(), 0);
        ::close(file_);
        file_ = -1;
    }
    if (folder_ >= 0) {
        ::close(folder_);
        folder_ = -1;
    }
}

} // namespace kazura
