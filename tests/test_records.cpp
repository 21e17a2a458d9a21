// The record statistics and their file: exact bytes, tolerant reading, backups and failed saves.
#include "records/FileAccess.h"
#include "records/FileLock.h"
#include "records/FolderTrust.h"
#include "records/PlayerFolder.h"
#include "records/ProgramFolder.h"
#include "records/RecordBook.h"
#include "records/RecordFile.h"
#include "records/RecordLocation.h"
#include "tests/support/ChildRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>

#include <fcntl.h>
#include <grp.h>
#include <linux/posix_acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kazura;

namespace {

// The empty record: 28 lines of 0, then four empty quoted texts.
QByteArray EmptyRecordBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 28; ++i)
        bytes += "0\r\n";
    for (int i = 0; i < 4; ++i)
        bytes += "\"\"\r\n";
    return bytes;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What was found wrong, for a failing check's message.
QByteArray Why(const RecordReason& reason)
{
    return "reason " + QByteArray::number(static_cast<int>(reason.code)) + ", number " +
           QByteArray::number(reason.number);
}

// Statistics with the given results added, as the file holds them.
QByteArray RecordBytes(std::initializer_list<PendingResult> results, RecordStatistics stats = {})
{
    for (const PendingResult& result : results)
        stats.UpdateRecords(result.players, result.place, result.points);
    return FormatRecordFile(stats);
}

// Everything in the folder but the record and its backup: temporary and lock files left behind.
QStringList Leftovers(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll(QStringLiteral("KIROKU.txt"));
    names.removeAll(QStringLiteral("KIROKU.txt.bak"));
    names.removeAll(QStringLiteral("KIROKU.txt.cleared"));
    return names;
}

// A lock file as QLockFile writes it, for a process that has ended.
void WriteStaleLock(const QString& path)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    Write(path, QByteArray::number(child) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
                    QSysInfo::machineHostName().toUtf8() + '\n');
}

// What is at `path`, without following a link: its kind and permissions, a link's target, a file's bytes.
QByteArray Snapshot(const QString& path)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    if (lstat(name.constData(), &info) != 0)
        return "nothing";
    QByteArray text = QByteArray::number(info.st_mode, 8) + ' ';
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        const ssize_t n = readlink(name.constData(), target, sizeof target);
        text += QByteArray(target, n < 0 ? 0 : static_cast<qsizetype>(n));
    } else if (S_ISREG(info.st_mode)) {
        text += ReadAll(path);
    }
    return text;
}

int ModeOf(const QString& path)
{
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode) : -1;
}

void Link(const QString& target, const QString& link)
{
    QVERIFY(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0);
}

// Everything in a folder, hidden files too, without following links.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void Chmod(const QString& path, mode_t mode) { QVERIFY(chmod(QFile::encodeName(path).constData(), mode) == 0); }

// Sets the process's umask while it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : saved_(umask(mask)) {}
    ~Umask() { umask(saved_); }

private:
    mode_t saved_;
};

// Files may not grow beyond `bytes` while it lives: writes fail with EFBIG, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

// A folder with an access control list as setfacl leaves it: the owner's, the owning group's and others'
// entries from `mode`, the named entries, and the mask, which the mode's group bits then show.
FolderFacts WithAcl(uid_t owner, gid_t group, mode_t mode, std::vector<AclEntry> named, std::uint16_t mask)
{
    const auto bits = [](mode_t m, int shift) { return static_cast<std::uint16_t>((m >> shift) & 7); };
    std::vector<AclEntry> acl{{ACL_USER_OBJ, bits(mode, 6), 0}, {ACL_GROUP_OBJ, bits(mode, 3), 0}};
    acl.insert(acl.end(), named.begin(), named.end());
    acl.push_back({ACL_MASK, mask, 0});
    acl.push_back({ACL_OTHER, bits(mode, 0), 0});
    return {owner, group, static_cast<mode_t>((mode & ~070u) | (mask << 3)), acl};
}

// What gets in the way of the first save of a game.
enum class Fault {
    WriteError,
    NoRoomForLock,
    ReadOnlyFile,
    FolderInTheWay,
    LiveLock,
    LockFolder,
    StaleLock,
    FileReplaced,
    DamagedFile,
    LeftoverTemp
};

} // namespace

// What has the record's name but cannot be read as one.
enum class OddFile { DanglingLink, LinkLoop, Fifo, LinkToDevice, Folder, LinkToFolder, FarTooLong };
// What is planted at the lock's name, or beside it.
enum class AtTheLock { LinkToFifo, LinkToDevice, LinkToPrivateFile, DanglingLink, Fifo, StaleLockAndFifoBeside };
// What is on the way from the root to the record's folder.
enum class OnTheWay {
    SharedParent,
    AclParent,
    AclFolder,
    AclSharedGroup,
    AclOthersMayRead,
    StickyRootParent,
    LinkInOwnFolder,
    LinkInStickyParent
};

Q_DECLARE_METATYPE(FolderFacts)
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(OddFile)
Q_DECLARE_METATYPE(AtTheLock)
Q_DECLARE_METATYPE(OnTheWay)

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    // After a reset the file is the empty record; a first 3-player game, second place, 9 points, changes
    // only the slot for three players.
    void fileBytesAfterResetAndAGame()
    {
        QTemporaryDir folder;
        RecordBook book(folder.path());
        book.ResetRecords();
        QCOMPARE(ReadAll(book.file().path()), EmptyRecordBytes());

        book.UpdateRecords(3, 2, 9);
        book.SaveRecords();
        QByteArray expected = EmptyRecordBytes();
        QList<QByteArray> lines = expected.split('\n');
        lines[1] = "1\r";               // games with 3 players
        lines[10] = "1\r";              // second places with 3 players
        lines[25] = "9\r";              // points with 3 players
        lines[29] = "\" 9\x93\x5F\"\r"; // " 9点" in Shift_JIS
        QCOMPARE(ReadAll(book.file().path()), lines.join('\n'));
        QVERIFY(!book.unsaved());
        QVERIFY(!QFile::exists(book.file().backupPath()));
    }

    void averages_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.5 goes up") << 25 << 2 << " 13点";
        QTest::newRow("2.33 goes down") << 7 << 3 << " 2点";
        QTest::newRow("none") << 0 << 1 << " 0点";
        QTest::newRow("a hundred") << 100 << 1 << " 100点";
    }
    void averages()
    {
        QFETCH(int, points);
        QFETCH(int, games);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(RecordStatistics::AverageText(points, games)), text);
    }

    // What the program writes, it reads back unchanged; LF-only line ends and commas read the same.
    void readsWhatItWrites()
    {
        RecordStatistics stats;
        stats.UpdateRecords(2, 1, 40);
        stats.UpdateRecords(2, 2, 0);
        stats.UpdateRecords(5, 4, 3);
        const QByteArray bytes = FormatRecordFile(stats);
        const ParsedRecords parsed = ParseRecordFile(bytes);
        QVERIFY2(!parsed.damaged, Why(parsed.problem).constData());
        QVERIFY(parsed.stats == stats);
        QCOMPARE(QString::fromStdString(parsed.stats.recordAverage[1]), QStringLiteral(" 20点"));

        QByteArray lf = bytes;
        lf.replace("\r\n", "\n");
        QVERIFY(ParseRecordFile(lf).stats == stats);
        QVERIFY(!ParseRecordFile(lf).damaged);
        QByteArray commas = bytes;
        commas.replace("\r\n", " , ");
        QVERIFY(ParseRecordFile(commas).stats == stats);
        QVERIFY(!ParseRecordFile(commas).damaged);
    }

    // Damaged files: no crash, every readable value kept, the rest 0 or empty, the original kept as .bak.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("games3");       // recordGames for 3 players as read
        QTest::addColumn<QString>("average2"); // recordAverage for 2 players as read
        QTest::addColumn<int>("reason");       // the RecordReason::Code of the first thing found wrong
        using Code = RecordReason::Code;
        QByteArray good = EmptyRecordBytes();
        good.replace(0, 3, "7\r\n"); // games with 2 players
        QByteArray word = good;
        word.replace(3, 3, "x1\r\n"); // games with 3 players
        QTest::newRow("not a number") << word << 0 << "" << int(Code::NotACount);
        QByteArray negative = good;
        negative.replace(3, 3, "-4\r\n");
        QTest::newRow("negative count") << negative << 0 << "" << int(Code::NotACount);
        QTest::newRow("too large") << QByteArray(good).replace(3, 3, "99999999999\r\n") << 0 << ""
                                   << int(Code::NotACount);
        QTest::newRow("short") << good.left(20) << 0 << "" << int(Code::TooFewValues);
        QTest::newRow("empty") << QByteArray() << 0 << "" << int(Code::TooFewValues);
        // An average is never the file's own text: it is formatted from the counts read (7 games, 0 points).
        QByteArray texts = good;
        texts.replace(texts.indexOf("\"\""), 2, "\" 5\x93\x5F");
        QTest::newRow("unclosed quote") << texts << 0 << " 0点" << int(Code::QuoteNotClosed);
        QTest::newRow("average not the counts'") << QByteArray(good).replace(good.indexOf("\"\""), 2, "\" 5\x93\x5F\"")
                                                 << 0 << " 0点" << int(Code::NotTheAverage);
        QTest::newRow("foreign text as an average")
            << QByteArray(good).replace(good.indexOf("\"\""), 2, "\"ssh-rsa AAAAB3NzaC1yc2EAAAADAQAB\"") << 0 << " 0点"
            << int(Code::NotTheAverage);
        QTest::newRow("tab in an average")
            << QByteArray(good).replace(good.indexOf("\"\""), 2, "\" 0\t\"") << 0 << " 0点" << int(Code::NotAPlainText);
        QByteArray garbage = good;
        garbage.replace(3, 1, "\xFF\x80\x01");
        QTest::newRow("garbage bytes") << garbage << 0 << "" << int(Code::NotShiftJis);
        QTest::newRow("binary") << QByteArray(300, '\0') << 0 << "" << int(Code::TooFewValues);
        QTest::newRow("too many values") << good + "5\r\n" << 0 << "" << int(Code::TooManyValues);
        // Text in another encoding, or cut in the middle of a character, is not read as if it were Shift_JIS.
        const QByteArray averaged = RecordBytes({{2, 1, 10}, {3, 2, 4}});
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + averaged << 1 << "" << int(Code::NotShiftJis);
        QTest::newRow("UTF-8 Japanese") << QByteArray(averaged).replace("\x93\x5F", "\xE7\x82\xB9") << 1 << " 10点"
                                        << int(Code::NotShiftJis);
        QTest::newRow("cut character") << averaged.left(averaged.indexOf("\x5F")) << 1 << " 10点"
                                       << int(Code::NotShiftJis);
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, games3);
        QFETCH(QString, average2);
        QFETCH(int, reason);
        const ParsedRecords parsed = ParseRecordFile(content);
        QVERIFY(parsed.damaged);
        QCOMPARE(static_cast<int>(parsed.problem.code), reason);
        QCOMPARE(parsed.stats.recordGames[2], games3);
        QCOMPARE(QString::fromStdString(parsed.stats.recordAverage[1]), average2);
        if (content.startsWith("7\r\n"))
            QCOMPARE(parsed.stats.recordGames[1], 7); // what parses is kept

        QTemporaryDir folder;
        RecordBook book(folder.path());
        Write(book.file().path(), content);
        book.LoadRecords();
        book.UpdateRecords(4, 1, 20);
        QVERIFY(book.SaveRecords());
        const RecordProblem told{RecordProblem::Kind::Damaged, book.file().path(), parsed.problem, {}};
        QCOMPARE(book.TakeProblems(), std::vector<RecordProblem>{told});
        QCOMPARE(ReadAll(book.file().backupPath()), content);
        const ParsedRecords saved = ParseRecordFile(ReadAll(book.file().path()));
        QVERIFY2(!saved.damaged, Why(saved.problem).constData()); // every average the counts' own
        QCOMPARE(saved.stats.recordGames[3], 1);
    }

    // No file yet: the empty record, and the first save creates the file without a backup.
    void missingFileIsTheEmptyRecord()
    {
        QTemporaryDir folder;
        RecordBook book(folder.path());
        book.LoadRecords();
        QVERIFY(book.stats() == RecordStatistics{});
        book.UpdateRecords(2, 1, 10);
        book.SaveRecords();
        QVERIFY(QFile::exists(book.file().path()));
        QVERIFY(!QFile::exists(book.file().backupPath()));
    }

    // A save that fails says so once, keeps the statistics in memory (a game start does not reload the
    // older file over them) and tries again at the next save.
    void failedSaveKeepsTheStatistics()
    {
        QTemporaryDir folder;
        RecordBook book(folder.path());
        book.ResetRecords();
        QFile::setPermissions(book.file().path(), QFile::ReadOwner | QFile::ReadUser);

        book.TakeProblems();
        book.UpdateRecords(5, 1, 55);
        book.SaveRecords();
        book.LoadRecords(); // the next game start
        book.UpdateRecords(5, 2, 10);
        book.SaveRecords();
        const RecordProblem told{
            RecordProblem::Kind::SaveFailed, book.file().path(), {RecordReason::Code::ReadOnly}, {}};
        QCOMPARE(book.TakeProblems(), std::vector<RecordProblem>{told});
        QVERIFY(book.unsaved());
        QCOMPARE(book.stats().recordGames[4], 2);
        QCOMPARE(ReadAll(book.file().path()), EmptyRecordBytes());

        QFile::setPermissions(book.file().path(), QFile::ReadOwner | QFile::WriteOwner);
        book.UpdateRecords(5, 5, 0);
        book.SaveRecords();
        QVERIFY(!book.unsaved());
        QCOMPARE(ParseRecordFile(ReadAll(book.file().path())).stats.recordGames[4], 3);
    }

    // A folder in the way of the file: the save fails cleanly and nothing is lost.
    void saveOverAFolderFails()
    {
        QTemporaryDir folder;
        RecordBook book(folder.path());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("KIROKU.txt")));
        book.UpdateRecords(2, 2, 0);
        QVERIFY(!book.SaveRecords());
        QVERIFY(book.unsaved());
        const std::vector<RecordProblem> told = book.TakeProblems();
        QCOMPARE(told.size(), std::size_t{1});
        QCOMPARE(told[0].kind, RecordProblem::Kind::SaveFailed);
    }

    // Each fault in the way of a game's save: what the file holds afterwards, byte for byte; a failed save
    // keeps the result and the next save, with the fault gone, adds both games.
    void saveFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("firstSaves");
        QTest::addColumn<QByteArray>("afterFirst");
        QTest::addColumn<QByteArray>("afterSecond");
        QTest::addColumn<QByteArray>("backup"); // null: there must be none
        QTest::addColumn<int>("reason");        // a RecordReason::Code: why the failed save says it failed
        QTest::addColumn<int>("error");         // for a system error, its number

        const PendingResult first{3, 1, 20};
        const PendingResult second{3, 2, 8};
        const QByteArray old = RecordBytes({{2, 1, 30}, {3, 3, 0}});
        const QByteArray both = RecordBytes({{2, 1, 30}, {3, 3, 0}, first, second});
        const QByteArray none;
        using Code = RecordReason::Code;
        const int system = static_cast<int>(Code::System);
        const int saved = static_cast<int>(Code::None);
        QTest::newRow("write error") << Fault::WriteError << old << false << old << both << none << system << EFBIG;
        QTest::newRow("no room for the lock")
            << Fault::NoRoomForLock << old << false << old << both << none << system << EFBIG;
        QTest::newRow("read-only file") << Fault::ReadOnlyFile << old << false << old << both << none
                                        << static_cast<int>(Code::ReadOnly) << 0;
        QTest::newRow("folder in the way")
            << Fault::FolderInTheWay << old << false << old << both << none << system << EISDIR;
        QTest::newRow("lock held by a live program")
            << Fault::LiveLock << old << false << old << both << none << static_cast<int>(Code::LockHeld) << 0;
        QTest::newRow("folder named as the lock")
            << Fault::LockFolder << old << false << old << both << none << static_cast<int>(Code::Folder) << 0;
        QTest::newRow("stale lock") << Fault::StaleLock << old << true << RecordBytes({{2, 1, 30}, {3, 3, 0}, first})
                                    << both << none << saved << 0;
        QTest::newRow("file replaced during the game")
            << Fault::FileReplaced << old << true << RecordBytes({{5, 2, 11}, first})
            << RecordBytes({{5, 2, 11}, first, second}) << none << saved << 0;
        QByteArray damaged = old;
        damaged.replace(0, 1, "x"); // games with 2 players
        const RecordStatistics readable = ParseRecordFile(damaged).stats;
        QTest::newRow("damaged file, saved twice")
            << Fault::DamagedFile << damaged << true << RecordBytes({first}, readable)
            << RecordBytes({first, second}, readable) << damaged << saved << 0;
        QTest::newRow("interrupted save left its temporary file")
            << Fault::LeftoverTemp << old << true << RecordBytes({{2, 1, 30}, {3, 3, 0}, first}) << both << none
            << saved << 0;
    }
    void saveFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(QByteArray, before);
        QFETCH(bool, firstSaves);
        QFETCH(QByteArray, afterFirst);
        QFETCH(QByteArray, afterSecond);
        QFETCH(QByteArray, backup);
        QFETCH(int, reason);
        QFETCH(int, error);

        QTemporaryDir folder;
        const RecordFile names(folder.path());
        Write(names.path(), before);
        if (fault == Fault::LeftoverTemp) {
            Write(names.temporaryPath(), before.left(50));
            WriteStaleLock(names.lockPath());
        }
        // Refused at once: a folder is never let go, so waiting for one named as the lock would only freeze the
        // window.
        const int lockWait = fault == Fault::LockFolder ? 3000 : 100;
        RecordBook book(folder.path(), lockWait);
        QCOMPARE(Leftovers(folder.path()), QStringList());
        book.LoadRecords();
        book.UpdateRecords(3, 1, 20);

        QLockFile otherProgram(names.lockPath());
        bool saved = false;
        switch (fault) {
        case Fault::WriteError: {
            const FileSizeLimit limit(static_cast<rlim_t>(before.size() - 5)); // room for the lock, not the record
            saved = book.SaveRecords();
            break;
        }
        case Fault::ReadOnlyFile:
            QFile::setPermissions(names.path(), QFile::ReadOwner);
            saved = book.SaveRecords();
            QFile::setPermissions(names.path(), QFile::ReadOwner | QFile::WriteOwner);
            break;
        case Fault::FolderInTheWay:
            QVERIFY(QDir().mkdir(names.temporaryPath()));
            saved = book.SaveRecords();
            QVERIFY(QDir().rmdir(names.temporaryPath()));
            break;
        case Fault::NoRoomForLock: {
            const FileSizeLimit limit(5);
            saved = book.SaveRecords();
            break;
        }
        case Fault::LiveLock:
            QVERIFY(otherProgram.tryLock(0));
            saved = book.SaveRecords();
            otherProgram.unlock();
            break;
        case Fault::LockFolder: {
            QVERIFY(QDir().mkdir(names.lockPath()));
            QElapsedTimer clock;
            clock.start();
            saved = book.SaveRecords();
            QVERIFY2(clock.elapsed() < 1000, "waited for a folder named as the lock");
            QVERIFY(QDir().rmdir(names.lockPath()));
            break;
        }
        case Fault::StaleLock:
            WriteStaleLock(names.lockPath());
            saved = book.SaveRecords();
            break;
        case Fault::FileReplaced:
            Write(names.path(), RecordBytes({{5, 2, 11}}));
            saved = book.SaveRecords();
            break;
        case Fault::DamagedFile:
        case Fault::LeftoverTemp:
            saved = book.SaveRecords();
            break;
        }
        QCOMPARE(saved, firstSaves);
        QCOMPARE(book.unsaved(), !firstSaves);
        QCOMPARE(ReadAll(names.path()), afterFirst);
        QCOMPARE(Leftovers(folder.path()), QStringList());
        const std::vector<RecordProblem> problems = book.TakeProblems();
        const auto saveFailures = std::count_if(problems.begin(), problems.end(), [&](const RecordProblem& p) {
            return p.kind == RecordProblem::Kind::SaveFailed && p.path == names.path() &&
                   static_cast<int>(p.reason.code) == reason && p.reason.number == error;
        });
        QCOMPARE(saveFailures, firstSaves ? 0 : 1);

        // The next game, the fault gone.
        book.LoadRecords();
        book.UpdateRecords(3, 2, 8);
        QVERIFY(book.SaveRecords());
        QVERIFY(!book.unsaved());
        QCOMPARE(ReadAll(names.path()), afterSecond);
        QVERIFY(book.stats() == ParseRecordFile(afterSecond).stats);
        QCOMPARE(QFile::exists(names.backupPath()), !backup.isNull());
        QCOMPARE(ReadAll(names.backupPath()), backup);
        QCOMPARE(Leftovers(folder.path()), QStringList());
    }

    // A record that exists but cannot be read is refused at once, without blocking on a pipe or reading a
    // device without end; finishing a game leaves it as it is, keeps the result waiting and says why.
    void unreadableRecordIsLeftAlone_data()
    {
        QTest::addColumn<OddFile>("odd");
        QTest::addColumn<int>("reason"); // a RecordReason::Code
        QTest::addColumn<int>("error");  // for a system error, its number
        using Code = RecordReason::Code;
        const int system = static_cast<int>(Code::System);
        QTest::newRow("dangling link") << OddFile::DanglingLink << system << ENOENT;
        QTest::newRow("link to itself") << OddFile::LinkLoop << system << ELOOP;
        QTest::newRow("pipe") << OddFile::Fifo << static_cast<int>(Code::NotAFile) << 0;
        QTest::newRow("link to a zero device") << OddFile::LinkToDevice << static_cast<int>(Code::NotAFile) << 0;
        QTest::newRow("folder") << OddFile::Folder << static_cast<int>(Code::Folder) << 0;
        QTest::newRow("link to a folder") << OddFile::LinkToFolder << static_cast<int>(Code::Folder) << 0;
        QTest::newRow("far too long") << OddFile::FarTooLong << static_cast<int>(Code::TooLong) << 0;
    }
    void unreadableRecordIsLeftAlone()
    {
        QFETCH(OddFile, odd);
        QFETCH(int, reason);
        QFETCH(int, error);

        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        QTemporaryDir devices; // a zero device of the test's own, as root
        const RecordFile names(folder.path());
        const QByteArray path = QFile::encodeName(names.path());
        switch (odd) {
        case OddFile::DanglingLink:
            Link(elsewhere.path() + QStringLiteral("/gone"), names.path());
            break;
        case OddFile::LinkLoop:
            Link(QStringLiteral("KIROKU.txt"), names.path());
            break;
        case OddFile::Fifo:
            QVERIFY(mkfifo(path.constData(), 0600) == 0);
            break;
        case OddFile::LinkToDevice:
            Link(ZeroDevice(devices.path()), names.path());
            break;
        case OddFile::Folder:
            QVERIFY(QDir().mkdir(names.path()));
            break;
        case OddFile::LinkToFolder:
            Link(elsewhere.path(), names.path());
            break;
        case OddFile::FarTooLong:
            Write(names.path(), EmptyRecordBytes() + QByteArray(kMostRecordBytes, ' '));
            break;
        }
        const QByteArray before = Snapshot(names.path());

        RecordBook book(folder.path(), 0);
        // Read on a thread of its own, so that a read that blocks fails here instead of hanging the test.
        auto loading = std::async(std::launch::async, [&book] { book.LoadRecords(); });
        if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            close(open(path.constData(), O_WRONLY | O_NONBLOCK)); // lets the blocked reader go
            loading.wait();
            QFAIL("reading the record blocked");
        }
        const RecordReason expected(static_cast<RecordReason::Code>(reason), error);
        const auto told = [&](RecordProblem::Kind kind) {
            const std::vector<RecordProblem> problems = book.TakeProblems();
            QCOMPARE(problems.size(), std::size_t{1});
            QCOMPARE(static_cast<int>(problems[0].kind), static_cast<int>(kind));
            QCOMPARE(problems[0].path, names.path());
            QCOMPARE(static_cast<int>(problems[0].reason.code), reason);
            QCOMPARE(problems[0].reason.number, error);
        };
        told(RecordProblem::Kind::Unreadable);
        QVERIFY(book.stats() == RecordStatistics{});

        book.UpdateRecords(3, 1, 20);
        QVERIFY(!book.SaveRecords());
        told(RecordProblem::Kind::SaveFailed);
        QVERIFY(book.unsaved());
        QCOMPARE(book.stats().recordGames[2], 1);
        QCOMPARE(Snapshot(names.path()), before);
        QCOMPARE(Leftovers(folder.path()), QStringList());
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // Links planted in the record's folder: a save never writes through one nor changes the mode of the file
    // it points to; the new record is a file of its own that holds nothing of the other file but the counts it
    // could read, private unless it replaces the player's own regular record; a backup of anything but the
    // player's own record is private.
    void plantedLinks_data()
    {
        QTest::addColumn<bool>("recordLinked");      // KIROKU.txt is a link to the other file
        QTest::addColumn<bool>("temporariesLinked"); // so are KIROKU.txt.saving and KIROKU.txt.bak.saving
        QTest::addColumn<QByteArray>("other");       // the other file's bytes
        QTest::addColumn<int>("otherMode");
        QTest::addColumn<int>("recordMode"); // of the new KIROKU.txt
        QTest::addColumn<int>("backupMode"); // of KIROKU.txt.bak, -1: none

        // The player's own record, not linked, is damaged and has the mode 0640.
        const QByteArray secret = "a private file\n";
        QTest::newRow("temporary files linked to a private file") << false << true << secret << 0600 << 0640 << 0640;
        QTest::newRow("record linked to a private file") << true << false << secret << 0600 << 0600 << 0600;
        QTest::newRow("record linked to a record anyone may write")
            << true << false << RecordBytes({{2, 1, 10}}) << 0666 << 0600 << -1;
        QTest::newRow("all three linked") << true << true << secret << 0600 << 0600 << 0600;
        // Forty lines of a private key: the lines read as averages are never copied into the new record.
        QByteArray key = "-----BEGIN OPENSSH PRIVATE KEY-----\n";
        for (int line = 0; line < 40; ++line)
            key += "b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAABlwAAAAdz" + QByteArray::number(line) + '\n';
        QTest::newRow("record linked to a private key") << true << false << key << 0600 << 0600 << 0600;
    }
    void plantedLinks()
    {
        QFETCH(bool, recordLinked);
        QFETCH(bool, temporariesLinked);
        QFETCH(QByteArray, other);
        QFETCH(int, otherMode);
        QFETCH(int, recordMode);
        QFETCH(int, backupMode);

        const Umask mask(022);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const RecordFile names(folder.path());
        const QString otherPath = elsewhere.path() + QStringLiteral("/other");
        Write(otherPath, other);
        QFile::setPermissions(otherPath, QFileDevice::Permissions());
        QVERIFY(chmod(QFile::encodeName(otherPath).constData(), static_cast<mode_t>(otherMode)) == 0);
        const QByteArray damaged = "x\r\n";
        if (recordLinked) {
            Link(otherPath, names.path());
        } else {
            Write(names.path(), damaged);
            QVERIFY(chmod(QFile::encodeName(names.path()).constData(), 0640) == 0);
        }
        const QByteArray before = Snapshot(otherPath);

        RecordBook book(folder.path());
        book.LoadRecords();
        if (temporariesLinked) { // planted during the game
            Link(otherPath, names.temporaryPath());
            Link(otherPath, names.backupTemporaryPath());
        }
        book.UpdateRecords(2, 1, 10);
        QVERIFY(book.SaveRecords());

        QCOMPARE(Snapshot(otherPath), before);
        QCOMPARE(ModeOf(names.path()), S_IFREG | recordMode);
        const QByteArray saved = ReadAll(names.path());
        QVERIFY2(!saved.contains("private") && !saved.contains("b3Blbn"), saved.constData());
        QCOMPARE(ParseRecordFile(ReadAll(names.path())).stats.recordGames[1], ParseRecordFile(other).damaged ? 1 : 2);
        if (backupMode < 0) {
            QVERIFY(!QFile::exists(names.backupPath()));
        } else {
            QCOMPARE(ModeOf(names.backupPath()), S_IFREG | backupMode);
            QCOMPARE(ReadAll(names.backupPath()), recordLinked ? other : damaged);
        }
        QCOMPARE(Leftovers(folder.path()), QStringList());
    }

    // A damaged record already kept as .bak, and what a killed save left: the next start clears the
    // leftovers and keeps the backup and the record as they are.
    void startKeepsTheBackupAndClearsLeftovers()
    {
        QTemporaryDir folder;
        const RecordFile names(folder.path());
        const QByteArray damaged = "x\r\n";
        const QByteArray older = "an older damaged record\r\n";
        Write(names.path(), damaged);
        Write(names.backupPath(), older);
        Write(names.temporaryPath(), EmptyRecordBytes().left(40));
        Write(names.backupTemporaryPath(), damaged.left(1));
        WriteStaleLock(names.lockPath());

        RecordBook book(folder.path());
        QCOMPARE(Leftovers(folder.path()), QStringList());
        QCOMPARE(ReadAll(names.backupPath()), older);
        QCOMPARE(ReadAll(names.path()), damaged);
    }

    // A problem is told once while it lasts; after a good save, the same problem again is news again.
    void sameFailureAfterAGoodSaveIsToldAgain()
    {
        QTemporaryDir folder;
        RecordBook book(folder.path());
        book.ResetRecords();
        const auto saveTells = [&book](bool writable) {
            QFile::setPermissions(book.file().path(),
                                  writable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner);
            book.UpdateRecords(2, 1, 10);
            book.SaveRecords();
            return book.TakeProblems().size();
        };
        QCOMPARE(saveTells(false), std::size_t{1});
        QCOMPARE(saveTells(false), std::size_t{0});
        QCOMPARE(saveTells(true), std::size_t{0});
        QCOMPARE(saveTells(false), std::size_t{1});
        QCOMPARE(saveTells(true), std::size_t{0});
        QCOMPARE(book.stats().recordGames[1], 5);
    }

    // The user's data folder follows the XDG rule: a relative XDG_DATA_HOME is ignored, and without an
    // absolute home there is none.
    void userDataFolder_data()
    {
        QTest::addColumn<QString>("xdgDataHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_DATA_HOME") << "/data/"
                                       << "/home/p"
                                       << "/data/KAZURA";
        QTest::newRow("HOME") << ""
                              << "/home/p"
                              << "/home/p/.local/share/KAZURA";
        QTest::newRow("relative XDG_DATA_HOME") << "rel/data"
                                                << "/home/p"
                                                << "/home/p/.local/share/KAZURA";
        QTest::newRow("XDG_DATA_HOME upwards") << "../../x"
                                               << "/home/p"
                                               << "/home/p/.local/share/KAZURA";
        QTest::newRow("no HOME") << ""
                                 << ""
                                 << "";
        QTest::newRow("relative HOME") << "rel/data"
                                       << "home"
                                       << "";
    }
    void userDataFolder()
    {
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, home);
        QFETCH(QString, folder);
        QCOMPARE(UserDataFolder(xdgDataHome, home), folder);
    }

    // A program folder that may not be written and a data folder that cannot be had: nothing is written
    // anywhere (not at the root, not in the current folder), and every save fails with the reason.
    void unusableDataFolder_data()
    {
        QTest::addColumn<bool>("home");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("error");
        QTest::newRow("no home") << false << static_cast<int>(RecordReason::Code::NoDataFolder) << 0;
        QTest::newRow("a file in the way of the folder")
            << true << static_cast<int>(RecordReason::Code::System) << ENOTDIR;
    }
    void unusableDataFolder()
    {
        QFETCH(bool, home);
        QFETCH(int, reason);
        QFETCH(int, error);

        QTemporaryDir program;
        QTemporaryDir current;
        const QByteArray old = RecordBytes({{2, 1, 30}});
        Write(RecordFile(program.path()).path(), old);
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner);
        Write(current.path() + QStringLiteral("/home"), "a file");
        const QString userFolder =
            UserDataFolder(QStringLiteral("rel/data"), home ? current.path() + QStringLiteral("/home") : QString());
        const QString wasCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));

        const RecordLocation location = FindRecordLocation(program.path(), userFolder, false);
        RecordBook book(location);
        book.LoadRecords();
        book.UpdateRecords(2, 1, 10);
        const bool saved = book.SaveRecords();
        const std::vector<RecordProblem> problems = book.TakeProblems();
        QDir::setCurrent(wasCurrent);
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!saved);
        QVERIFY(book.unsaved());
        QCOMPARE(problems.size(), std::size_t{2}); // the old record not carried over, and the failed save
        QCOMPARE(problems[0].kind, RecordProblem::Kind::NotCarried);
        QCOMPARE(problems[1].kind, RecordProblem::Kind::SaveFailed);
        for (const RecordProblem& problem : problems) {
            QCOMPARE(static_cast<int>(problem.reason.code), reason);
            QCOMPARE(problem.reason.number, error);
        }
        QCOMPARE(QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"home"});
        QVERIFY(!QFile::exists(QStringLiteral("/KIROKU.txt")));
        QCOMPARE(ReadAll(RecordFile(program.path()).path()), old);
    }

    // Two windows in one folder, each reading at its game start and saving at its end: every game counts,
    // and a reset in one is the new start for the other.
    void twoBooksSaveAlternately()
    {
        QTemporaryDir folder;
        RecordBook left(folder.path());
        RecordBook right(folder.path());
        left.LoadRecords();
        right.LoadRecords();
        left.UpdateRecords(2, 1, 10);
        QVERIFY(left.SaveRecords());
        right.UpdateRecords(4, 2, 5);
        QVERIFY(right.SaveRecords());
        QCOMPARE(ReadAll(right.file().path()), RecordBytes({{2, 1, 10}, {4, 2, 5}}));
        QVERIFY(right.stats() == ParseRecordFile(ReadAll(right.file().path())).stats);

        left.LoadRecords();
        right.LoadRecords();
        right.UpdateRecords(2, 2, 0);
        left.UpdateRecords(2, 1, 12);
        QVERIFY(left.SaveRecords());
        QVERIFY(right.SaveRecords());
        QCOMPARE(ReadAll(left.file().path()), RecordBytes({{2, 1, 10}, {4, 2, 5}, {2, 1, 12}, {2, 2, 0}}));

        right.LoadRecords();
        left.ResetRecords();
        right.UpdateRecords(5, 3, 1);
        QVERIFY(right.SaveRecords());
        QCOMPARE(ReadAll(left.file().path()), RecordBytes({{5, 3, 1}}));
    }

    // A clear drops the results still waiting to be saved: the next good save holds none of them. Restoring brings
    // back the record and those results, whether the clear had reached the file or was waiting itself.
    void clearDropsWaitingResultsAndRestoreBringsThemBack_data()
    {
        QTest::addColumn<bool>("clearSaved");
        QTest::newRow("restored before the clear is saved") << false;
        QTest::newRow("restored after the clear is saved") << true;
    }
    void clearDropsWaitingResultsAndRestoreBringsThemBack()
    {
        QFETCH(bool, clearSaved);
        QTemporaryDir folder;
        RecordBook book(folder.path());
        book.UpdateRecords(3, 1, 20);
        QVERIFY(book.SaveRecords());
        const QByteArray before = ReadAll(book.file().path());
        // The next result cannot be saved: it waits in memory, and so does the clear.
        QVERIFY(QDir().mkdir(book.file().temporaryPath()));
        book.UpdateRecords(4, 2, 7);
        QVERIFY(!book.SaveRecords());
        book.TakeProblems();
        book.ResetRecords();
        QVERIFY(book.stats() == RecordStatistics{});
        QVERIFY(book.restorable());
        const std::vector<RecordProblem> told = book.TakeProblems();
        QCOMPARE(told.size(), std::size_t{1});
        QCOMPARE(told[0].kind, RecordProblem::Kind::ResetNotSaved);
        QCOMPARE(ReadAll(book.file().path()), before);
        if (clearSaved) {
            QVERIFY(QDir().rmdir(book.file().temporaryPath()));
            QVERIFY(book.SaveRecords());
            QCOMPARE(ReadAll(book.file().path()), EmptyRecordBytes());
        }
        QVERIFY(book.RestoreRecords());
        QVERIFY(!book.restorable());
        QVERIFY(!QFile::exists(book.file().keptPath()));
        QDir().rmdir(book.file().temporaryPath());
        QVERIFY(book.SaveRecords());
        QCOMPARE(ReadAll(book.file().path()), RecordBytes({{3, 1, 20}, {4, 2, 7}}));
        QVERIFY(book.stats() == ParseRecordFile(ReadAll(book.file().path())).stats);
    }

    // The record before a clear is on disk before the clear reaches the file: a program that ends, or is killed,
    // between the two loses nothing, and the next start can still restore it, until a game is recorded.
    void restoreAfterTheProgramEnded_data()
    {
        QTest::addColumn<bool>("clearReachedTheFile");
        QTest::newRow("cleared, then ended") << true;
        QTest::newRow("killed before the clear was saved") << false;
    }
    void restoreAfterTheProgramEnded()
    {
        QFETCH(bool, clearReachedTheFile);
        QTemporaryDir folder;
        const QByteArray record = RecordBytes({{2, 1, 12}, {5, 3, 4}, {5, 1, 30}});
        const RecordFile names(folder.path());
        Write(names.path(), record);
        {
            RecordBook book(folder.path());
            if (!clearReachedTheFile)
                QVERIFY(QDir().mkdir(names.temporaryPath()));
            book.ResetRecords();
            QCOMPARE(ReadAll(names.path()), clearReachedTheFile ? EmptyRecordBytes() : record);
            QCOMPARE(ReadAll(names.keptPath()), record);
        }
        QDir().rmdir(names.temporaryPath());
        RecordBook next(folder.path());
        QVERIFY(next.restorable());
        QVERIFY(next.RestoreRecords());
        QCOMPARE(ReadAll(names.path()), record);
        QVERIFY(!QFile::exists(names.keptPath()));
        QVERIFY(!next.restorable());
        QVERIFY(!next.RestoreRecords());
        QVERIFY(next.TakeProblems().empty());
    }

    // A clear whose record cannot be kept beside the file does not reach the file: it waits in memory, is told as
    // a reset not saved, and can still be taken back; a program that ends then has lost nothing.
    void aClearThatCannotKeepTheRecordWaits()
    {
        QTemporaryDir folder;
        const QByteArray record = RecordBytes({{2, 1, 12}});
        const RecordFile names(folder.path());
        Write(names.path(), record);
        QVERIFY(QDir().mkdir(names.keptTemporaryPath())); // in the way of the kept record
        RecordBook book(folder.path());
        book.ResetRecords();
        QVERIFY(book.stats() == RecordStatistics{});
        const std::vector<RecordProblem> told = book.TakeProblems();
        QCOMPARE(told.size(), std::size_t{1});
        QCOMPARE(told[0].kind, RecordProblem::Kind::ResetNotSaved);
        QCOMPARE(ReadAll(names.path()), record);
        QVERIFY(book.RestoreRecords());
        QVERIFY(book.stats() == ParseRecordFile(record).stats);
        QVERIFY(!book.unsaved());
        book.ResetRecords();
        QCOMPARE(ReadAll(names.path()), record);
        QVERIFY(book.unsaved());
    }

    // A game recorded after the clear ends the chance to restore: at once in the book that recorded it, once it is
    // saved for the file; another program's game in the file since the clear is never written over.
    void aGameAfterTheClearEndsTheRestore()
    {
        QTemporaryDir folder;
        const QByteArray record = RecordBytes({{2, 2, 3}});
        RecordBook book(folder.path());
        Write(book.file().path(), record);
        book.ResetRecords();
        book.UpdateRecords(3, 1, 9);
        QVERIFY(!book.restorable());
        QVERIFY(!book.RestoreRecords());
        QVERIFY(QFile::exists(book.file().keptPath()));
        QVERIFY(book.SaveRecords());
        QVERIFY(!QFile::exists(book.file().keptPath()));
        QCOMPARE(ReadAll(book.file().path()), RecordBytes({{3, 1, 9}}));

        RecordBook left(folder.path());
        RecordBook right(folder.path());
        left.ResetRecords();
        right.UpdateRecords(4, 4, 0);
        QVERIFY(right.SaveRecords());
        QVERIFY(left.restorable());
        QVERIFY(!left.RestoreRecords());
        const std::vector<RecordProblem> told = left.TakeProblems();
        QCOMPARE(told.size(), std::size_t{1});
        QCOMPARE(told[0].kind, RecordProblem::Kind::RecordedSince);
        QCOMPARE(told[0].other, left.file().keptPath());
        QCOMPARE(ReadAll(left.file().path()), RecordBytes({{4, 4, 0}}));
        QCOMPARE(ReadAll(left.file().keptPath()), RecordBytes({{3, 1, 9}}));
    }

    // Saves killed at random moments: the file is always whole, never holds fewer games than before, and
    // the next start clears what the killed saves left behind.
    void killedSaves()
    {
        QTemporaryDir folder;
        const RecordFile names(folder.path());
        int games = 0;
        for (int round = 0; round < 30; ++round) {
            const pid_t child = fork();
            if (child == 0) {
                RecordBook book(folder.path(), 200);
                for (;;) {
                    book.UpdateRecords(2, 1, 1);
                    book.SaveRecords();
                }
            }
            // Killed at a moment after its first save of the round, however slow the machine.
            for (int wait = 0; wait < 10000 && ParseRecordFile(ReadAll(names.path())).stats.recordGames[1] <= games;
                 ++wait)
                usleep(1000);
            usleep(static_cast<useconds_t>(round * 7919 % 20000));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            const ParsedRecords onDisk = ParseRecordFile(ReadAll(names.path()));
            QVERIFY2(!onDisk.damaged, Why(onDisk.problem).constData());
            QVERIFY(onDisk.stats.recordGames[1] > games);
            QCOMPARE(onDisk.stats.recordPoints[1], onDisk.stats.recordGames[1]);
            games = onDisk.stats.recordGames[1];
        }
        QVERIFY(games > 0);
        // A lock file left by a killed save, however new, is free: the system let go of the killed save's lock.
        QFile lock(names.lockPath());
        if (lock.open(QIODevice::ReadOnly))
            lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        lock.close();
        RecordBook next(folder.path());
        QCOMPARE(Leftovers(folder.path()), QStringList());
        next.UpdateRecords(2, 1, 1);
        QVERIFY(next.SaveRecords());
        QCOMPARE(next.stats().recordGames[1], games + 1);
    }

    // Where the record lives: beside a program run from its folder; otherwise in the user's data folder,
    // with a record found beside the program carried over byte for byte, never overwriting the user's.
    void placeOfTheRecord_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<QByteArray>("besideProgram"); // null: none
        QTest::addColumn<QByteArray>("inUserFolder");  // null: none
        QTest::addColumn<bool>("keptBesideProgram");
        QTest::addColumn<QByteArray>("userAfter");
        QTest::addColumn<int>("notice"); // a RecordProblem::Kind, or -1 for none

        const QByteArray old = RecordBytes({{2, 1, 30}});
        const QByteArray user = RecordBytes({{4, 4, 0}});
        const QByteArray none;
        const int moved = static_cast<int>(RecordProblem::Kind::Moved);
        const int kept = static_cast<int>(RecordProblem::Kind::KeptUserRecord);
        QTest::newRow("build folder") << false << true << old << none << true << none << -1;
        QTest::newRow("build folder, first start") << false << true << none << none << true << none << -1;
        QTest::newRow("read-only folder with a record") << false << false << old << none << false << old << moved;
        QTest::newRow("read-only folder, records in both") << false << false << old << user << false << user << kept;
        QTest::newRow("read-only folder, first start") << false << false << none << none << false << none << -1;
        QTest::newRow("installed, an old record beside") << true << true << old << none << false << old << moved;
        QTest::newRow("installed, first start") << true << true << none << none << false << none << -1;
    }
    void placeOfTheRecord()
    {
        QFETCH(bool, installed);
        QFETCH(bool, programWritable);
        QFETCH(QByteArray, besideProgram);
        QFETCH(QByteArray, inUserFolder);
        QFETCH(bool, keptBesideProgram);
        QFETCH(QByteArray, userAfter);
        QFETCH(int, notice);

        QTemporaryDir program;
        QTemporaryDir home;
        const QString userFolder = home.path() + QStringLiteral("/share/KAZURA");
        const RecordFile beside(program.path());
        const RecordFile inUser(userFolder);
        if (!besideProgram.isNull())
            Write(beside.path(), besideProgram);
        if (!inUserFolder.isNull()) {
            QVERIFY(QDir().mkpath(userFolder));
            Write(inUser.path(), inUserFolder);
        }
        if (!programWritable)
            QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner);
        const RecordLocation location = FindRecordLocation(program.path(), userFolder, installed);
        const RecordLocation again = FindRecordLocation(program.path(), userFolder, installed);
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(location.folder, keptBesideProgram ? beside.folder() : inUser.folder());
        QCOMPARE(again.folder, location.folder);
        QCOMPARE(ReadAll(beside.path()), besideProgram);
        QCOMPARE(ReadAll(inUser.path()), userAfter);
        QCOMPARE(static_cast<int>(location.notices.size()), notice < 0 ? 0 : 1);
        if (notice >= 0) {
            QCOMPARE(static_cast<int>(location.notices[0].kind), notice);
            QCOMPARE(location.notices[0].path, inUser.path());
            QCOMPARE(location.notices[0].other, beside.path());
        }
        QVERIFY(again.notices.empty()); // told once
        QVERIFY(!QFile::exists(inUser.temporaryPath()));
    }

    // Installed: the folder is <prefix>/bin (cmake --install) or <prefix>/games (the Debian package), and
    // <prefix>/share/metainfo holds the game's metadata.
    void installedProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("installed");
        QTest::newRow("bin") << "bin" << true;
        QTest::newRow("games") << "games" << true;
        QTest::newRow("build folder") << "build" << false;
        QTest::newRow("a folder named like one") << "mygames" << false;
    }

    void installedProgram()
    {
        QFETCH(QString, folder);
        QFETCH(bool, installed);
        QTemporaryDir prefix;
        const QString id = QStringLiteral("org.example.game");
        const QString program = prefix.path() + "/" + folder;
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QDir().mkpath(prefix.path() + "/share/metainfo"));
        QVERIFY(!IsInstalledProgram(program, id));
        Write(prefix.path() + "/share/metainfo/" + id + ".metainfo.xml", "<component/>");
        QCOMPARE(IsInstalledProgram(program, id), installed);
        QCOMPARE(IsInstalledProgram(program + "/", id), installed);
        QVERIFY(!IsInstalledProgram(program, QStringLiteral("org.example.other")));
    }

    void programFolder()
    {
        QCOMPARE(WithOneSeparator(QStringLiteral("/")), QStringLiteral("/"));
        QCOMPARE(WithOneSeparator(QStringLiteral("/opt/kazura")), QStringLiteral("/opt/kazura/"));
        QCOMPARE(RecordFile(QStringLiteral("/")).path(), QStringLiteral("/KIROKU.txt"));
        QVERIFY(ProgramFolder().endsWith(QStringLiteral("/")));
        QVERIFY(!ProgramFolder().endsWith(QStringLiteral("//")));
    }

    // With two players, places 3 to 5 are read, written and kept at 0 like the others.
    void unusedPlacesRoundTrip()
    {
        RecordStatistics stats;
        stats.recordPlaces[1][4] = 3; // as a file may hold it
        const ParsedRecords parsed = ParseRecordFile(FormatRecordFile(stats));
        QCOMPARE(parsed.stats.recordPlaces[1][4], 3);
        QCOMPARE(parsed.stats.recordPlaces[1][5], 0);
    }

    // The largest count a file can hold is read back as it is, not as damage.
    void largestCountRoundTrips()
    {
        RecordStatistics stats;
        stats.recordPoints[4] = std::numeric_limits<int>::max();
        const ParsedRecords parsed = ParseRecordFile(FormatRecordFile(stats));
        QVERIFY2(!parsed.damaged, Why(parsed.problem).constData());
        QCOMPARE(parsed.stats.recordPoints[4], std::numeric_limits<int>::max());
    }

    // A damaged file mended outside the program before the next save is not kept as a backup.
    void mendedFileIsNotBackedUp()
    {
        QTemporaryDir folder;
        RecordBook book(folder.path());
        Write(book.file().path(), "x\r\n");
        book.LoadRecords();
        Write(book.file().path(), EmptyRecordBytes());
        book.LoadRecords(); // the next game start
        book.UpdateRecords(2, 1, 10);
        book.SaveRecords();
        QVERIFY(!QFile::exists(book.file().backupPath()));
        QCOMPARE(ParseRecordFile(ReadAll(book.file().path())).stats.recordGames[1], 1);
    }

    // Whatever is planted at the lock's name, or beside it, neither blocks nor feeds the game: a start and a
    // save are done at once, a link, pipe or device there refuses the save with the reason (the result waits),
    // and nothing it points to is touched; a lock left by a killed game is still taken over.
    void plantedAtTheLock_data()
    {
        QTest::addColumn<AtTheLock>("planted");
        QTest::addColumn<int>("reason"); // a RecordReason::Code about the lock file; None: the save works
        using Code = RecordReason::Code;
        QTest::newRow("link to a pipe") << AtTheLock::LinkToFifo << int(Code::Link);
        QTest::newRow("link to a zero device") << AtTheLock::LinkToDevice << int(Code::Link);
        QTest::newRow("link to a private file") << AtTheLock::LinkToPrivateFile << int(Code::Link);
        QTest::newRow("dangling link") << AtTheLock::DanglingLink << int(Code::Link);
        QTest::newRow("pipe") << AtTheLock::Fifo << int(Code::NotAFile);
        QTest::newRow("stale lock, a pipe beside it") << AtTheLock::StaleLockAndFifoBeside << int(Code::None);
    }
    void plantedAtTheLock()
    {
        QFETCH(AtTheLock, planted);
        QFETCH(int, reason);

        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        QTemporaryDir devices; // a zero device of the test's own, as root
        const RecordFile names(folder.path());
        const QByteArray old = RecordBytes({{2, 1, 30}});
        Write(names.path(), old);
        const QString pipe = elsewhere.path() + QStringLiteral("/pipe");
        const QString secret = elsewhere.path() + QStringLiteral("/secret");
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        Write(secret, "a private file\n");
        QVERIFY(chmod(QFile::encodeName(secret).constData(), 0600) == 0);
        const QString besideLock = names.lockPath() + QStringLiteral(".rmlock");
        switch (planted) {
        case AtTheLock::LinkToFifo:
            Link(pipe, names.lockPath());
            break;
        case AtTheLock::LinkToDevice:
            Link(ZeroDevice(devices.path()), names.lockPath());
            break;
        case AtTheLock::LinkToPrivateFile:
            Link(secret, names.lockPath());
            break;
        case AtTheLock::DanglingLink:
            Link(elsewhere.path() + QStringLiteral("/gone"), names.lockPath());
            break;
        case AtTheLock::Fifo:
            QVERIFY(mkfifo(QFile::encodeName(names.lockPath()).constData(), 0600) == 0);
            break;
        case AtTheLock::StaleLockAndFifoBeside:
            WriteStaleLock(names.lockPath());
            QVERIFY(mkfifo(QFile::encodeName(besideLock).constData(), 0600) == 0);
            break;
        }
        const QByteArray lockBefore = Snapshot(names.lockPath());
        const QByteArray secretBefore = Snapshot(secret);

        // A start and the save of a game; the wait for another program's save is longer than the child may take.
        const int status = RunInChild([&] {
            RecordBook book(folder.path(), 10000);
            book.LoadRecords();
            book.UpdateRecords(3, 1, 20);
            if (book.SaveRecords())
                return 100;
            const RecordReason why = book.file().lastError();
            return why.file == names.lockPath() ? static_cast<int>(why.code) : 99;
        });
        QVERIFY2(status != -1, "blocked, or waited for a lock no one will let go");
        QCOMPARE(status, reason == int(RecordReason::Code::None) ? 100 : reason);
        QCOMPARE(Snapshot(secret), secretBefore);
        if (reason == int(RecordReason::Code::None)) {
            QCOMPARE(ReadAll(names.path()), RecordBytes({{2, 1, 30}, {3, 1, 20}}));
            QCOMPARE(Leftovers(folder.path()), QStringList());
            QCOMPARE(ModeOf(besideLock), S_IFIFO | 0600); // left alone
        } else {
            QCOMPARE(ReadAll(names.path()), old);
            QCOMPARE(Snapshot(names.lockPath()), lockBefore);
        }
    }

    // The lock keeps saves apart: programs saving at once all count every game, a live holder makes a save
    // fail after its moment of waiting, and a holder killed mid-save lets go at once.
    void lockKeepsSavesApart()
    {
        QTemporaryDir folder;
        const RecordFile names(folder.path());
        std::vector<pid_t> savers;
        for (int program = 0; program < 4; ++program) {
            const pid_t child = fork();
            if (child == 0) {
                RecordBook book(folder.path(), 20000);
                int saved = 0;
                for (int game = 0; game < 25; ++game) {
                    book.UpdateRecords(4, 1 + program, 1);
                    saved += book.SaveRecords() ? 1 : 0;
                }
                _exit(saved == 25 ? 0 : 1);
            }
            savers.push_back(child);
        }
        for (const pid_t child : savers) {
            int status = -1;
            waitpid(child, &status, 0);
            QCOMPARE(status, 0);
        }
        const RecordStatistics together = ParseRecordFile(ReadAll(names.path())).stats;
        QCOMPARE(together.recordGames[3], 100);
        for (int place = 1; place <= 4; ++place)
            QCOMPARE(together.recordPlaces[3][place], 25);

        int ready[2];
        QVERIFY(pipe(ready) == 0);
        const pid_t holder = fork();
        if (holder == 0) {
            RecordReason ignored;
            const PlayerFolder place = PlayerFolder::Open(folder.path(), PlayerFolder::Make::No, ignored);
            FileLock lock;
            const char taken = lock.Take(place, RecordFile::LockName(), 0, ignored) ? 'y' : 'n';
            (void)!write(ready[1], &taken, 1);
            for (;;)
                pause();
        }
        char taken = 0;
        QCOMPARE(read(ready[0], &taken, 1), ssize_t{1});
        close(ready[0]);
        close(ready[1]);
        QCOMPARE(taken, 'y');
        RecordBook book(folder.path(), 50);
        book.UpdateRecords(2, 1, 5);
        const bool savedWhileHeld = book.SaveRecords();
        const RecordReason why = book.file().lastError();
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
        QVERIFY(!savedWhileHeld);
        QCOMPARE(why, RecordReason(RecordReason::Code::LockHeld, 0, names.lockPath()));
        QVERIFY(QFile::exists(names.lockPath())); // what the killed holder left
        RecordBook next(folder.path(), 0);
        next.UpdateRecords(2, 1, 5);
        QVERIFY(next.SaveRecords());
        QCOMPARE(next.stats().recordGames[1], 1);
        QCOMPARE(Leftovers(folder.path()), QStringList());
    }

    // A folder is the player's own when he owns it and no one else may write in it, by its mode or by an entry
    // of its access control list; his private group may. Above the files, root's folders are fine too, and
    // root's sticky ones like /tmp even when all may write.
    void judgeFolder_data()
    {
        QTest::addColumn<FolderFacts>("folder");
        QTest::addColumn<bool>("above");
        QTest::addColumn<int>("privateGroup"); // the player's private group, -1: he has none
        QTest::addColumn<int>("reason");
        using Code = RecordReason::Code;
        const uint player = 1000;
        const auto plain = [](uid_t owner, gid_t group, mode_t mode) { return FolderFacts{owner, group, mode, {}}; };
        QTest::newRow("his own") << plain(player, 1000, 0755) << false << 1000 << int(Code::None);
        QTest::newRow("his own, private") << plain(player, 1000, 0700) << false << -1 << int(Code::None);
        QTest::newRow("another's") << plain(1001, 1000, 0755) << false << 1000 << int(Code::NotOwnFolder);
        QTest::newRow("another's, above") << plain(1001, 1001, 0755) << true << 1000 << int(Code::NotOwnFolder);
        QTest::newRow("root's") << plain(0, 0, 0755) << false << 1000 << int(Code::NotOwnFolder);
        QTest::newRow("root's, above") << plain(0, 0, 0755) << true << 1000 << int(Code::None);
        QTest::newRow("others may write") << plain(player, 1000, 0757) << false << 1000 << int(Code::SharedFolder);
        QTest::newRow("others may write, sticky")
            << plain(player, 1000, 01777) << false << 1000 << int(Code::SharedFolder);
        QTest::newRow("his own, all may write, sticky, above")
            << plain(player, 1000, 01777) << true << 1000 << int(Code::SharedFolder);
        QTest::newRow("root's, all may write, sticky, above (/tmp)")
            << plain(0, 0, 01777) << true << 1000 << int(Code::None);
        QTest::newRow("root's, all may write, above") << plain(0, 0, 0777) << true << 1000 << int(Code::SharedFolder);
        QTest::newRow("his private group may write") << plain(player, 1000, 0775) << false << 1000 << int(Code::None);
        QTest::newRow("a shared group may write")
            << plain(player, 100, 0775) << false << 1000 << int(Code::SharedFolder);
        QTest::newRow("a shared group may write, above")
            << plain(0, 100, 0775) << true << 1000 << int(Code::SharedFolder);
        QTest::newRow("his group, not private, may write")
            << plain(player, 1000, 0770) << false << -1 << int(Code::SharedFolder);
        // With an access control list the group bits of the mode are its mask.
        QTest::newRow("ACL: another user may write")
            << WithAcl(player, 1000, 0700, {{ACL_USER, 7, 1001}}, 7) << false << 1000 << int(Code::SharedByAcl);
        QTest::newRow("ACL: another user may write, above")
            << WithAcl(0, 0, 0755, {{ACL_USER, 7, 1001}}, 7) << true << 1000 << int(Code::SharedByAcl);
        QTest::newRow("ACL: another user may write, the mask forbids it")
            << WithAcl(player, 1000, 0700, {{ACL_USER, 7, 1001}}, 5) << false << 1000 << int(Code::None);
        QTest::newRow("ACL: another user may read")
            << WithAcl(player, 1000, 0700, {{ACL_USER, 5, 1001}}, 7) << false << 1000 << int(Code::None);
        QTest::newRow("ACL: he and root may write")
            << WithAcl(player, 1000, 0700, {{ACL_USER, 7, player}, {ACL_USER, 7, 0}}, 7) << false << 1000
            << int(Code::None);
        QTest::newRow("ACL: a shared group may write")
            << WithAcl(player, 1000, 0700, {{ACL_GROUP, 7, 100}}, 7) << false << 1000 << int(Code::SharedByAcl);
        QTest::newRow("ACL: his private group may write")
            << WithAcl(player, 1000, 0700, {{ACL_GROUP, 7, 1000}}, 7) << false << 1000 << int(Code::None);
        QTest::newRow("ACL: the owning group, shared, may write")
            << WithAcl(player, 100, 0770, {{ACL_USER, 4, 1001}}, 7) << false << 1000 << int(Code::SharedFolder);
    }
    void judgeFolder()
    {
        QFETCH(FolderFacts, folder);
        QFETCH(bool, above);
        QFETCH(int, privateGroup);
        QFETCH(int, reason);
        const FolderRole role = above ? FolderRole::Above : FolderRole::Holds;
        QCOMPARE(static_cast<int>(JudgeFolder(folder, role, 1000, static_cast<gid_t>(privateGroup))), reason);
    }

    // A record folder that others may write in, or that another user owns, is not trusted: nothing is read
    // from it, through a link or not, nothing is saved there (no lock, no temporary file, no backup), the
    // player is told why, and the result waits until the folder is made his own.
    void untrustedFolder_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<bool>("linked"); // the record is a link to a private file of the player's
        QTest::addColumn<int>("reason");
        using Code = RecordReason::Code;
        QTest::newRow("others may write") << 0777u << false << false << int(Code::SharedFolder);
        QTest::newRow("others may write, record linked") << 0777u << false << true << int(Code::SharedFolder);
        QTest::newRow("others may write, sticky, record linked") << 01733u << false << true << int(Code::SharedFolder);
        QTest::newRow("another's, record linked") << 0755u << true << true << int(Code::NotOwnFolder);
    }
    void untrustedFolder()
    {
        QFETCH(uint, mode);
        QFETCH(bool, otherOwner);
        QFETCH(bool, linked);
        QFETCH(int, reason);
        if (otherOwner && geteuid() != 0)
            QSKIP("only root can give a folder to another user");

        QTemporaryDir parent;
        QTemporaryDir elsewhere;
        const QString folder = parent.path() + QStringLiteral("/shared");
        QVERIFY(QDir().mkdir(folder));
        const RecordFile names(folder);
        const QString secret = elsewhere.path() + QStringLiteral("/secret");
        const QByteArray old = RecordBytes({{2, 1, 30}});
        Write(linked ? secret : names.path(), old);
        if (linked)
            Link(secret, names.path());
        const QByteArray name = QFile::encodeName(folder);
        QVERIFY(chmod(name.constData(), mode) == 0);
        if (otherOwner)
            QVERIFY(chown(name.constData(), 65534, 65534) == 0);
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        RecordBook book(folder);
        book.LoadRecords();
        const std::vector<RecordProblem> atStart = book.TakeProblems();
        book.UpdateRecords(3, 1, 20);
        const bool saved = book.SaveRecords();
        const std::vector<RecordProblem> atSave = book.TakeProblems();
        const QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        QVERIFY(chown(name.constData(), geteuid(), getegid()) == 0);
        QVERIFY(chmod(name.constData(), 0700) == 0);

        // Nothing is read from there, through a link or not (another user could have forged it): told, and the
        // empty record shown.
        const RecordReason distrust(static_cast<RecordReason::Code>(reason), 0, names.folder());
        QCOMPARE(atStart.size(), std::size_t{1});
        QCOMPARE(atStart[0], (RecordProblem{RecordProblem::Kind::Unreadable, names.path(), distrust, {}}));
        QCOMPARE(book.stats().recordGames[1], 0);
        QVERIFY(!saved);
        QCOMPARE(atSave.size(), std::size_t{1});
        QCOMPARE(atSave[0], (RecordProblem{RecordProblem::Kind::SaveFailed, names.path(), distrust, {}}));
        QCOMPARE(after, before);
        QCOMPARE(ReadAll(linked ? secret : names.path()), old);
        QVERIFY(book.unsaved());

        // The folder made his own: the result that waited is saved.
        QVERIFY(book.SaveRecords());
        QCOMPARE(book.stats().recordGames[2], 1);
        QCOMPARE(ParseRecordFile(ReadAll(names.path())).stats.recordGames[2], 1);
    }

    // A save keeps the mode of the player's own regular record; a record it makes is private, whatever the
    // umask.
    void recordMode_data()
    {
        QTest::addColumn<int>("before"); // -1: no record yet
        QTest::addColumn<int>("after");
        QTest::newRow("no record yet") << -1 << 0600;
        QTest::newRow("his own, readable by all") << 0644 << 0644;
        QTest::newRow("his own, for his group") << 0640 << 0640;
    }
    void recordMode()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        const Umask mask(0);
        QTemporaryDir folder;
        const RecordFile names(folder.path());
        if (before >= 0) {
            Write(names.path(), RecordBytes({{2, 1, 30}}));
            QVERIFY(chmod(QFile::encodeName(names.path()).constData(), static_cast<mode_t>(before)) == 0);
        }
        RecordBook book(folder.path());
        book.UpdateRecords(2, 2, 0);
        QVERIFY(book.SaveRecords());
        QCOMPARE(ModeOf(names.path()), S_IFREG | after);
    }

    // The folders the game makes for the record, from the data folder up to the first that exists, are the
    // player's alone whatever the umask; a folder that was there is left as it was.
    void madeFoldersArePrivate_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("bySave"); // made by a save, or when the record's place is found
        QTest::newRow("umask 000, found") << 0 << false;
        QTest::newRow("umask 022, found") << 022 << false;
        QTest::newRow("umask 000, saved") << 0 << true;
        QTest::newRow("umask 077, saved") << 077 << true;
    }
    void madeFoldersArePrivate()
    {
        QFETCH(int, mask);
        QFETCH(bool, bySave);
        const Umask umaskWhileMaking(static_cast<mode_t>(mask));
        QTemporaryDir home;
        QVERIFY(chmod(QFile::encodeName(home.path()).constData(), 0750) == 0);
        const QString userFolder = UserDataFolder({}, home.path());
        if (bySave) {
            RecordBook book(userFolder);
            book.UpdateRecords(2, 1, 10);
            QVERIFY(book.SaveRecords());
        } else {
            QCOMPARE(FindRecordLocation(QStringLiteral("/nonexistent/bin"), userFolder, true).folder,
                     WithOneSeparator(userFolder));
        }
        QCOMPARE(ModeOf(home.path()), S_IFDIR | 0750);
        for (const QString& made :
             {QStringLiteral("/.local"), QStringLiteral("/.local/share"), QStringLiteral("/.local/share/KAZURA")})
            QCOMPARE(ModeOf(home.path() + made), S_IFDIR | 0700);
    }

    // Every folder from the root down to the record's is judged, or from the player's home when the record is
    // in it: one that others may write in, by its mode or by its ACL, above the record's folder or holding it,
    // keeps the record from being read (another user could have forged it) or saved, and the player is told
    // which folder and why; root's sticky folders like /tmp, entries others may only read, and links the player
    // made in his own folders are fine. Made the player's own again, the folder takes the result that waited.
    void foldersOnTheWay_data()
    {
        QTest::addColumn<OnTheWay>("way");
        QTest::addColumn<int>("reason");     // a RecordReason::Code, None: read and saved
        QTest::addColumn<QString>("blamed"); // the folder or link named, below the test's folder
        using Code = RecordReason::Code;
        QTest::newRow("others may write in the parent")
            << OnTheWay::SharedParent << int(Code::SharedFolder) << "parent/";
        QTest::newRow("ACL: another user may write in the parent")
            << OnTheWay::AclParent << int(Code::SharedByAcl) << "parent/";
        QTest::newRow("ACL: another user may write in the folder, a forged record in it")
            << OnTheWay::AclFolder << int(Code::SharedByAcl) << "parent/KAZURA/";
        QTest::newRow("ACL: a shared group may write in the folder")
            << OnTheWay::AclSharedGroup << int(Code::SharedByAcl) << "parent/KAZURA/";
        QTest::newRow("ACL: another user may read the folder") << OnTheWay::AclOthersMayRead << int(Code::None) << "";
        QTest::newRow("root's sticky folder above, like /tmp") << OnTheWay::StickyRootParent << int(Code::None) << "";
        QTest::newRow("through a link in his own folder") << OnTheWay::LinkInOwnFolder << int(Code::None) << "";
        QTest::newRow("through a link in a sticky folder all may write in")
            << OnTheWay::LinkInStickyParent << int(Code::Link) << "parent/link";
    }
    void foldersOnTheWay()
    {
        QFETCH(OnTheWay, way);
        QFETCH(int, reason);
        QFETCH(QString, blamed);
        const bool rootOnly = way == OnTheWay::StickyRootParent || way == OnTheWay::LinkInStickyParent;
        if (rootOnly && !IsRoot())
            QSKIP("only a folder of root's is trusted with the sticky bit");

        QTemporaryDir base;
        const QString top = QFileInfo(base.path()).canonicalFilePath();
        const QString parent = top + QStringLiteral("/parent");
        const QString folder = parent + QStringLiteral("/KAZURA");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray forged = RecordBytes({}, [] {
            RecordStatistics many;
            many.recordGames[1] = 9999;
            many.recordPlaces[1][1] = 9999;
            return many;
        }());
        Write(folder + QStringLiteral("/KIROKU.txt"), forged);
        QString bookFolder = folder;
        const auto acl = [](const QString& entry, const QString& path) {
            if (!SetFacl({QStringLiteral("-m"), entry, path}))
                QSKIP("setfacl is missing or the file system keeps no ACLs");
        };
        switch (way) {
        case OnTheWay::SharedParent:
            Chmod(parent, 0777);
            break;
        case OnTheWay::AclParent:
            acl(QStringLiteral("u:%1:rwx").arg(kOtherUser), parent);
            break;
        case OnTheWay::AclFolder:
            acl(QStringLiteral("u:%1:rwx").arg(kOtherUser), folder);
            break;
        case OnTheWay::AclSharedGroup:
            acl(QStringLiteral("g:%1:rwx").arg(kSharedGroup), folder);
            break;
        case OnTheWay::AclOthersMayRead:
            acl(QStringLiteral("u:%1:r-x").arg(kOtherUser), folder);
            break;
        case OnTheWay::StickyRootParent:
            Chmod(parent, 01777);
            break;
        case OnTheWay::LinkInOwnFolder:
            bookFolder = top + QStringLiteral("/link");
            Link(folder, bookFolder);
            break;
        case OnTheWay::LinkInStickyParent: {
            const QString real = top + QStringLiteral("/real");
            QVERIFY(QDir().rename(folder, real));
            Chmod(parent, 01777);
            bookFolder = parent + QStringLiteral("/link");
            Link(real, bookFolder);
            break;
        }
        }
        const QString recordFolder = QFileInfo(bookFolder).canonicalFilePath();
        const QStringList before = Entries(recordFolder);

        RecordBook book(bookFolder);
        book.LoadRecords();
        const std::vector<RecordProblem> atStart = book.TakeProblems();
        const int gamesRead = book.stats().recordGames[1];
        book.UpdateRecords(3, 1, 20);
        const bool saved = book.SaveRecords();
        const std::vector<RecordProblem> atSave = book.TakeProblems();
        const QStringList after = Entries(recordFolder);
        const QByteArray recordAfter = ReadAll(recordFolder + QStringLiteral("/KIROKU.txt"));
        for (const QString& path : {parent, folder}) {
            SetFacl({QStringLiteral("-b"), path});
            chmod(QFile::encodeName(path).constData(), 0700);
        }

        const RecordFile names(bookFolder);
        if (reason == int(RecordReason::Code::None)) {
            QVERIFY(atStart.empty());
            QCOMPARE(gamesRead, 9999);
            QVERIFY(saved);
            QCOMPARE(ParseRecordFile(recordAfter).stats.recordGames[2], 1);
            return;
        }
        const RecordReason distrust(static_cast<RecordReason::Code>(reason), 0, top + u'/' + blamed);
        QCOMPARE(atStart, (std::vector<RecordProblem>{{RecordProblem::Kind::Unreadable, names.path(), distrust, {}}}));
        QCOMPARE(gamesRead, 0);
        QVERIFY(!saved);
        QCOMPARE(atSave, (std::vector<RecordProblem>{{RecordProblem::Kind::SaveFailed, names.path(), distrust, {}}}));
        QCOMPARE(after, before);
        QCOMPARE(recordAfter, forged);

        // setfacl -b and chmod go-w, as the window says: the result that waited is added to the file.
        QVERIFY(book.SaveRecords());
        QCOMPARE(ParseRecordFile(ReadAll(recordFolder + QStringLiteral("/KIROKU.txt"))).stats.recordGames[1], 9999);
        QCOMPARE(book.stats().recordGames[2], 1);
    }

    // Once judged, the folder is held open: a link swapped in for it afterwards sends nothing elsewhere, neither
    // the lock nor the saved file.
    void folderSwappedAfterItIsOpened()
    {
        QTemporaryDir base;
        const QString folder = base.path() + QStringLiteral("/KAZURA");
        const QString moved = base.path() + QStringLiteral("/moved");
        const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QDir().mkdir(elsewhere));
        RecordReason reason;
        const PlayerFolder open = PlayerFolder::Open(folder, PlayerFolder::Make::No, reason);
        QVERIFY(open.isOpen());
        QVERIFY(QDir().rename(folder, moved));
        Link(elsewhere, folder);

        FileLock lock;
        QVERIFY(lock.Take(open, RecordFile::LockName(), 0, reason));
        const QByteArray bytes = RecordBytes({{2, 1, 10}});
        QVERIFY(WriteWholeFile(open, RecordFile::Name(), RecordFile::TemporaryName(), bytes, -1, reason));
        QCOMPARE(Entries(moved), (QStringList{"KIROKU.txt", "KIROKU.txt.lock"}));
        lock.Release();
        QCOMPARE(Entries(moved), QStringList{"KIROKU.txt"});
        QCOMPARE(ReadAll(moved + QStringLiteral("/KIROKU.txt")), bytes);
        QCOMPARE(Entries(elsewhere), QStringList());
    }

    // Another user who may rename what is in a folder above the record's swaps the record's folder for a link to
    // another folder of the player's, again and again, while the player saves: no save reads or writes through
    // the link (nothing read from the private file there, nothing written beside it, no lock in the other
    // user's folder), and every save says whose folder is in the way.
    void anotherUserSwapsTheFolder()
    {
        if (!IsRoot())
            QSKIP("only root can act as another user");
        QTemporaryDir base;
        Chmod(base.path(), 0711);
        const QString shared = base.path() + QStringLiteral("/shared");
        const QString folder = shared + QStringLiteral("/KAZURA");
        const QString aside = shared + QStringLiteral("/aside");
        const QString privateFolder = base.path() + QStringLiteral("/private");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(privateFolder));
        Chmod(privateFolder, 0700);
        QVERIFY(chown(QFile::encodeName(shared).constData(), kOtherUser, kOtherGroup) == 0);
        const QByteArray old = RecordBytes({{2, 1, 30}});
        const QByteArray secret = "a private file of the player's\n";
        Write(folder + QStringLiteral("/KIROKU.txt"), old);
        Write(privateFolder + QStringLiteral("/KIROKU.txt"), secret);
        Chmod(privateFolder + QStringLiteral("/KIROKU.txt"), 0600);

        const pid_t swapper = fork();
        if (swapper == 0) {
            if (!BecomeUser(kOtherUser, kOtherGroup))
                _exit(1);
            const QByteArray from = QFile::encodeName(folder);
            const QByteArray to = QFile::encodeName(aside);
            const QByteArray target = QFile::encodeName(privateFolder);
            for (;;) {
                rename(from.constData(), to.constData());
                // A swap that fails is tried again at the next turn.
                [[maybe_unused]] const int linked = symlink(target.constData(), from.constData());
                usleep(50);
                unlink(from.constData());
                rename(to.constData(), from.constData());
            }
        }
        RecordBook book(folder, 0);
        int saves = 0;
        std::vector<RecordProblem> told;
        for (int game = 0; game < 300; ++game) {
            book.LoadRecords();
            book.UpdateRecords(2, 1, 10);
            saves += book.SaveRecords() ? 1 : 0;
            for (const RecordProblem& problem : book.TakeProblems())
                told.push_back(problem);
        }
        kill(swapper, SIGKILL);
        waitpid(swapper, nullptr, 0);
        // The swapper was stopped at some step of its round: the folder back in its place.
        if (QFileInfo(folder).isSymLink())
            QVERIFY(QFile::remove(folder));
        if (QFileInfo::exists(aside))
            QVERIFY(QDir().rename(aside, folder));

        QCOMPARE(saves, 0);
        QVERIFY(!told.empty());
        for (const RecordProblem& problem : told)
            QCOMPARE(problem.reason, RecordReason(RecordReason::Code::NotOwnFolder, 0, shared + u'/'));
        QCOMPARE(Entries(privateFolder), QStringList{"KIROKU.txt"});
        QCOMPARE(ReadAll(privateFolder + QStringLiteral("/KIROKU.txt")), secret);
        QCOMPARE(Entries(folder), QStringList{"KIROKU.txt"});
        QCOMPARE(ReadAll(folder + QStringLiteral("/KIROKU.txt")), old);
        const QStringList inShared = Entries(shared);
        for (const QString& name : inShared)
            QVERIFY2(name == QStringLiteral("KAZURA") || name == QStringLiteral("aside"), qPrintable(name));
        QCOMPARE(book.stats().recordGames[1], 300);
    }

    // A player who is not root: root's folders above his home and root's sticky /tmp are fine, and so is whatever
    // is above his home, which is the system's; his own folders are judged from his home down, or from the root
    // when the record is not in his home.
    void aPlayerWhoIsNotRoot_data()
    {
        QTest::addColumn<bool>("inHome");
        QTest::addColumn<int>("reason");
        QTest::newRow("in his home") << true << int(RecordReason::Code::None);
        QTest::newRow("not in his home") << false << int(RecordReason::Code::SharedFolder);
    }
    void aPlayerWhoIsNotRoot()
    {
        QFETCH(bool, inHome);
        QFETCH(int, reason);
        if (!IsRoot())
            QSKIP("only root can act as another user");
        QTemporaryDir base;
        Chmod(base.path(), 0777); // above his home: anyone may write here
        const QString home = base.path() + QStringLiteral("/home");
        QVERIFY(QDir().mkdir(home));
        Chmod(home, 0700);
        QVERIFY(chown(QFile::encodeName(home).constData(), kOtherUser, kOtherGroup) == 0);
        const QString folder = UserDataFolder({}, home);

        QByteArray said;
        const int status = RunInChild(
            [&](int out) {
                if (!BecomeUser(kOtherUser, kOtherGroup))
                    return 99;
                RecordReason why;
                const PlayerFolder made = PlayerFolder::Open(folder, PlayerFolder::Make::Missing, why,
                                                             inHome ? home : QStringLiteral("/nonexistent"));
                Say(out, QByteArray::number(static_cast<int>(why.code)) + ' ' + QFile::encodeName(why.file));
                return 0;
            },
            said);
        QCOMPARE(status, 0);
        const QByteArray expected =
            QByteArray::number(reason) + ' ' +
            (reason == int(RecordReason::Code::None) ? QByteArray() : QFile::encodeName(base.path() + u'/'));
        QCOMPARE(said, expected);
        QCOMPARE(QFileInfo::exists(folder), inHome);
        Chmod(base.path(), 0700);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
