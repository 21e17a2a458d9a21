// Whether the record's folder is the player's own: a folder that another user owns or may write in could hold a
// link or file planted to make the game read or overwrite something else.
#pragma once

#include "records/RecordReason.h"

#include <QString>

#include <sys/types.h>

namespace kazura {

// Code::None when only the player may write in a folder of this owner, group and mode; otherwise NotOwnFolder or
// SharedFolder. privateGroup: the player's own group when no one else is in it (a user's private group), or -1.
RecordReason::Code JudgeFolder(uid_t owner, gid_t group, mode_t mode, uid_t player, gid_t privateGroup);

// The player's primary group when he is its only member by the system's user and group lists, otherwise -1.
gid_t PrivateGroupOf(uid_t player);

// True when the folder is the player's own; otherwise `reason` says why not (for the folder, as its file).
bool TrustedFolder(const QString& folder, RecordReason& reason);

} // namespace kazura
