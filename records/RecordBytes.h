// The bytes of KIROKU.txt in standard C++, for every face: 32 lines in Shift_JIS with CR LF, read tolerantly,
// written exactly.
#pragma once

#include "records/RecordStatistics.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kazura {

// What is wrong in a record file that could be read; the face words it.
enum class RecordDamage {
    None,
    TooLong,        // far longer than any record
    NotShiftJis,    // bytes that are not Shift_JIS text
    QuoteNotClosed, // a quoted text is not closed
    TextAfterQuote, // text after a closing quote
    TooFewValues,   // fewer than 32 values
    TooManyValues,  // more than 32 values
    NotACount,      // value `value` (1 to 32) is not a count
    NotAPlainText,  // value `value` (1 to 32) is not a plain text
    NotTheAverage,  // value `value` (29 to 32) is not the average of the games and points read
};

struct RecordRead {
    RecordStatistics stats;
    // The first thing found wrong, and the value it is in; what could be read is in `stats`.
    RecordDamage damage = RecordDamage::None;
    int value = 0;
    bool damaged() const { return damage != RecordDamage::None; }
};

// A real record has about 120 bytes; a file longer than this is not read, nor ever overwritten.
inline constexpr std::size_t kRecordByteCap = 64 * 1024;

// Reads what it can: values separated by commas or line ends, blanks around numbers skipped, quoted texts.
RecordRead ReadRecordBytes(std::string_view bytes);
// The file's exact bytes for the statistics.
std::string RecordBytes(const RecordStatistics& stats);

} // namespace kazura
