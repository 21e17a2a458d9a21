// Reading the record file's bytes into statistics, and writing statistics as those bytes. The bytes are worked on
// as they are: every byte that separates or quotes a value is ASCII below 0x40, which no Shift_JIS character
// has as its second byte.
#include "records/RecordBytes.h"

#include <array>
#include <climits>
#include <vector>

namespace kazura {

namespace {

constexpr std::size_t kLongestText = 32;
constexpr int kValues = 32;
// 点 in Shift_JIS, the one character beyond ASCII the program writes.
constexpr std::string_view kPointsSjis = "\x93\x5F";
constexpr std::string_view kPointsUtf8 = "点";

// The file's lines, in order: which table of the statistics each holds, for which slot and place.
struct RecordLine {
    enum class Table { Games, Places, Points, Average };
    Table table;
    int slot;
    int place; // for Places only
};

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
    std::string_view text;
    bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
unsigned Byte(char c) { return static_cast<unsigned char>(c); }
bool IsLeadByte(unsigned byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool IsTrailByte(unsigned byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// The length of the character at `i`: two for a whole double-byte character, otherwise one.
std::size_t CharacterLength(std::string_view text, std::size_t i)
{
    return IsLeadByte(Byte(text[i])) && i + 1 < text.size() && IsTrailByte(Byte(text[i + 1])) ? 2 : 1;
}

// A blank as Shift_JIS writes them: ASCII white space, or the ideographic space.
bool IsSpaceAt(std::string_view text, std::size_t i, std::size_t length)
{
    if (length == 2)
        return text[i] == '\x81' && text[i + 1] == '\x40';
    const char c = text[i];
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// The text without the blanks at its ends.
std::string_view Trimmed(std::string_view text)
{
    std::size_t first = text.size();
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text, i);
        if (!IsSpaceAt(text, i, length)) {
            first = std::min(first, i);
            end = i + length;
        }
        i += length;
    }
    return first < end ? text.substr(first, end - first) : std::string_view();
}

// Splits the text into fields: separated by commas or line ends; a quoted field ends at its closing quote.
std::vector<Field> SplitFields(std::string_view text, RecordRead& result)
{
    const auto damaged = [&result](RecordDamage why) {
        if (!result.damaged())
            result.damage = why;
    };
    std::vector<Field> fields;
    std::size_t i = 0;
    const std::size_t n = text.size();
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
        if (text[i] == '"') {
            field.quoted = true;
            std::size_t end = i + 1;
            while (end < n && text[end] != '"' && !IsLineEnd(text[end]))
                ++end;
            field.text = text.substr(i + 1, end - i - 1);
            if (end >= n || text[end] != '"')
                damaged(RecordDamage::QuoteNotClosed);
            i = end < n && text[end] == '"' ? end + 1 : end;
            while (i < n && IsBlank(text[i]))
                ++i;
            if (i < n && text[i] != ',' && !IsLineEnd(text[i])) {
                damaged(RecordDamage::TextAfterQuote);
                while (i < n && text[i] != ',' && !IsLineEnd(text[i]))
                    ++i;
            }
        } else {
            const std::size_t start = i;
            while (i < n && text[i] != ',' && !IsLineEnd(text[i]))
                ++i;
            field.text = Trimmed(text.substr(start, i - start));
        }
        if (i < n && text[i] == ',')
            ++i;
        fields.push_back(field);
    }
    if (static_cast<int>(fields.size()) < kValues)
        damaged(RecordDamage::TooFewValues);
    else if (static_cast<int>(fields.size()) > kValues)
        damaged(RecordDamage::TooManyValues);
    return fields;
}

// A count or a sum: decimal digits, 0 to the largest 32-bit value.
bool ReadCount(const Field& field, int& value)
{
    std::string_view digits = field.text;
    if (field.quoted || digits.empty())
        return false;
    if (digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty())
        return false;
    long long number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
        if (number > INT_MAX)
            return false;
    }
    value = static_cast<int>(number);
    return true;
}

// A text that could be an average as the program writes it: short, printable, no quote.
bool IsPlainText(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const std::size_t length = CharacterLength(text, i);
        const unsigned byte = Byte(text[i]);
        if (length == 1 &&
            (byte < 0x20 || byte == 0x7F || byte == '"' || (byte >= 0x80 && (byte < 0xA1 || byte > 0xDF))))
            return false;
        // The user-defined characters have no printable form.
        if (length == 2 && byte >= 0xF0)
            return false;
        i += length;
    }
    return characters <= kLongestText;
}

// The average text the program formats from a slot's own numbers (UTF-8); empty for a slot without games.
std::string FormattedAverage(const RecordStatistics& stats, int slot)
{
    if (stats.recordGames[slot] <= 0)
        return {};
    return RecordStatistics::AverageText(stats.recordPoints[slot], stats.recordGames[slot]);
}

// The average as the file writes it: 点 in Shift_JIS.
std::string AverageBytes(const std::string& average)
{
    std::string bytes = average;
    if (const std::size_t at = bytes.find(kPointsUtf8); at != std::string::npos)
        bytes.replace(at, kPointsUtf8.size(), kPointsSjis);
    return bytes;
}

// Whether the bytes are well-formed UTF-8 beyond ASCII.
bool IsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned byte = Byte(bytes[i]);
        std::size_t length = 1;
        unsigned lowest = 0;
        unsigned code = byte;
        if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4, lowest = 0x10000, code = byte & 0x07;
        } else if (byte >= 0xE0) {
            length = 3, lowest = 0x800, code = byte & 0x0F;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2, lowest = 0x80, code = byte & 0x1F;
        } else if (byte >= 0x80) {
            return false;
        }
        if (byte >= 0xF5 || i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned next = Byte(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Whether the bytes are Shift_JIS text: no byte-order mark, every character whole, and not UTF-8 text, whose
// Japanese would read as other Shift_JIS characters (Shift_JIS's own, like 点, is never valid UTF-8).
bool IsShiftJisText(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return false;
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned byte = Byte(bytes[i]);
        if (byte < 0x80)
            continue;
        beyondAscii = true;
        if (byte >= 0xA1 && byte <= 0xDF) // a half-width kana
            continue;
        if (!IsLeadByte(byte))
            return false;
        if (i + 1 >= bytes.size()) // the first byte of a character cut off
            return false;
        if (!IsTrailByte(Byte(bytes[++i])))
            return false;
    }
    return !beyondAscii || !IsUtf8(bytes);
}

} // namespace

RecordRead ReadRecordBytes(std::string_view bytes)
{
    RecordRead result;
    const std::string_view text = bytes.substr(0, kRecordByteCap);
    if (bytes.size() > kRecordByteCap)
        result.damage = RecordDamage::TooLong;
    if (!result.damaged() && !IsShiftJisText(text))
        result.damage = RecordDamage::NotShiftJis;
    const std::vector<Field> fields = SplitFields(text, result);
    const auto note = [&result](std::size_t index, RecordDamage what) {
        if (!result.damaged()) {
            result.damage = what;
            result.value = static_cast<int>(index) + 1;
        }
    };
    RecordStatistics& stats = result.stats;
    for (std::size_t index = 0; index < kRecordFileLayout.size() && index < fields.size(); ++index) {
        const RecordLine& line = kRecordFileLayout[index];
        if (line.table != RecordLine::Table::Average) {
            int value = 0;
            if (!ReadCount(fields[index], value))
                note(index, RecordDamage::NotACount);
            CountOf(stats, line) = value;
        } else {
            // Never the file's own text: it is formatted afresh from the counts, so that a save writes only what
            // the program formats. A file that gives none keeps none.
            const std::string_view text = fields[index].text;
            std::string& average = stats.recordAverage[line.slot];
            average = text.empty() ? std::string() : FormattedAverage(stats, line.slot);
            if (!text.empty() && text != AverageBytes(average))
                note(index, IsPlainText(text) ? RecordDamage::NotTheAverage : RecordDamage::NotAPlainText);
        }
    }
    return result;
}

std::string RecordBytes(const RecordStatistics& stats)
{
    RecordStatistics values = stats;
    std::string bytes;
    for (const RecordLine& line : kRecordFileLayout) {
        if (line.table == RecordLine::Table::Average)
            bytes += '"' +
                     (stats.recordAverage[line.slot].empty() ? std::string()
                                                             : AverageBytes(FormattedAverage(stats, line.slot))) +
                     '"';
        else
            bytes += std::to_string(CountOf(values, line));
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace kazura
