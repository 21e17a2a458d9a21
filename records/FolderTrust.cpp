// Judging who may write in a folder, from its owner, group, mode and access control list and the system's group
// lists.
#include "records/FolderTrust.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kazura {

namespace {

constexpr gid_t kNoGroup = static_cast<gid_t>(-1);

bool Writes(unsigned perm) { return (perm & ACL_WRITE) != 0; }

// Only the player and root are in the group.
bool OnlyPlayers(gid_t group, gid_t privateGroup) { return privateGroup != kNoGroup && group == privateGroup; }

std::uint32_t Little(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

} // namespace

RecordReason::Code JudgeFolder(const FolderFacts& folder, FolderRole role, uid_t player, gid_t privateGroup)
{
    using Code = RecordReason::Code;
    const bool rootsAbove = role == FolderRole::Above && folder.owner == 0;
    if (folder.owner != player && !rootsAbove)
        return Code::NotOwnFolder;
    if (folder.mode & S_IWOTH)
        return rootsAbove && (folder.mode & S_ISVTX) ? Code::None : Code::SharedFolder;
    // With an access control list the group bits are its mask: no entry but the owner's writes beyond them.
    if (!(folder.mode & S_IWGRP))
        return Code::None;
    if (folder.acl.empty())
        return OnlyPlayers(folder.group, privateGroup) ? Code::None : Code::SharedFolder;
    for (const AclEntry& entry : folder.acl) {
        if (!Writes(entry.perm))
            continue;
        switch (entry.tag) {
        case ACL_USER:
            if (entry.id != player && entry.id != 0)
                return Code::SharedByAcl;
            break;
        case ACL_GROUP:
            if (!OnlyPlayers(entry.id, privateGroup))
                return Code::SharedByAcl;
            break;
        case ACL_GROUP_OBJ:
            if (!OnlyPlayers(folder.group, privateGroup))
                return Code::SharedFolder;
            break;
        default: // the owner, the mask, others (already judged by the mode)
            break;
        }
    }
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

bool ParseAcl(const char* bytes, std::size_t size, std::vector<AclEntry>& entries)
{
    entries.clear();
    constexpr std::size_t header = sizeof(posix_acl_xattr_header);
    constexpr std::size_t entry = sizeof(posix_acl_xattr_entry);
    const auto* at = reinterpret_cast<const unsigned char*>(bytes);
    if (size < header || (size - header) % entry != 0 || Little(at, 4) != POSIX_ACL_XATTR_VERSION)
        return false;
    for (std::size_t offset = header; offset < size; offset += entry) {
        entries.push_back({static_cast<std::uint16_t>(Little(at + offset, 2)),
                           static_cast<std::uint16_t>(Little(at + offset + 2, 2)), Little(at + offset + 4, 4)});
    }
    return true;
}

bool ReadFolderFacts(int descriptor, FolderFacts& facts, int& error)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        error = errno;
        return false;
    }
    facts = {info.st_uid, info.st_gid, info.st_mode, {}};
    // Without group write in the mode no entry of the list may write: it is read only when it matters.
    if (!(info.st_mode & S_IWGRP))
        return true;
    char list[4096];
    ssize_t size = ::fgetxattr(descriptor, "system.posix_acl_access", list, sizeof list);
    if (size < 0 && errno == EBADF) { // a folder opened only as a path (one the player may enter, not read)
        char name[64];
        std::snprintf(name, sizeof name, "/proc/self/fd/%d", descriptor);
        size = ::getxattr(name, "system.posix_acl_access", list, sizeof list);
    }
    if (size < 0) {
        if (errno == ENODATA || errno == ENOTSUP)
            return true; // the mode bits are all there is
        error = errno;
        return false;
    }
    if (!ParseAcl(list, static_cast<std::size_t>(size), facts.acl)) {
        error = EINVAL;
        return false;
    }
    return true;
}

} // namespace kazura
