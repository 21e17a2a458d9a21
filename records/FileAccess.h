// Reading, writing and making files and folders without blocking on, following or writing through what was
// planted in their place; on failure the reason says why.
#pragma once

#include "records/RecordReason.h"

#include <QByteArray>
#include <QString>

namespace kazura {

// False for a file or folder whose permission bits forbid writing, also for a user (root) whom the system
// would let write anyway.
bool MarkedWritable(const QString& path);

enum class ReadResult { Missing, Read, Refused };
// Reads a regular file without ever blocking: a pipe, device, socket or folder is refused without reading, and
// no more than `most` + 1 bytes are read. A symbolic link is followed only with `followLinks`, else refused (Link).
ReadResult ReadRegularFile(const QString& path, qsizetype most, QByteArray& bytes, RecordReason& reason,
                           bool followLinks = true);
// Makes the folder and any missing parent, each new one private to the user (0700).
bool MakeFolder(const QString& folder, RecordReason& reason);
// The permission bits of `path` when it is a regular file of the user's own (not a link), otherwise -1.
int OwnFileMode(const QString& path);

// Replaces the file at `path` by `bytes` through `temporary`, created new (a stale one is removed first, and a
// link there is never followed): write, sync, then rename over, which replaces a link at `path` instead of
// writing through it. The new file gets the permission bits `mode`, or with -1 is private to the user (0600).
// On any failure the old file is left exactly as it was, the temporary file is removed and `reason` says why.
bool WriteWholeFile(const QString& path, const QString& temporary, const QByteArray& bytes, int mode,
                    RecordReason& reason);

} // namespace kazura
