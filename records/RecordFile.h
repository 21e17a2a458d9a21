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
    // lockWaitMilliseconds: how long a save waits for another program's save to finish.
    explicit RecordFile(QString folder, int lockWaitMilliseconds = kLockWaitMilliseconds);

    QString folder() const { return folder_; }
    bool placed() const { return !folder_.isEmpty(); }
    // The names of the files in the folder.
    static QString Name() { return QStringLiteral("KIROKU.txt"); }
    static QString BackupName() { return Name() + QStringLiteral(".bak"); }
    // Held while the file is read and written back, so that two programs add to it in turn.
    static QString LockName() { return Name() + QStringLiteral(".lock"); }
    // The new content before it takes the file's name; only ever written under the lock.
    static QString TemporaryName() { return Name() + QStringLiteral(".saving"); }
    static QString BackupTemporaryName() { return BackupName() + QStringLiteral(".saving"); }
    // The record as it was before the last clear, kept until the next game is recorded.
    static QString KeptName() { return Name() + QStringLiteral(".cleared"); }
    static QString KeptTemporaryName() { return KeptName() + QStringLiteral(".saving"); }
    QString path() const { return folder_ + Name(); }
    QString backupPath() const { return folder_ + BackupName(); }
    QString lockPath() const { return folder_ + LockName(); }
    QString temporaryPath() const { return folder_ + TemporaryName(); }
    QString backupTemporaryPath() const { return folder_ + BackupTemporaryName(); }
    QString keptPath() const { return folder_ + KeptName(); }
    QString keptTemporaryPath() const { return folder_ + KeptTemporaryName(); }

    // Fills stats from the file as it is now: the empty record when there is none; for a damaged file what
    // could be read; for an unreadable one, or one in a folder that is not the player's own, the empty record.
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
    // A kept record lies in the folder.
    bool HasKept();
    // Removes the kept record.
    void DropKept();

    RecordReason lastError() const { return lastError_; }

private:
    // The record's folder to write in, made when missing; not open, with the reason kept, when it cannot be.
    PlayerFolder FolderToWrite();
    State ReadBytes(const PlayerFolder& folder, const QString& name, QByteArray& bytes);
    State ReadStatistics(const QString& name, RecordStatistics& stats);

    QString folder_;
    int lockWait_;
    RecordReason lastError_;
};

} // namespace kazura
