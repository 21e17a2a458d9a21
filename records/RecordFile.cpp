// Reading and writing KIROKU.txt.
#include "records/RecordFile.h"

#include "records/FolderTrust.h"
#include "records/RecordLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString WithOneSeparator(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

QString MYpath() { return WithOneSeparator(QCoreApplication::applicationDirPath()); }

bool MarkedWritable(const QString& path)
{
    const QFileInfo info(path);
    return info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
}

QString EnglishReason(const RecordReason& reason)
{
    using Code = RecordReason::Code;
    QString text;
    switch (reason.code) {
    case Code::None:
        break;
    case Code::System:
        text = QStringLiteral("%1 (error %2)")
                   .arg(QString::fromLocal8Bit(std::strerror(reason.number)))
                   .arg(reason.number);
        break;
    case Code::NotAFile:
        text = QStringLiteral("not a regular file (a pipe, device or socket)");
        break;
    case Code::Folder:
        text = QStringLiteral("a folder is in the way of the file");
        break;
    case Code::Link:
        text = QStringLiteral("a symbolic link is in the place of the file");
        break;
    case Code::ReadOnly:
        text = QStringLiteral("the file is read-only");
        break;
    case Code::LockHeld:
        text = QStringLiteral("another program holds the lock");
        break;
    case Code::NoDataFolder:
        text = QStringLiteral("no data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
        break;
    case Code::NotOwnFolder:
        text = QStringLiteral("the folder belongs to another user; keep the game and its record in a folder of your "
                              "own");
        break;
    case Code::SharedFolder:
        text = QStringLiteral("other users may write in this folder; let only yourself write in it (chmod go-w)");
        break;
    case Code::TooLong:
        text = QStringLiteral("far too long");
        break;
    case Code::NotShiftJis:
        text = QStringLiteral("bytes that are not Shift_JIS text");
        break;
    case Code::QuoteNotClosed:
        text = QStringLiteral("a quoted text is not closed");
        break;
    case Code::TextAfterQuote:
        text = QStringLiteral("text after a closing quote");
        break;
    case Code::TooFewValues:
        text = QStringLiteral("fewer than 32 values");
        break;
    case Code::TooManyValues:
        text = QStringLiteral("more than 32 values");
        break;
    case Code::NotACount:
        text = QStringLiteral("value %1 is not a count").arg(reason.number);
        break;
    case Code::NotAPlainText:
        text = QStringLiteral("value %1 is not a plain text").arg(reason.number);
        break;
    case Code::NotTheAverage:
        text = QStringLiteral("value %1 is not the average of the games and points").arg(reason.number);
        break;
    }
    if (reason.backup)
        return QStringLiteral("the damaged file could not be kept as %1: %2").arg(reason.file, text);
    if (!reason.file.isEmpty())
        return QStringLiteral("%1: %2").arg(reason.file, text);
    return text;
}

namespace {

RecordReason SystemError(int number, const QString& file = {}) { return {RecordReason::Code::System, number, file}; }

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

RecordReason NotRegular(mode_t mode, const QString& file = {})
{
    using Code = RecordReason::Code;
    return {S_ISLNK(mode) ? Code::Link : S_ISDIR(mode) ? Code::Folder : Code::NotAFile, 0, file};
}

// Makes a finished rename last through a power cut; a folder that cannot be synced changes nothing.
void SyncFolder(const QString& file)
{
    const int folder = ::open(Encoded(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool WriteAll(int file, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(file, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else {
            if (n == 0)
                errno = EIO;
            return false;
        }
    }
    return true;
}

} // namespace

ReadResult ReadRegularFile(const QString& path, qsizetype most, QByteArray& bytes, RecordReason& reason,
                           bool followLinks)
{
    bytes.clear();
    const QByteArray name = Encoded(path);
    struct stat target {};
    if ((followLinks ? ::stat(name.constData(), &target) : ::lstat(name.constData(), &target)) != 0) {
        struct stat link {};
        // Nothing there, or a folder on the way that is missing: no file yet.
        if ((errno == ENOENT || errno == ENOTDIR) && ::lstat(name.constData(), &link) != 0)
            return ReadResult::Missing;
        reason = SystemError(errno); // a dangling link, a loop of links, a folder that may not be entered
        return ReadResult::Refused;
    }
    // Refused before it is opened: opening a pipe would block, and a device could be read without end.
    if (!S_ISREG(target.st_mode)) {
        reason = NotRegular(target.st_mode);
        return ReadResult::Refused;
    }
    const int file =
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (file < 0) {
        reason = !followLinks && errno == ELOOP ? NotRegular(S_IFLNK) : SystemError(errno);
        return ReadResult::Refused;
    }
    struct stat opened {};
    const bool looked = ::fstat(file, &opened) == 0;
    if (!looked || !S_ISREG(opened.st_mode)) { // swapped between the look and the open
        reason = looked ? NotRegular(opened.st_mode) : SystemError(errno);
        ::close(file);
        return ReadResult::Refused;
    }
    bytes.resize(most + 1);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            break;
        else if (errno != EINTR) {
            reason = SystemError(errno);
            ::close(file);
            bytes.clear();
            return ReadResult::Refused;
        }
    }
    ::close(file);
    bytes.resize(done);
    return ReadResult::Read;
}

bool MakeFolder(const QString& folder, RecordReason& reason)
{
    const QString absolute = QDir::cleanPath(folder);
    qsizetype from = 1;
    for (;;) {
        const qsizetype slash = absolute.indexOf(u'/', from);
        const QString part = slash < 0 ? absolute : absolute.left(slash);
        if (!part.isEmpty()) {
            if (::mkdir(Encoded(part).constData(), 0700) != 0 && errno != EEXIST) {
                reason = SystemError(errno, part);
                return false;
            }
            struct stat info {};
            if (::stat(Encoded(part).constData(), &info) != 0) {
                reason = SystemError(errno, part);
                return false;
            }
            if (!S_ISDIR(info.st_mode)) {
                reason = SystemError(ENOTDIR, part);
                return false;
            }
        }
        if (slash < 0)
            return true;
        from = slash + 1;
    }
}

int OwnFileMode(const QString& path)
{
    struct stat info {};
    if (::lstat(Encoded(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

bool WriteWholeFile(const QString& path, const QString& temporary, const QByteArray& bytes, int mode,
                    RecordReason& reason)
{
    struct stat old {};
    if (::lstat(Encoded(path).constData(), &old) == 0 && S_ISDIR(old.st_mode)) {
        reason = NotRegular(old.st_mode);
        return false;
    }
    const QByteArray temporaryName = Encoded(temporary);
    // A stale temporary file, or a link someone planted in its place, is removed, never written through.
    if (::unlink(temporaryName.constData()) != 0 && errno != ENOENT) {
        reason = SystemError(errno, temporary);
        return false;
    }
    const int file = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        reason = SystemError(errno, temporary);
        return false;
    }
    // Only the file just made is given its mode.
    bool written =
        (mode < 0 || ::fchmod(file, static_cast<mode_t>(mode)) == 0) && WriteAll(file, bytes) && ::fsync(file) == 0;
    if (!written)
        reason = SystemError(errno, temporary);
    if (::close(file) != 0 && written) {
        written = false;
        reason = SystemError(errno, temporary);
    }
    if (written && ::rename(temporaryName.constData(), Encoded(path).constData()) != 0) {
        written = false;
        reason = SystemError(errno);
    }
    if (!written) {
        ::unlink(temporaryName.constData());
        return false;
    }
    SyncFolder(path);
    return true;
}

RecordFile::RecordFile(QString folder) : folder_(folder.isEmpty() ? QString() : WithOneSeparator(folder)) {}

RecordFile::State RecordFile::ReadBytes(QByteArray& bytes)
{
    if (!placed())
        return State::Missing;
    // Only in the player's own folder is a link in the record's place his own doing.
    RecordReason distrust;
    const bool trusted = TrustedFolder(folder_, distrust);
    switch (ReadRegularFile(path(), kMostRecordBytes, bytes, lastError_, trusted)) {
    case ReadResult::Missing:
        return State::Missing;
    case ReadResult::Refused:
        if (!trusted && lastError_.code == RecordReason::Code::Link)
            lastError_ = distrust;
        return State::Unreadable;
    case ReadResult::Read:
        break;
    }
    // Not a record the program wrote; left as it is rather than kept as a backup cut short.
    if (bytes.size() > kMostRecordBytes) {
        lastError_ = {RecordReason::Code::TooLong};
        return State::Unreadable;
    }
    return State::Read;
}

RecordFile::State RecordFile::Read(RecordStatistics& stats)
{
    stats.Clear();
    QByteArray bytes;
    const State state = ReadBytes(bytes);
    if (state != State::Read)
        return state;
    const ParsedRecords parsed = ParseRecordFile(bytes);
    stats = parsed.stats;
    if (parsed.damaged) {
        lastError_ = parsed.problem;
        return State::Damaged;
    }
    return State::Read;
}

bool RecordFile::Update(const std::function<void(RecordStatistics&)>& change, RecordStatistics& written)
{
    if (!placed()) {
        lastError_ = {RecordReason::Code::NoDataFolder};
        return false;
    }
    if (!MakeFolder(folder_, lastError_) || !TrustedFolder(folder_, lastError_))
        return false;
    if (QFileInfo::exists(path()) && !MarkedWritable(path())) {
        lastError_ = {RecordReason::Code::ReadOnly};
        return false;
    }
    RecordLock lock;
    if (!lock.Take(lockPath(), lockTimeout_, lastError_))
        return false;
    QByteArray bytes;
    const State state = ReadBytes(bytes);
    if (state == State::Unreadable) // never overwrite what cannot be read
        return false;
    RecordStatistics stats;
    // The player's own file keeps its permissions in the new copy and in the backup; anything else (a link to
    // another file, no file yet) gives private ones.
    const int mode = OwnFileMode(path());
    if (state == State::Read) {
        const ParsedRecords parsed = ParseRecordFile(bytes);
        stats = parsed.stats;
        if (parsed.damaged && !WriteWholeFile(backupPath(), backupTemporaryPath(), bytes, mode, lastError_)) {
            lastError_.backup = true;
            lastError_.file = backupPath();
            return false;
        }
    }
    change(stats);
    if (!WriteWholeFile(path(), temporaryPath(), FormatRecordFile(stats), mode, lastError_))
        return false;
    written = stats;
    return true;
}

void RecordFile::RemoveLeftovers()
{
    if (!placed() || (!QFileInfo::exists(temporaryPath()) && !QFileInfo(temporaryPath()).isSymLink() &&
                      !QFileInfo::exists(backupTemporaryPath()) && !QFileInfo(backupTemporaryPath()).isSymLink() &&
                      !QFileInfo::exists(lockPath())))
        return;
    // A lock left by a killed save is taken over here and removed again; nothing is done in another's folder.
    RecordReason ignored;
    RecordLock lock;
    if (!TrustedFolder(folder_, ignored) || !lock.Take(lockPath(), 0, ignored))
        return;
    QFile::remove(temporaryPath());
    QFile::remove(backupTemporaryPath());
}

} // namespace kazura
