// The statistics in memory together with their file: results wait in a queue until a save adds them to it.
#pragma once

#include "records/RecordFile.h"
#include "records/RecordStatistics.h"

#include <utility>
#include <vector>

namespace kazura {

// Something about the record file that the player must be told.
struct RecordProblem {
    enum class Kind {
        SaveFailed,     // results wait in memory for the next save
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

    // Reads the file afresh; results still waiting are counted on top of it.
    void LoadRecords();
    // Adds what waits to the file as it is now; afterwards the statistics are the file's. False on failure.
    bool SaveRecords();
    void UpdateRecords(int players, int place, int points);
    // Clears the statistics and saves the empty record; results waiting from before are dropped.
    void ResetRecords();

    // The problems the player has not been told yet; each distinct one is given once.
    std::vector<RecordProblem> TakeProblems();

private:
    void Report(const RecordProblem& problem);
    void ApplyPending(RecordStatistics& stats) const;

    RecordFile file_;
    RecordStatistics stats_;
    std::vector<PendingResult> pending_;
    bool resetPending_ = false;
    std::vector<RecordProblem> told_;
    std::vector<RecordProblem> untold_;
};

} // namespace kazura
