// What the player is told about the record file: a damaged record as damaged with its reason, and each reason in
// the window's language, the system's errors in the game's own words.
#include "records/RecordFile.h"
#include "tests/support/ModalWatch.h"
#include "ui/common/FileReasons.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/main/MainWindow.h"
#include "ui/main/RecordMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace kazura;

namespace {

// Kana, CJK ideographs and full-width forms: the Japanese texts' characters.
bool HasJapanese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// The empty record with games, places, points and the average for two players.
QByteArray GoodRecord()
{
    RecordStatistics stats;
    stats.UpdateRecords(2, 1, 12);
    return FormatRecordFile(stats);
}

// Captures what is written on standard error while it lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile())
    {
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~StderrCapture()
    {
        Restore();
        std::fclose(file_);
    }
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
    std::FILE* file_;
    int saved_ = -1;
};

} // namespace

class TestRecordMessages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }
    void init() { InstallLanguage(QStringLiteral("ja")); }

    // A damaged record found at start is told as damaged, with what is wrong in it (the game keeps a backup
    // and will rewrite it), never as unreadable, which would promise to leave the file alone.
    void damagedRecordAtStartIsToldAsDamaged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("reason"); // a RecordReason::Code
        QTest::addColumn<int>("number");
        using Code = RecordReason::Code;
        QTest::newRow("not a count") << QByteArray(GoodRecord()).replace(0, 1, "x") << int(Code::NotACount) << 1;
        QTest::newRow("too few values") << GoodRecord().left(30) << int(Code::TooFewValues) << 0;
        QTest::newRow("UTF-8 text") << QByteArray(GoodRecord()).replace("\x93\x5F", "\xE7\x82\xB9")
                                    << int(Code::NotShiftJis) << 0;
    }
    void damagedRecordAtStartIsToldAsDamaged()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, reason);
        QFETCH(int, number);
        QTemporaryDir folder;
        const RecordFile names(folder.path());
        QFile file(names.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        MainWindow window(std::make_unique<GameDriver>(std::make_unique<SplitMix64>(1)), folder.path());
        QStringList told;
        ModalCloser closer([&told](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                told << box->text();
        });
        window.show();
        QTRY_COMPARE(told.size(), 1);
        const RecordReason expected(static_cast<RecordReason::Code>(reason), number);
        QVERIFY2(told[0].startsWith(QStringLiteral("成績ファイルに読めない部分がありました。")), qPrintable(told[0]));
        QVERIFY2(told[0].contains(FileReasons::Reason(expected)), qPrintable(told[0]));
        QVERIFY2(told[0].contains(QDir::toNativeSeparators(names.backupPath())), qPrintable(told[0]));
    }

    // A problem goes to standard error as the window words it, on one line, in the window's language: no
    // second wording that could drift from the window's.
    void standardErrorHasTheWindowsWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("ja") << "ja";
        QTest::newRow("en") << "en";
    }
    void standardErrorHasTheWindowsWords()
    {
        QFETCH(QString, language);
        InstallLanguage(language);
        QTemporaryDir folder;
        RecordBook book(folder.path());
        QVERIFY(QDir().mkdir(book.file().temporaryPath())); // in the way of the save
        book.UpdateRecords(2, 1, 10);
        QVERIFY(!book.SaveRecords());

        QWidget window;
        QStringList told;
        RecordMessages messages(window, [&told](QDialog& dialog) {
            told << static_cast<QMessageBox&>(dialog).text();
            return 0;
        });
        StderrCapture capture;
        messages.ShowProblems(book);
        const QByteArray said = capture.Text();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(u'\n'), qPrintable(told[0]));
        QCOMPARE(QString::fromLocal8Bit(said), QStringLiteral("KAZURA: ") + told[0].simplified() + u'\n');
        QVERIFY(said.contains(QFile::encodeName(book.file().path())));
    }

    // Every system error that the messages name in their own words is worded as named, in Japanese exactly and
    // in English by its translation, never as the bare error number.
    void systemErrorsInTheGamesWords_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("ENOSPC") << ENOSPC << "空き容量がありません";
        QTest::newRow("EDQUOT") << EDQUOT << "ディスクの使用量の上限に達しました";
        QTest::newRow("EACCES") << EACCES << "アクセスが許可されていません";
        QTest::newRow("EPERM") << EPERM << "アクセスが許可されていません";
        QTest::newRow("EROFS") << EROFS << "読み取り専用のファイルシステムです";
        QTest::newRow("EIO") << EIO << "読み書きの途中でエラーが起きました";
        QTest::newRow("ENOENT") << ENOENT << "ファイルまたはフォルダーがありません";
        QTest::newRow("ELOOP") << ELOOP << "シンボリックリンクが多すぎるか、循環しています";
        QTest::newRow("EISDIR") << EISDIR << "フォルダーです";
        QTest::newRow("ENOTDIR") << ENOTDIR << "フォルダーではありません";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "名前が長すぎます";
        QTest::newRow("EFBIG") << EFBIG << "ファイルが大きすぎます";
        QTest::newRow("EEXIST") << EEXIST << "同じ名前のファイルかフォルダーがすでにあります";
        QTest::newRow("EMFILE") << EMFILE << "開いているファイルが多すぎます";
        QTest::newRow("ENFILE") << ENFILE << "開いているファイルが多すぎます";
        QTest::newRow("EBUSY") << EBUSY << "ファイルかデバイスが使用中です";
    }
    void systemErrorsInTheGamesWords()
    {
        QFETCH(int, error);
        QFETCH(QString, japanese);
        QCOMPARE(FileReasons::SystemReason(error), japanese);
        QCOMPARE(FileReasons::Reason({RecordReason::Code::System, error}), japanese);

        InstallLanguage(QStringLiteral("en"));
        const QString english = FileReasons::SystemReason(error);
        QVERIFY2(!english.isEmpty() && !HasJapanese(english), qPrintable(english));
        QVERIFY2(!english.contains(QString::number(error)), qPrintable(english)); // not the words for any error
    }

    // The reasons a save is refused for the folder or for what is planted at a file's name say what to do, in
    // the window's language, naming the folder or file.
    void refusalsInBothLanguages_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("command"); // what mends it, when the player can
        using Code = RecordReason::Code;
        QTest::newRow("a link at the lock") << int(Code::Link) << "";
        QTest::newRow("another's folder") << int(Code::NotOwnFolder) << "";
        QTest::newRow("a shared folder") << int(Code::SharedFolder) << "chmod go-w";
        QTest::newRow("a folder shared by its ACL") << int(Code::SharedByAcl) << "setfacl -b";
        QTest::newRow("an average that is not the counts'") << int(Code::NotTheAverage) << "";
    }
    void refusalsInBothLanguages()
    {
        QFETCH(int, reason);
        QFETCH(QString, command);
        const RecordReason given(static_cast<RecordReason::Code>(reason), 29, QStringLiteral("/shared/games/"));
        for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")}) {
            InstallLanguage(language);
            const QString text = FileReasons::Reason(given);
            QVERIFY2(text.startsWith(QStringLiteral("/shared/games/: ")), qPrintable(text));
            QVERIFY2(text.size() > 20, qPrintable(text));
            QVERIFY2(text.contains(command), qPrintable(text));
            QCOMPARE(HasJapanese(text), language == QStringLiteral("ja"));
        }
    }
};

QTEST_MAIN(TestRecordMessages)
#include "test_record_messages.moc"
