// Reading and writing KIROKU.txt.
#include "records/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kazura {

namespace {

constexpr int kValues = 32;
constexpr int kIntegers = 28;
constexpr qsizetype kMostBytes = 64 * 1024; // a real file has about 120 bytes
constexpr qsizetype kLongestText = 32;

struct Field {
    QString text;
    bool quoted = false;
};

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Splits the text into fields: separated by commas or line ends; a quoted field ends at its closing quote.
std::vector<Field> SplitFields(const QString& text, ParsedRecords& result)
{
    const auto damaged = [&result](const QString& why) {
        if (!result.damaged)
            result.problem = why;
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
                damaged(QStringLiteral("a quoted text is not closed"));
            i = end < n && text[end] == u'"' ? end + 1 : end;
            while (i < n && IsBlank(text[i]))
                ++i;
            if (i < n && text[i] != u',' && !IsLineEnd(text[i])) {
                damaged(QStringLiteral("text after a closing quote"));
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
        damaged(QStringLiteral("fewer than 32 values"));
    else if (static_cast<int>(fields.size()) > kValues)
        damaged(QStringLiteral("more than 32 values"));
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

// An average text as shown in the record window; nothing that could break the file when written back.
bool ReadText(const Field& field, QString& value)
{
    QString text;
    for (QChar c : field.text) {
        if (c.isPrint() && c != u'"' && c != QChar::ReplacementCharacter)
            text += c;
    }
    const bool clean = text == field.text && text.size() <= kLongestText;
    value = text.left(kLongestText);
    return clean;
}

} // namespace

ParsedRecords ParseRecordFile(const QByteArray& bytes)
{
    ParsedRecords result;
    QStringDecoder decoder("Shift_JIS");
    const QString text = decoder.decode(bytes.left(kMostBytes));
    if (bytes.size() > kMostBytes) {
        result.damaged = true;
        result.problem = QStringLiteral("far too long");
    }
    if (decoder.hasError() && !result.damaged) {
        result.damaged = true;
        result.problem = QStringLiteral("bytes that are not Shift_JIS text");
    }
    const std::vector<Field> fields = SplitFields(text, result);
    const auto note = [&result](int index, const char* what) {
        if (!result.damaged)
            result.problem = QStringLiteral("value %1 is %2").arg(index + 1).arg(QLatin1String(what));
        result.damaged = true;
    };
    RecordStatistics& stats = result.stats;
    for (int index = 0; index < kValues && index < static_cast<int>(fields.size()); ++index) {
        const Field& field = fields[static_cast<std::size_t>(index)];
        if (index < kIntegers) {
            int value = 0;
            if (!ReadCount(field, value))
                note(index, "not a count");
            if (index < 4)
                stats.recordGames[index + 1] = value;
            else if (index < 24)
                stats.recordPlaces[(index - 4) / 5 + 1][(index - 4) % 5 + 1] = value;
            else
                stats.recordPoints[index - 24 + 1] = value;
        } else if (!ReadText(field, stats.recordAverage[index - kIntegers + 1])) {
            note(index, "not a plain text");
        }
    }
    return result;
}

QByteArray FormatRecordFile(const RecordStatistics& stats)
{
    QString text;
    const auto line = [&text](const QString& value) { text += value + QStringLiteral("\r\n"); };
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot)
        line(QString::number(stats.recordGames[slot]));
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot) {
        for (int place = 1; place <= 5; ++place)
            line(QString::number(stats.recordPlaces[slot][place]));
    }
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot)
        line(QString::number(stats.recordPoints[slot]));
    for (int slot = 1; slot <= RecordStatistics::kSlots; ++slot)
        line(u'"' + stats.recordAverage[slot] + u'"');
    QStringEncoder encoder("Shift_JIS");
    return encoder.encode(text);
}

QString WithOneSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString MYpath()
{
    return WithOneSeparator(QCoreApplication::applicationDirPath());
}

bool MarkedWritable(const QString& path)
{
    const QFileInfo info(path);
    return info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
}

namespace {

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Makes a finished rename last through a power cut; a folder that cannot be synced changes nothing.
void SyncFolder(const QString& file)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

bool WriteWholeFile(const QString& path, const QString& temporary, const QByteArray& bytes, QString& error)
{
    if (QFileInfo(path).isDir()) {
        error = QStringLiteral("a folder is in the way of the file");
        return false;
    }
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int file = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        error = SystemError();
        return false;
    }
    // The new copy keeps the access rights of the one it replaces.
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0)
        ::fchmod(file, old.st_mode & 07777);
    bool written = true;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(file, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            written = false;
    }
    written = written && ::fsync(file) == 0;
    if (!written)
        error = SystemError();
    if (::close(file) != 0 && written) {
        written = false;
        error = SystemError();
    }
    if (written && ::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
        written = false;
        error = SystemError();
    }
    if (!written) {
        ::unlink(temporaryName.constData());
        return false;
    }
    SyncFolder(path);
    return true;
}

RecordFile::RecordFile(QString folder) : folder_(WithOneSeparator(folder)) {}

RecordFile::State RecordFile::ReadBytes(QByteArray& bytes)
{
    const QFileInfo info(path());
    if (!info.exists() && !info.isSymLink())
        return State::Missing;
    QFile file(path());
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        lastError_ = info.isDir() ? QStringLiteral("a folder is in the way of the file") : file.errorString();
        return State::Unreadable;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        lastError_ = file.errorString();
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
    if (QFileInfo::exists(path()) && !MarkedWritable(path())) {
        lastError_ = QStringLiteral("the file is read-only");
        return false;
    }
    QLockFile lock(lockPath());
    lock.setStaleLockTime(kStaleLockMilliseconds);
    if (!lock.tryLock(lockTimeout_)) {
        lastError_ = lock.error() == QLockFile::LockFailedError
                         ? QStringLiteral("another program holds %1").arg(lockPath())
                         : QStringLiteral("cannot make %1").arg(lockPath());
        return false;
    }
    QByteArray bytes;
    const State state = ReadBytes(bytes);
    if (state == State::Unreadable) // never overwrite what cannot be read
        return false;
    RecordStatistics stats;
    if (state == State::Read) {
        const ParsedRecords parsed = ParseRecordFile(bytes);
        stats = parsed.stats;
        if (parsed.damaged && !WriteWholeFile(backupPath(), backupTemporaryPath(), bytes, lastError_)) {
            lastError_ = QStringLiteral("the damaged file could not be kept as %1: %2").arg(backupPath(), lastError_);
            return false;
        }
    }
    change(stats);
    if (!WriteWholeFile(path(), temporaryPath(), FormatRecordFile(stats), lastError_))
        return false;
    written = stats;
    return true;
}

void RecordFile::RemoveLeftovers()
{
    if (!QFileInfo::exists(temporaryPath()) && !QFileInfo::exists(backupTemporaryPath()) &&
        !QFileInfo::exists(lockPath()))
        return;
    // A lock left by a killed save is taken over here and removed again.
    QLockFile lock(lockPath());
    lock.setStaleLockTime(kStaleLockMilliseconds);
    if (!lock.tryLock(0))
        return;
    QFile::remove(temporaryPath());
    QFile::remove(backupTemporaryPath());
}

} // namespace kazura
