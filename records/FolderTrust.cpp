// Judging who may write in the record's folder, from its owner, group and mode and the system's group lists.
#include "records/FolderTrust.h"

#include <QFile>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kazura {

namespace {

constexpr gid_t kNoGroup = static_cast<gid_t>(-1);

} // namespace

RecordReason::Code JudgeFolder(uid_t owner, gid_t group, mode_t mode, uid_t player, gid_t privateGroup)
{
    using Code = RecordReason::Code;
    if (owner != player)
        return Code::NotOwnFolder;
    if ((mode & S_IWOTH) || ((mode & S_IWGRP) && (privateGroup == kNoGroup || group != privateGroup)))
        return Code::SharedFolder;
    return Code::None;
}

gid_t PrivateGroupOf(uid_t player)
{
    const passwd* user = ::getpwuid(player);
    if (!user)
        return kNoGroup;
    const gid_t primary = user->pw_gid;
    const QByteArray name = user->pw_name;
    const struct group* entry = ::getgrgid(primary);
    if (!entry)
        return kNoGroup;
    for (char** member = entry->gr_mem; *member; ++member) {
        if (name != *member)
            return kNoGroup;
    }
    // Users whose primary group it is are its members too, though the group list does not name them.
    bool alone = true;
    ::setpwent();
    while (const passwd* other = ::getpwent()) {
        if (other->pw_gid == primary && other->pw_uid != player) {
            alone = false;
            break;
        }
    }
    ::endpwent();
    return alone ? primary : kNoGroup;
}

bool TrustedFolder(const QString& folder, RecordReason& reason)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0) {
        reason = {RecordReason::Code::System, errno, folder};
        return false;
    }
    const uid_t player = ::geteuid();
    const bool groupWritable = (info.st_mode & S_IWGRP) != 0; // the group lists are read only when they matter
    const RecordReason::Code code =
        JudgeFolder(info.st_uid, info.st_gid, info.st_mode, player, groupWritable ? PrivateGroupOf(player) : kNoGroup);
    if (code == RecordReason::Code::None)
        return true;
    reason = {code, 0, folder};
    return false;
}

} // namespace kazura
