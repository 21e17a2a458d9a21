// The record statistics and their file: exact bytes, tolerant reading, backups and failed saves.
#include "records/RecordBook.h"
#include "records/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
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

} // namespace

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

    // The program's folder when it can be written, otherwise the user's data folder; one separator.
    void whereTheFileLives()
    {
        QTemporaryDir program;
        QTemporaryDir user;
        QCOMPARE(ChooseRecordFolder(program.path(), user.path() + "/kazura"), program.path() + "/");
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
        const QString chosen = ChooseRecordFolder(program.path(), user.path() + "/kazura");
        QCOMPARE(chosen, user.path() + "/kazura/");
        QVERIFY(QFileInfo(chosen).isDir());
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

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
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
