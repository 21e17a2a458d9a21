// The record statistics and their file: exact bytes, tolerant reading, backups and failed saves.
#include "records/RecordBook.h"
#include "records/RecordFile.h"
#include "records/RecordLocation.h"

#include <QDir>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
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

// Captures what the records report on standard error.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        saved_ = dup(2);
        file_ = std::tmpfile();
        dup2(fileno(file_), 2);
    }
    ~StderrCapture() { Restore(); }
    QByteArray Text()
    {
        Restore();
        std::rewind(file_);
        QByteArray text;
        char chunk[256];
        while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file_))
            text.append(chunk, static_cast<qsizetype>(n));
        return text;
    }

private:
    void Restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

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

// What gets in the way of the first save of a game.
enum class Fault { WriteError, ReadOnlyFile, FolderInTheWay, LiveLock, StaleLock, FileReplaced, DamagedFile, LeftoverTemp };

} // namespace

Q_DECLARE_METATYPE(Fault)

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
        lines[1] = "1\r";                  // games with 3 players
        lines[10] = "1\r";                 // second places with 3 players
        lines[25] = "9\r";                 // points with 3 players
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
        QCOMPARE(RecordStatistics::AverageText(points, games), text);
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
        QVERIFY2(!parsed.damaged, qPrintable(parsed.problem));
        QVERIFY(parsed.stats == stats);
        QCOMPARE(parsed.stats.recordAverage[1], QStringLiteral(" 20点"));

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
        QTest::addColumn<int>("games3");     // recordGames for 3 players as read
        QTest::addColumn<QString>("average2"); // recordAverage for 2 players as read
        QByteArray good = EmptyRecordBytes();
        good.replace(0, 3, "7\r\n"); // games with 2 players
        QByteArray word = good;
        word.replace(3, 3, "x1\r\n"); // games with 3 players
        QTest::newRow("not a number") << word << 0 << "";
        QByteArray negative = good;
        negative.replace(3, 3, "-4\r\n");
        QTest::newRow("negative count") << negative << 0 << "";
        QTest::newRow("too large") << QByteArray(good).replace(3, 3, "99999999999\r\n") << 0 << "";
        QTest::newRow("short") << good.left(20) << 0 << "";
        QTest::newRow("empty") << QByteArray() << 0 << "";
        QByteArray texts = good;
        texts.replace(texts.indexOf("\"\""), 2, "\" 5\x93\x5F");
        QTest::newRow("unclosed quote") << texts << 0 << " 5点";
        QByteArray garbage = good;
        garbage.replace(3, 1, "\xFF\x80\x01");
        QTest::newRow("garbage bytes") << garbage << 0 << "";
        QTest::newRow("binary") << QByteArray(300, '\0') << 0 << "";
        QTest::newRow("too many values") << good + "5\r\n" << 0 << "";
        QTest::newRow("huge") << QByteArray(200000, '1') << 0 << "";
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, games3);
        QFETCH(QString, average2);
        const ParsedRecords parsed = ParseRecordFile(content);
        QVERIFY(parsed.damaged);
        QVERIFY(!parsed.problem.isEmpty());
        QCOMPARE(parsed.stats.recordGames[2], games3);
        QCOMPARE(parsed.stats.recordAverage[1], average2);
        if (content.startsWith("7\r\n"))
            QCOMPARE(parsed.stats.recordGames[1], 7); // what parses is kept

        QTemporaryDir folder;
        RecordBook book(folder.path());
        Write(book.file().path(), content);
        StderrCapture capture;
        book.LoadRecords();
        book.UpdateRecords(4, 1, 20);
        book.SaveRecords();
        const QByteArray said = capture.Text();
        QVERIFY(said.startsWith("KAZURA: "));
        QVERIFY(said.contains("KIROKU.txt"));
        QCOMPARE(ReadAll(book.file().backupPath()), content);
        const ParsedRecords saved = ParseRecordFile(ReadAll(book.file().path()));
        QVERIFY(!saved.damaged);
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

        StderrCapture capture;
        book.UpdateRecords(5, 1, 55);
        book.SaveRecords();
        book.LoadRecords(); // the next game start
        book.UpdateRecords(5, 2, 10);
        book.SaveRecords();
        const QByteArray said = capture.Text();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY(said.contains(book.file().path().toLocal8Bit()));
        QVERIFY(said.contains("read-only"));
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
        StderrCapture capture;
        book.UpdateRecords(2, 2, 0);
        book.SaveRecords();
        QVERIFY(book.unsaved());
        QVERIFY(capture.Text().contains("cannot save the records"));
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
        QTest::addColumn<QString>("reason");    // in what the failed save reports

        const PendingResult first{3, 1, 20};
        const PendingResult second{3, 2, 8};
        const QByteArray old = RecordBytes({{2, 1, 30}, {3, 3, 0}});
        const QByteArray both = RecordBytes({{2, 1, 30}, {3, 3, 0}, first, second});
        const QByteArray none;
        QTest::newRow("write error") << Fault::WriteError << old << false << old << both << none << QString("large");
        QTest::newRow("read-only file") << Fault::ReadOnlyFile << old << false << old << both << none << QString("read-only");
        QTest::newRow("folder in the way") << Fault::FolderInTheWay << old << false << old << both << none << QString("directory");
        QTest::newRow("lock held by a live program") << Fault::LiveLock << old << false << old << both << none << QString("holds");
        QTest::newRow("stale lock") << Fault::StaleLock << old << true << RecordBytes({{2, 1, 30}, {3, 3, 0}, first})
                                    << both << none << QString();
        QTest::newRow("file replaced during the game")
            << Fault::FileReplaced << old << true << RecordBytes({{5, 2, 11}, first})
            << RecordBytes({{5, 2, 11}, first, second}) << none << QString();
        QByteArray damaged = old;
        damaged.replace(0, 1, "x"); // games with 2 players
        const RecordStatistics readable = ParseRecordFile(damaged).stats;
        QTest::newRow("damaged file, saved twice") << Fault::DamagedFile << damaged << true
                                                   << RecordBytes({first}, readable)
                                                   << RecordBytes({first, second}, readable) << damaged << QString();
        QTest::newRow("interrupted save left its temporary file")
            << Fault::LeftoverTemp << old << true << RecordBytes({{2, 1, 30}, {3, 3, 0}, first}) << both << none << QString();
    }
    void saveFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(QByteArray, before);
        QFETCH(bool, firstSaves);
        QFETCH(QByteArray, afterFirst);
        QFETCH(QByteArray, afterSecond);
        QFETCH(QByteArray, backup);
        QFETCH(QString, reason);

        QTemporaryDir folder;
        const RecordFile names(folder.path());
        Write(names.path(), before);
        if (fault == Fault::LeftoverTemp) {
            Write(names.temporaryPath(), before.left(50));
            WriteStaleLock(names.lockPath());
        }
        RecordBook book(folder.path());
        book.file().setLockTimeout(100);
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
        case Fault::LiveLock:
            QVERIFY(otherProgram.tryLock(0));
            saved = book.SaveRecords();
            otherProgram.unlock();
            break;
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
            return p.kind == RecordProblem::Kind::SaveFailed && p.path == names.path() && p.detail.contains(reason);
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
                RecordBook book(folder.path());
                book.file().setLockTimeout(200);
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
            QVERIFY2(!onDisk.damaged, qPrintable(onDisk.problem));
            QVERIFY(onDisk.stats.recordGames[1] > games);
            QCOMPARE(onDisk.stats.recordPoints[1], onDisk.stats.recordGames[1]);
            games = onDisk.stats.recordGames[1];
        }
        QVERIFY(games > 0);
        // A kill between making the lock file and naming its program leaves it empty: stale once old.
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

    // Installed: the folder is <prefix>/bin and <prefix>/share/metainfo holds the game's metadata.
    void installedProgram()
    {
        QTemporaryDir prefix;
        const QString id = QStringLiteral("org.example.game");
        QVERIFY(QDir().mkpath(prefix.path() + "/bin"));
        QVERIFY(QDir().mkpath(prefix.path() + "/share/metainfo"));
        QVERIFY(!IsInstalledProgram(prefix.path() + "/bin", id));
        Write(prefix.path() + "/share/metainfo/" + id + ".metainfo.xml", "<component/>");
        QVERIFY(IsInstalledProgram(prefix.path() + "/bin", id));
        QVERIFY(IsInstalledProgram(prefix.path() + "/bin/", id));
        QVERIFY(!IsInstalledProgram(prefix.path() + "/bin", QStringLiteral("org.example.other")));
        QVERIFY(QDir().mkpath(prefix.path() + "/build"));
        QVERIFY(!IsInstalledProgram(prefix.path() + "/build", id));

        QCOMPARE(WithOneSeparator(QStringLiteral("/")), QStringLiteral("/"));
        QCOMPARE(WithOneSeparator(QStringLiteral("/opt/kazura")), QStringLiteral("/opt/kazura/"));
        QCOMPARE(RecordFile(QStringLiteral("/")).path(), QStringLiteral("/KIROKU.txt"));
        QVERIFY(MYpath().endsWith(QStringLiteral("/")));
        QVERIFY(!MYpath().endsWith(QStringLiteral("//")));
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
        QVERIFY2(!parsed.damaged, qPrintable(parsed.problem));
        QCOMPARE(parsed.stats.recordPoints[4], std::numeric_limits<int>::max());
    }

    // A damaged file mended outside the program before the next save is not kept as a backup.
    void mendedFileIsNotBackedUp()
    {
        QTemporaryDir folder;
        RecordBook book(folder.path());
        Write(book.file().path(), "x\r\n");
        StderrCapture capture;
        book.LoadRecords();
        Write(book.file().path(), EmptyRecordBytes());
        book.LoadRecords(); // the next game start
        book.UpdateRecords(2, 1, 10);
        book.SaveRecords();
        QVERIFY(!QFile::exists(book.file().backupPath()));
        QCOMPARE(ParseRecordFile(ReadAll(book.file().path())).stats.recordGames[1], 1);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
