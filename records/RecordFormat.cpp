// Reading the record file's bytes into statistics, and writing statistics as those bytes.
#include "records/RecordFormat.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <climits>
#include <vector>

namespace kazura {

namespace {

constexpr qsizetype kLongestText = 32;

// The file's lines, in order: which table of the statistics each holds, for which slot and place.
struct RecordLine {
    enum class Table { Games, Places, Points, Average };
    Table table;
    int slot;
    int place; // for Places only
};

constexpr int kValues = 32;

constexpr std::array<RecordLine, kValues> kRecordFileLayout = [] {
    using Table = RecordLine::Table;
    std::array<RecordLine, kValues> lines{};
    std::size_t line = 0;
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot)
        lines[line++] = {Table::Games, slot, 0};
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot) {
        for (int place = 1; place <= 5; ++place)
            lines[line++] = {Table::Places, slot, place};
    }
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot)
        lines[line++] = {Table::Points, slot, 0};
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot)
        lines[line++] = {Table::Average, slot, 0};
    return lines;
}();

// The count a line holds; not for the average texts.
int& CountOf(RecordStatistics& stats, const RecordLine& line)
{
    switch (line.table) {
    case RecordLine::Table::Games:
        return stats.recordGames[line.slot];
    case RecordLine::Table::Places:
        return stats.recordPlaces[line.slot][line.place];
    case RecordLine::Table::Points:
    case RecordLine::Table::Average:
        break;
    }
    return stats.recordPoints[line.slot];
}

struct Field {
    QString text;
    bool quoted = false;
};

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// Splits the text into fields: separated by commas or line ends; a quoted field ends at its closing quote.
std::vector<Field> SplitFields(const QString& text, ParsedRecords& result)
{
    using Code = RecordReason::Code;
    const auto damaged = [&result](Code why) {
        if (!result.damaged)
            result.problem = {why};
        result.damaged = true;
    };
    std::vector<Field> fields;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && static_cast<int>(fields.size()) <= kValues) {
        while (i < n && IsBlank(text[i]))
            ++i;
        if (i < n && IsLineEnd(text[i])) { // an empty line holds no value
            ++i;
            continue;
        }
        if (i >= n)
            break;
        Field field;
        if (text[i] == u'"') {
            field.quoted = true;
            qsizetype end = i + 1;
            while (end < n && text[end] != u'"' && !IsLineEnd(text[end]))
                ++end;
            field.text = text.mid(i + 1, end - i - 1);
            if (end >= n || text[end] != u'"')
                damaged(Code::QuoteNotClosed);
            i = end < n && text[end] == u'"' ? end + 1 : end;
            while (i < n && IsBlank(text[i]))
                ++i;
            if (i < n && text[i] != u',' && !IsLineEnd(text[i])) {
                damaged(Code::TextAfterQuote);
                while (i < n && text[i] != u',' && !IsLineEnd(text[i]))
                    ++i;
            }
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !IsLineEnd(text[i]))
                ++i;
            field.text = text.mid(start, i - start).trimmed();
        }
        if (i < n && text[i] == u',')
            ++i;
        fields.push_back(field);
    }
    if (static_cast<int>(fields.size()) < kValues)
        damaged(Code::TooFewValues);
    else if (static_cast<int>(fields.size()) > kValues)
        damaged(Code::TooManyValues);
    return fields;
}

// A count or a sum: decimal digits, 0 to the largest 32-bit value.
bool ReadCount(const Field& field, int& value)
{
    if (field.quoted || field.text.isEmpty())
        return false;
    QString digits = field.text;
    if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    if (!ok || digits.isEmpty() || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

// A text that could be an average as the program writes it: short, printable, no quote.
bool IsPlainText(const QString& text)
{
    for (QChar c : text) {
        if (!c.isPrint() || c == u'"' || c == QChar::ReplacementCharacter)
            return false;
    }
    return text.size() <= kLongestText;
}

// The average text the program formats from a slot's own numbers; empty for a slot without games.
QString FormattedAverage(const RecordStatistics& stats, int slot)
{
    if (stats.recordGames[slot] <= 0)
        return {};
    return RecordStatistics::AverageText(stats.recordPoints[slot], stats.recordGames[slot]);
}

// Whether the bytes are Shift_JIS text: no byte-order mark, every character whole, and not UTF-8 text, whose
// Japanese would read as other Shift_JIS characters (Shift_JIS's own, like 点, is never valid UTF-8).
bool IsShiftJisText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    bool beyondAscii = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            continue;
        beyondAscii = true;
        if (byte >= 0xA1 && byte <= 0xDF) // a half-width kana
            continue;
        if ((byte < 0x81 || byte > 0x9F) && (byte < 0xE0 || byte > 0xFC))
            return false;
        if (i + 1 >= bytes.size()) // the first byte of a character cut off
            return false;
        const auto second = static_cast<unsigned char>(bytes[++i]);
        if (second < 0x40 || second == 0x7F || second > 0xFC)
            return false;
    }
    if (!beyondAscii)
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8(bytes);
    return utf8.hasError();
}

} // namespace

ParsedRecords ParseRecordFile(const QByteArray& bytes)
{
    using Code = RecordReason::Code;
    ParsedRecords result;
    QStringDecoder decoder("Shift_JIS");
    const QString text = decoder.decode(bytes.left(kMostRecordBytes));
    if (bytes.size() > kMostRecordBytes) {
        result.damaged = true;
        result.problem = {Code::TooLong};
    }
    if ((decoder.hasError() || !IsShiftJisText(bytes.left(kMostRecordBytes))) && !result.damaged) {
        result.damaged = true;
        result.problem = {Code::NotShiftJis};
    }
    const std::vector<Field> fields = SplitFields(text, result);
    const auto note = [&result](std::size_t index, Code what) {
        if (!result.damaged)
            result.problem = {what, static_cast<int>(index) + 1};
        result.damaged = true;
    };
    RecordStatistics& stats = result.stats;
    for (std::size_t index = 0; index < kRecordFileLayout.size() && index < fields.size(); ++index) {
        const RecordLine& line = kRecordFileLayout[index];
        if (line.table != RecordLine::Table::Average) {
            int value = 0;
            if (!ReadCount(fields[index], value))
                note(index, Code::NotACount);
            CountOf(stats, line) = value;
        } else {
            // Never the file's own text: it is formatted afresh from the counts, so that a save writes only what
            // the program formats. A file that gives none keeps none.
            const QString& text = fields[index].text;
            QString& average = stats.recordAverage[line.slot];
            average = text.isEmpty() ? QString() : FormattedAverage(stats, line.slot);
            if (!text.isEmpty() && text != average)
                note(index, IsPlainText(text) ? Code::NotTheAverage : Code::NotAPlainText);
        }
    }
    return result;
}

QByteArray FormatRecordFile(const RecordStatistics& stats)
{
    RecordStatistics values = stats;
    QString text;
    for (const RecordLine& line : kRecordFileLayout) {
        if (line.table == RecordLine::Table::Average)
            text += u'"' + (stats.recordAverage[line.slot].isEmpty() ? QString() : FormattedAverage(stats, line.slot)) +
                    u'"';
        else
            text += QString::number(CountOf(values, line));
        text += QStringLiteral("\r\n");
    }
    QStringEncoder encoder("Shift_JIS");
    return encoder.encode(text);
}

} // namespace kazura
