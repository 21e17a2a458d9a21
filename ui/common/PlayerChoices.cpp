// Keeps the player's choices in a small INI file of our own format, read and written through the same safe way
// to the player's files as the record, checking every line read back.
#include "ui/common/PlayerChoices.h"

#include "records/FileAccess.h"
#include "records/FileLock.h"
#include "records/PlayerFolder.h"
#include "ui/common/FileReasons.h"

#include <QCoreApplication>
#include <QList>

#include <cerrno>
#include <cstdlib>

namespace kazura {

namespace {

// Larger than any screen: a geometry beyond it was not written by a save.
constexpr int kMostPixels = 100000;
// Another game saving its choices at the same moment is not waited for: the quit never waits on it.
constexpr int kLockWaitMilliseconds = 100;

// Exists only so that tr() looks the messages of this file up under the kazura::PlayerChoices
// translation context.
class Words {
    Q_DECLARE_TR_FUNCTIONS(kazura::PlayerChoices)
};

// Only the exact lowercase words are accepted; on any other value `flag` keeps what it had and the
// line counts as bad.
bool ReadFlag(const QByteArray& value, bool& flag)
{
    if (value != "true" && value != "false")
        return false;
    flag = value == "true";
    return true;
}

// Reads "x, y, width, height" with spaces around each number allowed, as WindowSection writes
// them. "10, 20, 640, 480" gives QRect(10, 20, 640, 480). "0,0,0,5", three parts, or a part above
// kMostPixels fail and leave `geometry` unchanged.
bool ReadGeometry(const QByteArray& value, QRect& geometry)
{
    const QList<QByteArray> parts = value.split(',');
    if (parts.size() != 4)
        return false;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || std::abs(numbers[i]) > kMostPixels)
            return false;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return false;
    geometry = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

// One line of a section; false for a key no save writes or a value it would not write.
bool ReadLine(const QByteArray& section, const QByteArray& key, const QByteArray& value, PlayerChoices& choices)
{
    // A pace is kept only when IsPace accepts it, so a hand-edited number out of range rejects the
    // whole file.
    if (section == "General") {
        if (key == "pace") {
            bool ok = false;
            const int pace = value.toInt(&ok);
            if (!ok || !IsPace(pace))
                return false;
            choices.pace = pace;
            return true;
        }
        return key == "turnCue" && ReadFlag(value, choices.turnCue);
    }
    // ParseChoices reaches here only with "General", "log" or "notes" as the section, so any
    // section but "log" is the notes window.
    PlayerChoices::Window& window = section == "log" ? choices.log : choices.notes;
    if (key == "open")
        return ReadFlag(value, window.open);
    // A key given twice is read twice: the later line wins.
    return key == "geometry" && ReadGeometry(value, window.geometry);
}

// Only printable ASCII and tab pass. Bytes of 0x80 and above fail whether char is signed or not,
// so any UTF-8 text marks the line bad.
bool Printable(const QByteArray& line)
{
    for (const char c : line) {
        if ((c < 0x20 || c > 0x7E) && c != '\t')
            return false;
    }
    return true;
}

// A window with no valid geometry gets only its open line, so loading it keeps the default
// geometry.
QByteArray WindowSection(const QByteArray& name, const PlayerChoices::Window& window)
{
    QByteArray text = '[' + name + "]\n";
    if (window.geometry.isValid()) {
        const QRect& g = window.geometry;
        text += "geometry=" + QByteArray::number(g.x()) + ", " + QByteArray::number(g.y()) + ", " +
                QByteArray::number(g.width()) + ", " + QByteArray::number(g.height()) + '\n';
    }
    return text + "open=" + (window.open ? "true" : "false") + '\n';
}

// The folder, or one on the way to it, is not there (yet): nothing to read.
bool Missing(const RecordReason& reason)
{
    // A missing folder on a first run is not a problem worth reporting, unlike a refusal such as a
    // permission error.
    return reason.code == RecordReason::Code::System && (reason.number == ENOENT || reason.number == ENOTDIR);
}

QString Unreadable(const QString& file, const RecordReason& reason)
{
    return Words::tr("設定ファイル %1 を読めないので、既定の設定で始めます（%2）")
        .arg(file, FileReasons::Reason(reason));
}

} // namespace

// Writes General, then log, then notes, separated by blank lines, in the same form ParseChoices
// accepts.
QByteArray FormatChoices(const PlayerChoices& choices)
{
    return "[General]\npace=" + QByteArray::number(choices.pace) + "\nturnCue=" + (choices.turnCue ? "true" : "false") +
           "\n\n" + WindowSection("log", choices.log) + '\n' + WindowSection("notes", choices.notes);
}

// Lines before any section header belong to General. The first bad line stops the parse: `badLine`
// gets its 1-based number and the result is all defaults, with nothing kept of the lines before
// it. For example, "[log]\nopen=maybe" gives badLine 2.
PlayerChoices ParseChoices(const QByteArray& bytes, int& badLine)
{
    badLine = 0;
    PlayerChoices choices;
    QByteArray section = "General";
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QByteArray line = lines[number];
        // Files edited on another system may end lines with CR LF.
        if (line.endsWith('\r'))
            line.chop(1);
        line = line.trimmed();
        // Blank lines and comments are the player's own and say nothing.
        const bool said = !line.isEmpty() && !line.startsWith(';') && !line.startsWith('#');
        bool good = Printable(line);
        if (good && said && line.startsWith('[')) {
            // The section is taken before the header is checked; a bad header returns at once, so
            // no line is read under it.
            section = line.mid(1, line.size() - 2).trimmed();
            good = line.endsWith(']') && (section == "General" || section == "log" || section == "notes");
        } else if (good && said) {
            const qsizetype equals = line.indexOf('=');
            good =
                equals > 0 && ReadLine(section, line.left(equals).trimmed(), line.mid(equals + 1).trimmed(), choices);
        }
        if (!good) {
            badLine = static_cast<int>(number + 1);
            return {};
        }
    }
    return choices;
}

// An empty folder gives an empty path, which LoadChoices and SaveChoices treat as having no file.
QString ChoicesFile(const QString& xdgConfigHome, const QString& home)
{
    const QString folder = UserConfigFolder(xdgConfigHome, home);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kazura.conf");
}

QString DefaultChoicesFile()
{
    return ChoicesFile(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
}

// Every failure gives the default choices. `problem` stays empty when the file or its folder
// simply is not there, so a first run reports nothing.
PlayerChoices LoadChoices(const QString& file, QString& problem)
{
    problem.clear();
    if (file.isEmpty())
        return {};
    const qsizetype slash = file.lastIndexOf(u'/');
    const QString name = file.mid(slash + 1);
    RecordReason reason;
    // Reading never creates the folder; only SaveChoices does, with Make::Missing.
    const PlayerFolder folder = PlayerFolder::Open(file.left(slash + 1), PlayerFolder::Make::No, reason);
    if (!folder.isOpen()) {
        if (!Missing(reason))
            problem = Unreadable(file, reason);
        return {};
    }
    QByteArray bytes;
    switch (ReadRegularFile(folder, name, kMostChoicesBytes, bytes, reason)) {
    case ReadResult::Missing:
        return {};
    case ReadResult::Refused:
        problem = Unreadable(file, reason);
        return {};
    case ReadResult::Read:
        break;
    }
    // Text longer than the limit handed to ReadRegularFile is treated as a damaged file rather
    // than parsed in part.
    if (bytes.size() > kMostChoicesBytes) {
        problem = Words::tr("設定ファイル %1 が壊れているので、既定の設定で始めます（%2）")
                      .arg(file, FileReasons::Reason({RecordReason::Code::TooLong}));
        return {};
    }
    int badLine = 0;
    const PlayerChoices choices = ParseChoices(bytes, badLine);
    // On a bad line `choices` already holds the defaults, so only the message needs setting.
    if (badLine > 0)
        problem = Words::tr("設定ファイル %1 の %2 行目が読めないので、既定の設定で始めます").arg(file).arg(badLine);
    return choices;
}

// The steps run in order and stop at the first failure, whose `reason` is the one reported: open
// or create the folder, take the lock for at most kLockWaitMilliseconds, check the file may be
// replaced, then write it whole through a ".saving" name.
bool SaveChoices(const PlayerChoices& choices, const QString& file, QString& problem)
{
    problem.clear();
    if (file.isEmpty()) {
        problem = Words::tr("設定を保存する場所がありません (HOME が絶対パスではありません)");
        return false;
    }
    const qsizetype slash = file.lastIndexOf(u'/');
    const QString name = file.mid(slash + 1);
    RecordReason reason;
    const PlayerFolder folder = PlayerFolder::Open(file.left(slash + 1), PlayerFolder::Make::Missing, reason);
    FileLock lock;
    // A damaged file is replaced whole: nothing of it is kept.
    const bool saved =
        folder.isOpen() && lock.Take(folder, name + QStringLiteral(".lock"), kLockWaitMilliseconds, reason) &&
        Replaceable(folder, name, reason) &&
        WriteWholeFile(folder, name, name + QStringLiteral(".saving"), FormatChoices(choices), -1, reason);
    if (!saved)
        problem = Words::tr("設定ファイル %1 に保存できませんでした（%2）").arg(file, FileReasons::Reason(reason));
    return saved;
}

} // namespace kazura
