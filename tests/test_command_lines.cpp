// The command lines of kazura and kazura-sim: help, version, wrong options and an output that cannot be written;
// kazura's help and errors in the language its windows take, under real locales.
#include <QDir>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Kana, CJK ideographs and full-width forms.
bool HasJapanese(const QString& text)
{
    // Each UTF-16 unit is tested alone against three ranges: kana and CJK punctuation, CJK
    // ideographs, and full-width forms. For example '：' (U+FF1A) hits the third range. A character
    // outside the Basic Multilingual Plane arrives as two surrogate units, and neither falls in
    // any range.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    // An empty text, or one with only Latin letters, digits and punctuation, gives false.
    return false;
}

// Every locale some row's LANG names, except C.UTF-8. initTestCase makes sure each of them is
// available.
const QStringList kLocales{QStringLiteral("de_DE"), QStringLiteral("fr_FR"), QStringLiteral("en_US"),
                           QStringLiteral("ja_JP")};

} // namespace

class TestCommandLines : public QObject {
    Q_OBJECT

    // Where the locales the rows name are found: the system's, or compiled here once (glibc's LOCPATH).
    QString localePath_;

private slots:
    // Runs `locale -a`. If every locale in kLocales is installed, localePath_ stays empty and no
    // LOCPATH is set for the programs. Otherwise each missing one is compiled under ./locales.
    void initTestCase()
    {
        QProcess list;
        list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
        // A `locale` that does not finish within 10 s ends the whole test case here.
        QVERIFY(list.waitForFinished(10000));
        // The list is lower-cased so "de_DE.utf8" and "de_de.utf8" match alike. The test is a
        // substring match on "<name>.utf8".
        const QString installed = QString::fromLocal8Bit(list.readAllStandardOutput()).toLower();
        if (std::all_of(kLocales.begin(), kLocales.end(),
                        [&](const QString& l) { return installed.contains(l.toLower() + QStringLiteral(".utf8")); }))
            return;
        // A user of such a locale has it installed; without it the C library and Qt would fall back and warn.
        localePath_ = QDir::current().absoluteFilePath(QStringLiteral("locales"));
        QDir().mkpath(localePath_);
        std::vector<std::unique_ptr<QProcess>> makers;
        for (const QString& locale : kLocales) {
            // An earlier run may have left a compiled locale here; its LC_CTYPE file marks it as
            // done, so it is not made again.
            if (QDir(localePath_).exists(locale + QStringLiteral(".UTF-8/LC_CTYPE")))
                continue;
            // Each localedef is started at once and they run side by side. QProcess cannot be
            // copied or moved, so each one is held by pointer until it is waited for.
            makers.push_back(std::make_unique<QProcess>());
            // `-i` names the locale source and `-f` the charset. The output directory
            // "de_DE.UTF-8" is spelled exactly as the LANG values in the rows.
            makers.back()->start(QStringLiteral("localedef"),
                                 {QStringLiteral("-i"), locale, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                  QDir(localePath_).filePath(locale + QStringLiteral(".UTF-8"))});
        }
        // Each maker is waited for in turn, with up to 300 s apiece.
        for (const auto& maker : makers) {
            QVERIFY2(maker->waitForFinished(300000), "localedef (package locales) could not make a locale");
            // A failed localedef is reported with its own standard error as the message.
            QVERIFY2(maker->exitCode() == 0, maker->readAllStandardError().constData());
        }
    }

    void commandLines_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");     // LANG, the only locale variable set
        QTest::addColumn<QString>("language"); // LANGUAGE, the list of languages, if any
        QTest::addColumn<bool>("toFullDisk");  // standard output on /dev/full
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output"); // the start of standard output
        QTest::addColumn<QString>("error");  // the whole of standard error
        QTest::addColumn<int>("japanese");   // whether the output and error hold Japanese: 1, 0, or -1 either

        // The two program paths are macros given when the test is built.
        const QString game = QStringLiteral(KAZURA_PATH);
        const QString sim = QStringLiteral(KAZURA_SIM_PATH);
        const QString c = QStringLiteral("C.UTF-8");
        const QString de = QStringLiteral("de_DE.UTF-8");
        const QString fr = QStringLiteral("fr_FR.UTF-8");
        const QString en = QStringLiteral("en_US.UTF-8");
        const QString ja = QStringLiteral("ja_JP.UTF-8");
        // An empty LANGUAGE makes commandLines leave that variable unset.
        const QString none;
        // Under C.UTF-8 the version line must begin with "KAZURA 2\n", and nothing may be written
        // to standard error.
        QTest::newRow("kazura --version") << game << QStringList{"--version"} << c << none << false << 0 << "KAZURA 2\n"
                                          << "" << 0;

        // The help: Qt's own lines too are in the language of the windows.
        QTest::newRow("--help, English") << game << QStringList{"--help"} << en << none << false << 0 << "Usage: "
                                         << "" << 0;
        // German and French LANG give English help, since the windows take only ja or en (see the
        // --lang rows below).
        QTest::newRow("--help, German") << game << QStringList{"--help"} << de << none << false << 0 << "Usage: "
                                        << "" << 0;
        QTest::newRow("--help, French") << game << QStringList{"-h"} << fr << none << false << 0 << "Usage: "
                                        << "" << 0;
        QTest::newRow("--help, Japanese") << game << QStringList{"--help"} << ja << none << false << 0 << "使い方: "
                                          << "" << 1;
        // The C locale gives the Japanese help, not the English.
        QTest::newRow("--help, C") << game << QStringList{"--help"} << c << none << false << 0 << "使い方: "
                                   << "" << 1;
        // An explicit --lang en beats a Japanese LANG.
        QTest::newRow("--lang en --help, Japanese")
            << game << QStringList{"--lang", "en", "--help"} << ja << none << false << 0 << "Usage: "
            << "" << 0;
        // --lang=ja still counts when it comes after --help, so the option's place does not
        // matter.
        QTest::newRow("--help --lang=ja, English")
            << game << QStringList{"--help", "--lang=ja"} << en << none << false << 0 << "使い方: "
            << "" << 1;
        // LANGUAGE takes the place of LANG. In the list de:ja:en, German is not offered, so the
        // next entry, ja, is used.
        QTest::newRow("--help, German before Japanese")
            << game << QStringList{"--help"} << de << "de:ja:en" << false << 0 << "使い方: "
            << "" << 1;

        // Errors, in the same language.
        QTest::newRow("unknown option, English") << game << QStringList{"--colour"} << en << none << false << 2 << ""
                                                 << "kazura: Unknown option 'colour'.\n"
                                                 << 0;
        QTest::newRow("unknown option, Japanese") << game << QStringList{"--colour"} << ja << none << false << 2 << ""
                                                  << "kazura: 'colour' は未知のオプションです。\n"
                                                  << 1;
        // One extra argument takes the singular wording.
        QTest::newRow("one extra argument, German") << game << QStringList{"extra"} << de << none << false << 2 << ""
                                                    << "kazura: Unexpected argument: extra\n"
                                                    << 0;
        // Two or more take the plural wording, with the arguments joined by single spaces.
        QTest::newRow("two extra arguments, German") << game << QStringList{"a", "b"} << de << none << false << 2 << ""
                                                     << "kazura: Unexpected arguments: a b\n"
                                                     << 0;
        QTest::newRow("extra argument, Japanese") << game << QStringList{"extra"} << ja << none << false << 2 << ""
                                                  << "kazura: 余分な引数があります: extra\n"
                                                  << 1;
        // With --lang en the error about the extra argument is in English despite the Japanese
        // LANG.
        QTest::newRow("--lang extra, English")
            << game << QStringList{"--lang", "en", "extra"} << ja << none << false << 2 << ""
            << "kazura: Unexpected argument: extra\n"
            << 0;
        // A --lang value other than ja or en is an error, exit status 2. The message follows LANG,
        // and French falls to English.
        QTest::newRow("--lang de, French") << game << QStringList{"--lang", "de"} << fr << none << false << 2 << ""
                                           << "kazura: --lang must be ja or en (got de)\n"
                                           << 0;
        QTest::newRow("--lang de, Japanese") << game << QStringList{"--lang", "de"} << ja << none << false << 2 << ""
                                             << "kazura: --lang に指定できるのは ja か en です: de\n"
                                             << 1;

        // kazura-sim's usage line starts in lower case, and its language is not checked (-1).
        QTest::newRow("kazura-sim --help")
            << sim << QStringList{"--help"} << c << none << false << 0 << "usage: kazura-sim"
            << "" << -1;
        // Standard output goes to /dev/full, so writing the results fails with ENOSPC. Under
        // C.UTF-8 the text of that error is the one expected, and the exit status is 1.
        QTest::newRow("kazura-sim on a full disk")
            << sim << QStringList{"--players", "3", "--games", "20", "--seed", "1"} << c << none << true << 1 << ""
            << "kazura-sim: cannot write the output: No space left on device\n"
            << -1;
        // The trace output must fail the same way.
        QTest::newRow("kazura-sim trace on a full disk")
            << sim << QStringList{"--players", "5", "--seed", "1", "--trace"} << c << none << true << 1 << ""
            << "kazura-sim: cannot write the output: No space left on device\n"
            << -1;
    }
    void commandLines()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(bool, toFullDisk);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QFETCH(int, japanese);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each of these would override LANG. Removing them leaves LANG, and LANGUAGE when a row
        // gives it, as the only things that choose the language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), lang);
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        // LOCPATH is set only when initTestCase had to compile locales; otherwise the system's own
        // are used.
        if (!localePath_.isEmpty())
            environment.insert(QStringLiteral("LOCPATH"), localePath_);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // no window may be needed
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        // Every write to /dev/full fails, which gives the programs a full disk.
        if (toFullDisk)
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(10000));
        // A crash counts as CrashExit and fails here, before the exit code is compared.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        const QString shown = QString::fromUtf8(process.readAllStandardOutput());
        const QString told = QString::fromUtf8(process.readAllStandardError());
        // An empty expected output means standard output must be empty; otherwise it is matched as
        // a prefix only.
        QVERIFY2(output.isEmpty() ? shown.isEmpty() : shown.startsWith(output), qPrintable(shown));
        // Standard error must match exactly, trailing newline included.
        QCOMPARE(told, error);
        // A japanese value of -1 skips the check. 1 demands Japanese in the combined output and 0
        // forbids it.
        if (japanese >= 0)
            QVERIFY2(HasJapanese(shown + told) == (japanese == 1), qPrintable(shown + told));
        // Qt's own lines come from Qt's translation.
        if (shown.startsWith(QStringLiteral("使い方: ")))
            QVERIFY2(shown.contains(QStringLiteral("このヘルプを表示する。")) &&
                         shown.contains(QStringLiteral("バージョン情報を表示する。")),
                     qPrintable(shown));
    }
};

// The test itself shows no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestCommandLines)
#include "test_command_lines.moc"
