// The record's bytes read and written for the desktop's files.
#include "records/RecordFormat.h"

namespace kazura {

namespace {

// Maps each damage the byte reader reports onto the reason code of the same name, so the window
// can word it; a value outside the listed cases comes back as None.
RecordReason::Code CodeOf(RecordDamage damage)
{
    using Code = RecordReason::Code;
    switch (damage) {
    case RecordDamage::None:
        return Code::None;
    case RecordDamage::TooLong:
        return Code::TooLong;
    case RecordDamage::NotShiftJis:
        return Code::NotShiftJis;
    case RecordDamage::QuoteNotClosed:
        return Code::QuoteNotClosed;
    case RecordDamage::TextAfterQuote:
        return Code::TextAfterQuote;
    case RecordDamage::TooFewValues:
        return Code::TooFewValues;
    case RecordDamage::TooManyValues:
        return Code::TooManyValues;
    case RecordDamage::NotACount:
        return Code::NotACount;
    case RecordDamage::NotAPlainText:
        return Code::NotAPlainText;
    case RecordDamage::NotTheAverage:
        return Code::NotTheAverage;
    }
    return Code::None;
}

} // namespace

ParsedRecords ParseRecordFile(const QByteArray& bytes)
{
    // The bytes are viewed through a string_view of the array's size, not copied; `read` holds
    // whatever statistics could be read, even from a damaged file.
    const RecordRead read =
        ReadRecordBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    ParsedRecords result;
    result.stats = read.stats;
    result.damaged = read.damaged();
    // Only a damaged read sets `problem`; the reader's value becomes its number, so damage
    // NotACount with value 7 reads "value 7 is not a count".
    if (result.damaged)
        result.problem = {CodeOf(read.damage), read.value};
    return result;
}

QByteArray FormatRecordFile(const RecordStatistics& stats)
{
    // Copying with the explicit length keeps every byte of the formatted text.
    const std::string bytes = RecordBytes(stats);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace kazura
