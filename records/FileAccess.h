// Reading and replacing the player's files in a folder held open (a PlayerFolder) without blocking on, following
// or writing through what was planted in their place; on failure the reason says why.
#pragma once

#include "records/PlayerFolder.h"
#include "records/RecordReason.h"

#include <QByteArray>
#include <QString>

namespace kazura {

// False for a file or folder whose permission bits forbid writing, also for a user (root) whom the system
// would let write anyway.
bool MarkedWritable(const QString& path);

// What has the name `name` in the folder, a link not followed.
enum class FileKind { Missing, Regular, Link, Other };
FileKind KindOf(const PlayerFolder& folder, const QString& name);
// True when there is a file `name` (a link followed) whose permission bits forbid writing.
bool MarkedReadOnly(const PlayerFolder& folder, const QString& name);
// True when `name` is missing or a regular file marked writable, so that replacing it loses nothing of the
// player's; otherwise `reason` says what is there: a link, folder, pipe or device, or a read-only file.
bool Replaceable(const PlayerFolder& folder, const QString& name, RecordReason& reason);
// Removes the file (or link) `name` from the folder, if there is one.
void RemoveFile(const PlayerFolder& folder, const QString& name);

enum class ReadResult { Missing, Read, Refused };
// Reads the regular file `name` of the folder without ever blocking: a pipe, device, socket or folder is refused
// without being opened, and no more than `most` + 1 bytes are read. A symbolic link is followed only with
// `followLinks`, else refused (Link).
ReadResult ReadRegularFile(const PlayerFolder& folder, const QString& name, qsizetype most, QByteArray& bytes,
                           RecordReason& reason, bool followLinks = false);

// The permission bits of `name` when it is a regular file of the user's own (not a link), otherwise -1.
int OwnFileMode(const PlayerFolder& folder, const QString& name);

// Replaces the file `name` by `bytes` through `temporary`, created new in the same folder (a stale one is
// removed first, and a link there is never followed): write, sync, then rename over, which replaces a link at
// `name` instead of writing through it. The new file gets the permission bits `mode`, or with -1 is private to
// the user (0600). On any failure the old file is left exactly as it was, the temporary file is removed and
// `reason` says why.
bool WriteWholeFile(const PlayerFolder& folder, const QString& name, const QString& temporary, const QByteArray& bytes,
                    int mode, RecordReason& reason);

} // namespace kazura
