// The statistics in memory together with their file: loading, saving, and what happens when either fails.
#pragma once

#include "records/RecordFile.h"
#include "records/RecordStatistics.h"

namespace kazura {

class RecordBook {
public:
    explicit RecordBook(QString folder);

    const RecordStatistics& stats() const { return stats_; }
    const RecordFile& file() const { return file_; }
    // A change in memory that has not reached the file yet (its save failed).
    bool unsaved() const { return unsaved_; }

    // Reads the file afresh, unless changes wait to be saved: those are never replaced by the older file.
    void LoadRecords();
    void SaveRecords();
    void UpdateRecords(int players, int place, int points);
    void ResetRecords();

private:
    void Report(const QString& what);

    RecordFile file_;
    RecordStatistics stats_;
    bool unsaved_ = false;
    QString lastReport_;
};

} // namespace kazura
