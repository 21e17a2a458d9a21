// Bounded, non-blocking reads and whole-file replacements through a new temporary file, all inside one open folder.
#include "records/FileAccess.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kazura {

bool MarkedWritable(const QString& path)
{
    const QFileInfo info(path);
    return info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
}

namespace {

RecordReason SystemError(int number, const QString& file = {}) { return {RecordReason::Code::System, number, file}; }

QByteArray Encoded(const QString& name) { return QFile::encodeName(name); }

RecordReason NotRegular(mode_t mode, const QString& file = {})
{
    using Code = RecordReason::Code;
    return {S_ISLNK(mode) ? Code::Link : S_ISDIR(mode) ? Code::Folder : Code::NotAFile, 0, file};
}

// Makes a finished rename last through a power cut; a folder that cannot be synced changes nothing.
void SyncFolder(const PlayerFolder& folder)
{
    const int readable = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0) {
        ::fsync(readable);
        ::close(readable);
    }
}

bool WriteAll(int file, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(file, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else {
            if (n == 0)
                errno = EIO;
            return false;
        }
    }
    return true;
}

} // namespace

FileKind KindOf(const PlayerFolder& folder, const QString& name)
{
    struct stat info {};
    if (::fstatat(folder.descriptor(), Encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return FileKind::Missing;
    return S_ISREG(info.st_mode) ? FileKind::Regular : S_ISLNK(info.st_mode) ? FileKind::Link : FileKind::Other;
}

bool MarkedReadOnly(const PlayerFolder& folder, const QString& name)
{
    struct stat info {};
    return ::fstatat(folder.descriptor(), Encoded(name).constData(), &info, 0) == 0 &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool Replaceable(const PlayerFolder& folder, const QString& name, RecordReason& reason)
{
    struct stat info {};
    if (::fstatat(folder.descriptor(), Encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return true;
        reason = SystemError(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = NotRegular(info.st_mode);
        return false;
    }
    if (!(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) {
        reason = {RecordReason::Code::ReadOnly};
        return false;
    }
    return true;
}

void RemoveFile(const PlayerFolder& folder, const QString& name)
{
    ::unlinkat(folder.descriptor(), Encoded(name).constData(), 0);
}

ReadResult ReadRegularFile(const PlayerFolder& folder, const QString& name, qsizetype most, QByteArray& bytes,
                           RecordReason& reason, bool followLinks)
{
    bytes.clear();
    const int at = folder.descriptor();
    const QByteArray encoded = Encoded(name);
    struct stat target {};
    if (::fstatat(at, encoded.constData(), &target, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        struct stat link {};
        // Nothing there, or a folder on the way that is missing: no file yet.
        if ((errno == ENOENT || errno == ENOTDIR) &&
            ::fstatat(at, encoded.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0)
            return ReadResult::Missing;
        reason = SystemError(errno); // a dangling link, a loop of links, a folder that may not be entered
        return ReadResult::Refused;
    }
    // Refused before it is opened: opening a pipe would block, and a device could be read without end.
    if (!S_ISREG(target.st_mode)) {
        reason = NotRegular(target.st_mode);
        return ReadResult::Refused;
    }
    const int file = ::openat(at, encoded.constData(),
                              O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (file < 0) {
        reason = !followLinks && errno == ELOOP ? NotRegular(S_IFLNK) : SystemError(errno);
        return ReadResult::Refused;
    }
    struct stat opened {};
    const bool looked = ::fstat(file, &opened) == 0;
    if (!looked || !S_ISREG(opened.st_mode)) { // swapped between the look and the open
        reason = looked ? NotRegular(opened.st_mode) : SystemError(errno);
        ::close(file);
        return ReadResult::Refused;
    }
    // Only what may be kept is read: a file of any size costs no more than the cap.
    bytes.resize(most + 1);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            break;
        else if (errno != EINTR) {
            reason = SystemError(errno);
            ::close(file);
            bytes.clear();
            return ReadResult::Refused;
        }
    }
    ::close(file);
    bytes.resize(done);
    return ReadResult::Read;
}

int OwnFileMode(const PlayerFolder& folder, const QString& name)
{
    struct stat info {};
    if (::fstatat(folder.descriptor(), Encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

bool WriteWholeFile(const PlayerFolder& folder, const QString& name, const QString& temporary, const QByteArray& bytes,
                    int mode, RecordReason& reason)
{
    const int at = folder.descriptor();
    const QByteArray encoded = Encoded(name);
    const QByteArray temporaryName = Encoded(temporary);
    const QString temporaryPath = folder.path() + temporary;
    struct stat old {};
    if (::fstatat(at, encoded.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(old.st_mode)) {
        reason = NotRegular(old.st_mode);
        return false;
    }
    // A stale temporary file, or a link someone planted in its place, is removed, never written through.
    if (::unlinkat(at, temporaryName.constData(), 0) != 0 && errno != ENOENT) {
        reason = SystemError(errno, temporaryPath);
        return false;
    }
    const int file =
        ::openat(at, temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        reason = SystemError(errno, temporaryPath);
        return false;
    }
    // Only the file just made is given its mode.
    bool written =
        (mode < 0 || ::fchmod(file, static_cast<mode_t>(mode)) == 0) && WriteAll(file, bytes) && ::fsync(file) == 0;
    if (!written)
        reason = SystemError(errno, temporaryPath);
    if (::close(file) != 0 && written) {
        written = false;
        reason = SystemError(errno, temporaryPath);
    }
    if (written && ::renameat(at, temporaryName.constData(), at, encoded.constData()) != 0) {
        written = false;
        reason = SystemError(errno);
    }
    if (!written) {
        ::unlinkat(at, temporaryName.constData(), 0);
        return false;
    }
    SyncFolder(folder);
    return true;
}

} // namespace kazura
