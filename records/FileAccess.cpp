// Bounded, non-blocking reads and whole-file replacements through a new temporary file.
#include "records/FileAccess.h"

#include <QDir>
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

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

RecordReason NotRegular(mode_t mode, const QString& file = {})
{
    using Code = RecordReason::Code;
    return {S_ISLNK(mode) ? Code::Link : S_ISDIR(mode) ? Code::Folder : Code::NotAFile, 0, file};
}

// Makes a finished rename last through a power cut; a folder that cannot be synced changes nothing.
void SyncFolder(const QString& file)
{
    const int folder = ::open(Encoded(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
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

ReadResult ReadRegularFile(const QString& path, qsizetype most, QByteArray& bytes, RecordReason& reason,
                           bool followLinks)
{
    bytes.clear();
    const QByteArray name = Encoded(path);
    struct stat target {};
    if ((followLinks ? ::stat(name.constData(), &target) : ::lstat(name.constData(), &target)) != 0) {
        struct stat link {};
        // Nothing there, or a folder on the way that is missing: no file yet.
        if ((errno == ENOENT || errno == ENOTDIR) && ::lstat(name.constData(), &link) != 0)
            return ReadResult::Missing;
        reason = SystemError(errno); // a dangling link, a loop of links, a folder that may not be entered
        return ReadResult::Refused;
    }
    // Refused before it is opened: opening a pipe would block, and a device could be read without end.
    if (!S_ISREG(target.st_mode)) {
        reason = NotRegular(target.st_mode);
        return ReadResult::Refused;
    }
    const int file =
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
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

bool MakeFolder(const QString& folder, RecordReason& reason)
{
    const QString absolute = QDir::cleanPath(folder);
    qsizetype from = 1;
    for (;;) {
        const qsizetype slash = absolute.indexOf(u'/', from);
        const QString part = slash < 0 ? absolute : absolute.left(slash);
        if (!part.isEmpty()) {
            if (::mkdir(Encoded(part).constData(), 0700) != 0 && errno != EEXIST) {
                reason = SystemError(errno, part);
                return false;
            }
            struct stat info {};
            if (::stat(Encoded(part).constData(), &info) != 0) {
                reason = SystemError(errno, part);
                return false;
            }
            if (!S_ISDIR(info.st_mode)) {
                reason = SystemError(ENOTDIR, part);
                return false;
            }
        }
        if (slash < 0)
            return true;
        from = slash + 1;
    }
}

int OwnFileMode(const QString& path)
{
    struct stat info {};
    if (::lstat(Encoded(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

bool WriteWholeFile(const QString& path, const QString& temporary, const QByteArray& bytes, int mode,
                    RecordReason& reason)
{
    struct stat old {};
    if (::lstat(Encoded(path).constData(), &old) == 0 && S_ISDIR(old.st_mode)) {
        reason = NotRegular(old.st_mode);
        return false;
    }
    const QByteArray temporaryName = Encoded(temporary);
    // A stale temporary file, or a link someone planted in its place, is removed, never written through.
    if (::unlink(temporaryName.constData()) != 0 && errno != ENOENT) {
        reason = SystemError(errno, temporary);
        return false;
    }
    const int file = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        reason = SystemError(errno, temporary);
        return false;
    }
    // Only the file just made is given its mode.
    bool written =
        (mode < 0 || ::fchmod(file, static_cast<mode_t>(mode)) == 0) && WriteAll(file, bytes) && ::fsync(file) == 0;
    if (!written)
        reason = SystemError(errno, temporary);
    if (::close(file) != 0 && written) {
        written = false;
        reason = SystemError(errno, temporary);
    }
    if (written && ::rename(temporaryName.constData(), Encoded(path).constData()) != 0) {
        written = false;
        reason = SystemError(errno);
    }
    if (!written) {
        ::unlink(temporaryName.constData());
        return false;
    }
    SyncFolder(path);
    return true;
}

} // namespace kazura
