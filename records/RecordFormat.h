// The bytes of KIROKU.txt: 32 lines in Shift_JIS with CR LF, read tolerantly, written exactly.
#pragma once

#include "records/RecordReason.h"
#include "records/RecordStatistics.h"

#include <QByteArray>

namespace kazura {

struct ParsedRecords {
    RecordStatistics stats;
    // Something in the file was not as written by the program; what could be read is in `stats`.
    bool damaged = false;
    RecordReason problem; // the first thing found wrong
};

// A real record has about 120 bytes; a file longer than this is not read, nor ever overwritten.
constexpr qsizetype kMostRecordBytes = 64 * 1024;

// Reads what it can: values separated by commas or line ends, blanks around numbers skipped, quoted texts.
ParsedRecords ParseRecordFile(const QByteArray& bytes);
// The file's exact bytes for the statistics.
QByteArray FormatRecordFile(const RecordStatistics& stats);

} // namespace kazura
