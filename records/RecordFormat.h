// The bytes of KIROKU.txt as the desktop's files hold them: the standard reading and writing of RecordBytes.h,
// with what is wrong given as the reason the window words.
#pragma once

#include "records/RecordBytes.h"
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
constexpr qsizetype kMostRecordBytes = static_cast<qsizetype>(kRecordByteCap);

// Reads what it can: values separated by commas or line ends, blanks around numbers skipped, quoted texts.
ParsedRecords ParseRecordFile(const QByteArray& bytes);
// The file's exact bytes for the statistics.
QByteArray FormatRecordFile(const RecordStatistics& stats);

} // namespace kazura
