// Whether a folder is the player's own: one that another user owns or may write in, by its mode or its access
// control list, could hold a link or file planted to make the game read or overwrite something else.
#pragma once

#include "records/RecordReason.h"

#include <sys/types.h>

#include <cstdint>
#include <vector>

namespace kazura {

// One entry of a folder's access control list, as the system stores it: tag and permissions use the values of
// <linux/posix_acl.h> (ACL_USER, ACL_GROUP, ACL_MASK, ... and ACL_WRITE).
struct AclEntry {
    std::uint16_t tag = 0;
    std::uint16_t perm = 0;
    std::uint32_t id = 0;
    bool operator==(const AclEntry&) const = default;
};

// What decides who may write in a folder.
struct FolderFacts {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    // The access control list beyond the mode bits; empty when the folder has none.
    std::vector<AclEntry> acl;
};

// The folder that holds the files, or one on the way to it.
enum class FolderRole { Holds, Above };

// Code::None when no one but the player and root may write in the folder; otherwise NotOwnFolder (another user
// owns it; only a folder above the files may be root's), SharedFolder (the mode lets others or a shared group
// write) or SharedByAcl (an entry of its access control list does). A folder of root's with the sticky bit (like
// /tmp) is fine above the files: no one else may rename or replace what is not theirs in it. privateGroup: the
// player's own group when no one else is in it (a user's private group), or -1.
RecordReason::Code JudgeFolder(const FolderFacts& folder, FolderRole role, uid_t player, gid_t privateGroup);

// The player's primary group when he is its only member by the system's user and group lists, otherwise -1.
gid_t PrivateGroupOf(uid_t player);

// The entries of an access control list in the system's stored form; false for bytes that are not one.
bool ParseAcl(const char* bytes, std::size_t size, std::vector<AclEntry>& entries);

// Reads the facts of the folder open as `descriptor` (also one opened only as a path); false with the system's
// error number in `error` when they cannot be read.
bool ReadFolderFacts(int descriptor, FolderFacts& facts, int& error);

} // namespace kazura
