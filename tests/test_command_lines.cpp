// The command lines of kazura and kazura-sim: help, version, wrong options and an output that cannot be written.
#include <QProcess>
#include <QTest>

class TestCommandLines : public QObject {
    Q_OBJECT

private slots:
    void commandLines_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("toFullDisk"); // standard output on /dev/full
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output"); // the start of standard output
        QTest::addColumn<QString>("error");  // the whole of standard error, one line

        const QString game = QStringLiteral(KAZURA_PATH);
        const QString sim = QStringLiteral(KAZURA_SIM_PATH);
        QTest::newRow("kazura --help") << game << QStringList{"--help"} << false << 0 << "Usage: " << "";
        QTest::newRow("kazura --version") << game << QStringList{"--version"} << false << 0 << "KAZURA 2.0\n" << "";
        QTest::newRow("kazura unknown option")
            << game << QStringList{"--colour"} << false << 2 << "" << "kazura: Unknown option 'colour'.\n";
        QTest::newRow("kazura-sim --help") << sim << QStringList{"--help"} << false << 0 << "usage: kazura-sim" << "";
        QTest::newRow("kazura-sim on a full disk")
            << sim << QStringList{"--players", "3", "--games", "20", "--seed", "1"} << true << 1 << ""
            << "kazura-sim: cannot write the output: No space left on device\n";
        QTest::newRow("kazura-sim trace on a full disk")
            << sim << QStringList{"--players", "5", "--seed", "1", "--trace"} << true << 1 << ""
            << "kazura-sim: cannot write the output: No space left on device\n";
    }
    void commandLines()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, toFullDisk);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // no window may be needed
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        if (toFullDisk)
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        const QString shown = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(output.isEmpty() ? shown.isEmpty() : shown.startsWith(output), qPrintable(shown));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), error);
    }
};

QTEST_GUILESS_MAIN(TestCommandLines)
#include "test_command_lines.moc"
