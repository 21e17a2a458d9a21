// The record file KIROKU.txt: 32 lines in Shift_JIS with CR LF, read tolerantly and written atomically.
#pragma once

#include "records/RecordStatistics.h"

#include <QByteArray>
#include <QString>

namespace kazura {

struct ParsedRecords {
    RecordStatistics stats;
    // Something in the file was not as written by the program; what could be read is in `stats`.
    bool damaged = false;
    QString problem; // the first thing found wrong
};

// Reads what it can: values separated by commas or line ends, blanks around numbers skipped, quoted texts.
ParsedRecords ParseRecordFile(const QByteArray& bytes);
// The file's exact bytes for the statistics.
QByteArray FormatRecordFile(const RecordStatistics& stats);

// The folder with exactly one separator at its end.
QString WithOneSeparator(const QString& folder);
// The folder that holds the program, ending in one separator.
QString MYpath();
// The program's folder when it may be written to, otherwise the per-user data folder (created if need be).
QString ChooseRecordFolder(const QString& programFolder, const QString& userFolder);

class RecordFile {
public:
    // folder: where KIROKU.txt lives, as ChooseRecordFolder gives it.
    explicit RecordFile(QString folder);

    QString path() const { return folder_ + QStringLiteral("KIROKU.txt"); }
    QString backupPath() const { return path() + QStringLiteral(".bak"); }

    // Fills stats from the file: the empty record when there is none. False when the file is damaged or
    // unreadable; stats then hold what could be read, and the next save first keeps the original as .bak.
    bool Load(RecordStatistics& stats);
    // Replaces the file as a whole, or leaves the old one untouched and returns false.
    bool Save(const RecordStatistics& stats);

    QString lastError() const { return lastError_; }

private:
    QString folder_;
    bool backupBeforeSave_ = false;
    QString lastError_;
};

} // namespace kazura
