// Walking to a folder of the player's one folder at a time, judging each, and the XDG rule for his folders.
#include "records/PlayerFolder.h"

#include "records/FolderTrust.h"
#include "records/ProgramFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kazura {

namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

// One open folder on the way, closed when it is left.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Reset(-1); }
    void Reset(int descriptor)
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = descriptor;
    }
    int get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// Opens a folder for reading, or only as a path when the player may pass through it but not list it.
int OpenFolderAt(int base, const QByteArray& name, bool followLink)
{
    const int flags = O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const int descriptor = ::openat(base, name.constData(), O_RDONLY | flags);
    if (descriptor >= 0 || errno != EACCES)
        return descriptor;
    return ::openat(base, name.constData(), O_PATH | flags);
}

QString Join(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// Judges the folder open as `descriptor` in its role; `holds` tells whether it would pass as the folder of the
// files, whose links are then the player's own doing.
bool Judge(int descriptor, const QString& at, FolderRole role, RecordReason& reason, bool& holds)
{
    FolderFacts facts;
    int error = 0;
    if (!ReadFolderFacts(descriptor, facts, error)) {
        reason = {RecordReason::Code::System, error, WithOneSeparator(at)};
        return false;
    }
    const uid_t player = ::geteuid();
    // The system's user lists are read only when a group may write.
    const gid_t privateGroup = (facts.mode & S_IWGRP) ? PrivateGroupOf(player) : static_cast<gid_t>(-1);
    const RecordReason::Code code = JudgeFolder(facts, role, player, privateGroup);
    holds = JudgeFolder(facts, FolderRole::Holds, player, privateGroup) == RecordReason::Code::None;
    if (code == RecordReason::Code::None)
        return true;
    reason = {code, 0, WithOneSeparator(at)};
    return false;
}

} // namespace

QString XdgFolder(const QString& xdgHome, const QString& home, const QString& belowHome)
{
    if (QDir::isAbsolutePath(xdgHome))
        return QDir::cleanPath(xdgHome) + QStringLiteral("/KAZURA");
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home) + u'/' + belowHome + QStringLiteral("/KAZURA");
    return {};
}

QString UserDataFolder(const QString& xdgDataHome, const QString& home)
{
    return XdgFolder(xdgDataHome, home, QStringLiteral(".local/share"));
}

QString UserConfigFolder(const QString& xdgConfigHome, const QString& home)
{
    return XdgFolder(xdgConfigHome, home, QStringLiteral(".config"));
}

QString HomeFolder() { return qEnvironmentVariable("HOME"); }

PlayerFolder::PlayerFolder(PlayerFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_))
{
}

PlayerFolder& PlayerFolder::operator=(PlayerFolder&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

PlayerFolder::~PlayerFolder()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

PlayerFolder PlayerFolder::Open(const QString& path, Make make, RecordReason& reason, const QString& home)
{
    using Code = RecordReason::Code;
    reason = {};
    const QString clean = QDir::cleanPath(path);
    if (!QDir::isAbsolutePath(clean)) {
        reason = {Code::System, ENOENT, path};
        return {};
    }
    // The folders above the player's home are the system's; a home that cannot be opened is walked to from the
    // root like any other folder.
    QString at = QStringLiteral("/");
    const QString homeClean = QDir::isAbsolutePath(home) ? QDir::cleanPath(home) : QString();
    Descriptor folder;
    if (homeClean.size() > 1 && (clean == homeClean || clean.startsWith(homeClean + u'/'))) {
        folder.Reset(OpenFolderAt(AT_FDCWD, QFile::encodeName(homeClean), true));
        if (folder.get() >= 0)
            at = homeClean;
    }
    if (folder.get() < 0)
        folder.Reset(OpenFolderAt(AT_FDCWD, "/", true));
    if (folder.get() < 0) {
        reason = {Code::System, errno, at};
        return {};
    }
    QStringList rest = clean.mid(at.size()).split(u'/', Qt::SkipEmptyParts);
    bool holds = false;
    if (!Judge(folder.get(), at, FolderRole::Above, reason, holds))
        return {};
    for (int links = 0; !rest.isEmpty();) {
        const QString name = rest.takeFirst();
        if (name == QStringLiteral("."))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        const QString next = name == QStringLiteral("..") ? QDir::cleanPath(Join(at, name)) : Join(at, name);
        int opened = OpenFolderAt(folder.get(), encoded, false);
        if (opened < 0 && errno == ENOENT && make == Make::Missing) {
            if (::mkdirat(folder.get(), encoded.constData(), 0700) != 0 && errno != EEXIST) {
                reason = {Code::System, errno, WithOneSeparator(next)};
                return {};
            }
            opened = OpenFolderAt(folder.get(), encoded, false);
        }
        if (opened < 0) {
            const int error = errno;
            struct stat link {};
            if ((error == ELOOP || error == ENOTDIR) &&
                ::fstatat(folder.get(), encoded.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(link.st_mode)) {
                // Only a link in a folder that no one else may write in is the player's own doing.
                if (!holds) {
                    reason = {Code::Link, 0, next};
                    return {};
                }
                char target[PATH_MAX];
                const ssize_t size = ::readlinkat(folder.get(), encoded.constData(), target, sizeof target);
                const int trouble = size <= 0                                     ? errno
                                    : size == static_cast<ssize_t>(sizeof target) ? ENAMETOOLONG
                                    : ++links > kMostLinks                        ? ELOOP
                                                                                  : 0;
                if (trouble != 0) {
                    reason = {Code::System, trouble, next};
                    return {};
                }
                const QString to = QFile::decodeName(QByteArray(target, static_cast<qsizetype>(size)));
                rest = to.split(u'/', Qt::SkipEmptyParts) + rest;
                if (to.startsWith(u'/')) {
                    at = QStringLiteral("/");
                    folder.Reset(OpenFolderAt(AT_FDCWD, "/", true));
                    if (folder.get() < 0) {
                        reason = {Code::System, errno, at};
                        return {};
                    }
                    if (!Judge(folder.get(), at, FolderRole::Above, reason, holds))
                        return {};
                }
                continue;
            }
            reason = {Code::System, error, WithOneSeparator(next)};
            return {};
        }
        folder.Reset(opened);
        at = next;
        if (!Judge(folder.get(), at, FolderRole::Above, reason, holds))
            return {};
    }
    // The folder of the files, judged as such: nobody else may plant anything in it.
    if (!Judge(folder.get(), at, FolderRole::Holds, reason, holds))
        return {};
    PlayerFolder result;
    result.descriptor_ = folder.Release();
    result.path_ = WithOneSeparator(path);
    return result;
}

} // namespace kazura
