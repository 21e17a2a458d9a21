// The statistics in memory together with their file: results wait in a queue until a save adds them to it.
#pragma once

#include "records/RecordFile.h"
#include "records/RecordStatistics.h"

#include <optional>
#include <utility>
#include <vector>

namespace kazura {

// Something about the record file that the player must be told.
struct RecordProblem {
    enum class Kind {
        SaveFailed,     // results wait in memory for the next save
        ResetNotSaved,  // the cleared record waits in memory for the next save; the file is as it was
        NotRestored,    // the record before the clear could not be brought back; it stays in `other`
        RecordedSince,  // a game was recorded in `path` after the clear: the record before it stays in `other`
        Unreadable,     // the file cannot be read; it is left alone
        Damaged,        // the readable values are used; the original is kept as .bak at the next save
        Moved,          // the record now lives in `path`, carried over from `other`
        KeptUserRecord, // the record in `path` is used; the one in `other` is left alone
        NotCarried,     // the record in `other` could not be carried over to `path`
    };
    Kind kind = Kind::SaveFailed;
    QString path;
    RecordReason reason;
    QString other;

    bool operator==(const RecordProblem&) const = default;
};

// Where the record lives, and what the player must be told about how it got there.
struct RecordLocation {
    QString folder;
    std::vector<RecordProblem> notices;
};

// A finished game's result for the human player that has not reached the file yet.
struct PendingResult {
    int players = 0;
    int place = 0;
    int points = 0;
};

class RecordBook {
public:
    // lockWaitMilliseconds: how long a save waits for another program's save to finish.
    explicit RecordBook(const RecordLocation& location, int lockWaitMilliseconds = RecordFile::kLockWaitMilliseconds);
    explicit RecordBook(QString folder, int lockWaitMilliseconds = RecordFile::kLockWaitMilliseconds)
        : RecordBook(RecordLocation{std::move(folder), {}}, lockWaitMilliseconds)
    {
    }

    const RecordStatistics& stats() const { return stats_; }
    RecordFile& file() { return file_; }
    const RecordFile& file() const { return file_; }
    // Results (or a reset) that have not reached the file yet because a save failed.
    bool unsaved() const { return resetPending_ || !pending_.empty(); }
    // The record before the last clear can still be brought back: no game has been recorded since.
    bool restorable() const { return !recordedSinceClear_ && (kept_ || keptOnDisk_); }

    // Reads the file afresh; results still waiting are counted on top of it.
    void LoadRecords();
    // Adds what waits to the file as it is now; afterwards the statistics are the file's. False on failure.
    bool SaveRecords();
    void UpdateRecords(int players, int place, int points);
    // Clears the statistics and saves the empty record; results waiting from before are dropped. The record as it
    // was, with them, is kept beside the file first (otherwise the clear waits in memory for the next save), so
    // that RestoreRecords can bring it back, also after the program has ended, until the next game is recorded.
    void ResetRecords();
    // Brings back the record and the waiting results as they were before the last clear; false, with a problem
    // to tell, when it could not.
    bool RestoreRecords();

    // The problems the player has not been told yet; each distinct one is given once.
    std::vector<RecordProblem> TakeProblems();

private:
    void Report(const RecordProblem& problem);
    void ApplyPending(RecordStatistics& stats) const;
    // Adds what waits to the file; on failure reports a problem of the given kind.
    bool Save(RecordProblem::Kind failure);
    // The kept record is no longer needed: a game has reached the file on top of the clear, or it is restored.
    void DropKept();

    // What a clear took away, while the program runs: the statistics shown then and what waited to be saved.
    struct Kept {
        RecordStatistics stats;
        std::vector<PendingResult> pending;
        bool resetPending = false;
    };

    RecordFile file_;
    RecordStatistics stats_;
    std::vector<PendingResult> pending_;
    bool resetPending_ = false;
    std::optional<Kept> kept_;
    // A kept record lies beside the file, from this run or an earlier one.
    bool keptOnDisk_ = false;
    // A game ended since the last clear: the record before it is no longer brought back.
    bool recordedSinceClear_ = false;
    std::vector<RecordProblem> told_;
    std::vector<RecordProblem> untold_;
};

} // namespace kazura
