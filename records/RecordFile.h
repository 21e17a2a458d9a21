// The record file KIROKU.txt in its folder: read as it is, added to under a lock, replaced in one step.
#pragma once

#include "records/FileAccess.h"
#include "records/RecordFormat.h"
#include "records/RecordReason.h"
#include "records/RecordStatistics.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kazura {

class RecordFile {
public:
    // How long a save waits for another program's save to finish: a moment, so the window never freezes; a
    // lock held longer fails the save, and the results wait for the next one.
    static constexpr int kLockWaitMilliseconds = 300;

    enum class State { Missing, Read, Damaged, Unreadable };

    // folder: where KIROKU.txt lives; empty when there is no such folder, and then nothing is read or written.
    explicit RecordFile(QString folder);

    QString folder() const { return folder_; }
    bool placed() const { return !folder_.isEmpty(); }
    QString path() const { return folder_ + QStringLiteral("KIROKU.txt"); }
    QString backupPath() const { return path() + QStringLiteral(".bak"); }
    // Held while the file is read and written back, so that two programs add to it in turn.
    QString lockPath() const { return path() + QStringLiteral(".lock"); }
    // The new content before it takes the file's name; only ever written under the lock.
    QString temporaryPath() const { return path() + QStringLiteral(".saving"); }
    QString backupTemporaryPath() const { return backupPath() + QStringLiteral(".saving"); }
    // The record as it was before the last clear, kept until the next game is recorded.
    QString keptPath() const { return path() + QStringLiteral(".cleared"); }
    QString keptTemporaryPath() const { return keptPath() + QStringLiteral(".saving"); }

    // How long a save waits for another program's save to finish.
    void setLockTimeout(int milliseconds) { lockTimeout_ = milliseconds; }

    // Fills stats from the file as it is now: the empty record when there is none; for a damaged file what
    // could be read; for an unreadable one the empty record. In a folder that is not the player's own, a link
    // in the file's place is not followed.
    State Read(RecordStatistics& stats);
    // Under the lock: reads the file as it is now, keeps a damaged one as .bak, applies `change` and writes
    // the result, which `written` receives. Nothing is saved in a folder that is not the player's own. On
    // failure nothing on disk is worse than before.
    bool Update(const std::function<void(RecordStatistics&)>& change, RecordStatistics& written);
    // Removes what an interrupted save left behind, unless another program is saving right now.
    void RemoveLeftovers();

    // Under the lock, writes `stats` as the kept record, replacing any; on failure nothing on disk is worse.
    bool Keep(const RecordStatistics& stats);
    // Reads the kept record as Read reads the record; Missing when there is none.
    State ReadKept(RecordStatistics& stats);
    // Removes the kept record.
    void DropKept();

    RecordReason lastError() const { return lastError_; }

private:
    State ReadBytes(const QString& file, QByteArray& bytes);
    State ReadStatistics(const QString& file, RecordStatistics& stats);

    QString folder_;
    int lockTimeout_ = kLockWaitMilliseconds;
    RecordReason lastError_;
};

} // namespace kazura
