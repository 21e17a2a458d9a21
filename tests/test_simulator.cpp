// The headless simulator: reference traces, reproducibility and its command line.
#include "players/Simulator.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <vector>

using namespace kazura;

namespace {

// Collects every chunk the simulation writes, appended in order, so that a whole run can be
// compared as one string.
class StringSink final : public TraceSink {
public:
    std::string text;
    void Write(const std::string& chunk) override { text += chunk; }
};

// Runs one simulation with the given player count, game count and seed into a fresh sink and
// returns all it wrote; each call has its own sink, so no two runs share text.
std::string Trace(int players, std::uint64_t games, std::uint64_t seed)
{
    StringSink sink;
    RunSimulation({players, games, seed, true}, &sink);
    return sink.text;
}

// The reference file's name fixes seed 20261212 and 3 games, so a caller must run with exactly
// those values to compare against it. A file that cannot be opened stops the whole test program
// through qFatal, not just one row.
QByteArray Golden(int players)
{
    QFile file(QStringLiteral(KAZURA_GOLDEN_DIR "/trace-players%1-seed20261212-games3.txt").arg(players));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing reference trace %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Exit code is -1 when the process did not exit normally, so a crash can match neither status 0
// nor status 2.
struct Run {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Starts the built simulator with the arguments and waits up to 60000 ms; a run that hangs stops
// the whole test program.
Run RunSim(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(KAZURA_SIM_PATH), arguments);
    if (!process.waitForFinished(60000))
        qFatal("kazura-sim did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

class TestSimulator : public QObject {
    Q_OBJECT

private slots:
    // Seeded runs reproduce the reference traces byte for byte.
    void matchesReferenceTraces_data()
    {
        QTest::addColumn<int>("players");
        for (int players = 2; players <= 5; ++players)
            QTest::addRow("%d players", players) << players;
    }
    void matchesReferenceTraces()
    {
        QFETCH(int, players);
        // The two-to-five player rows compare the in-process trace with the stored file byte for
        // byte.
        QCOMPARE(QByteArray::fromStdString(Trace(players, 3, 20261212)), Golden(players));
    }

    // The same seed gives the same long trace; one generator serves all games in turn.
    void traceIsReproducible()
    {
        const std::string first = Trace(4, 200, 99);
        QCOMPARE(Trace(4, 200, 99), first);
        // rfind(x, 0) == 0 tests for a prefix: the one-game trace must open the 200-game trace, so
        // the first game draws the same numbers however many games follow.
        QVERIFY(first.rfind(Trace(4, 1, 99), 0) == 0);
        // A neighbouring seed must change the trace, or the seed would not reach the generator.
        QVERIFY(Trace(4, 200, 100) != first);
    }

    void commandLineTrace()
    {
        // The options come in a different order than the usage lists them, yet stdout must equal
        // the same reference file and stderr stay empty.
        const Run run = RunSim({"--seed", "20261212", "--trace", "--games", "3", "--players", "5"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, Golden(5));
        QVERIFY(run.err.isEmpty());
    }

    void commandLineSummary()
    {
        const Run run = RunSim({"--players", "3", "--games", "50", "--seed", "1"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("games 50\n"));
        QVERIFY(run.out.contains("games per second "));
        QVERIFY(run.out.contains("declarations per second "));
        // With 3 players the last summary line is player 3, and 213 checks that no fourth player's
        // line appears.
        QVERIFY(run.out.contains("player 3 (B) average points "));
        QVERIFY(!run.out.contains("player 4"));
    }

    // Every player's line has a share for each place up to the player count, adding up to 100 %; and each
    // place, taken by one player per game, adds up to 100 % over the players.
    void summaryShares_data()
    {
        QTest::addColumn<int>("players");
        for (int players = 2; players <= 5; ++players)
            QTest::addRow("%d players", players) << players;
    }
    void summaryShares()
    {
        QFETCH(int, players);
        const Run run = RunSim({"--players", QString::number(players), "--games", "40", "--seed", "7"});
        QCOMPARE(run.exitCode, 0);
        // Sized players + 1 so that it is indexed by place from 1; slot 0 stays unused.
        std::vector<double> byPlace(static_cast<std::size_t>(players) + 1, 0.0);
        int lines = 0;
        for (const QByteArray& line : run.out.split('\n')) {
            if (!line.startsWith("player "))
                continue;
            ++lines;
            // Takes the text after " places " (8 characters) and splits it on spaces, giving one
            // "place:percent%" share per place. For example, "2:37.5%" passes the format check and
            // chops down to 37.5.
            const QList<QByteArray> shares = line.mid(line.indexOf(" places ") + 8).split(' ');
            QCOMPARE(shares.size(), players);
            double sum = 0;
            for (int place = 1; place <= players; ++place) {
                const QByteArray& share = shares[place - 1];
                QVERIFY2(share.startsWith(QByteArray::number(place) + ':') && share.endsWith('%'), share.constData());
                const double percent = share.mid(share.indexOf(':') + 1).chopped(1).toDouble();
                sum += percent;
                byPlace[static_cast<std::size_t>(place)] += percent;
            }
            // Each share is rounded to 0.1, so each may be off by up to 0.05. With 5 players the
            // line's sum may lie within 0.25 of 100.
            QVERIFY2(qAbs(sum - 100.0) <= 0.05 * players, line.constData()); // each share rounded to 0.1
        }
        // Exactly one line per player; a missing or extra "player " line fails here.
        QCOMPARE(lines, players);
        // Read down a column, each place is taken by one player per game, so the shares of all
        // players for that place also sum to 100 within the same tolerance.
        for (int place = 1; place <= players; ++place)
            QVERIFY(qAbs(byPlace[static_cast<std::size_t>(place)] - 100.0) <= 0.05 * players);
    }

    // Anything else is refused with one line of error, then the usage, and status 2.
    void commandLineErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("players missing") << QStringList{"--games", "3"};
        QTest::newRow("1 player") << QStringList{"--players", "1"};
        QTest::newRow("6 players") << QStringList{"--players", "6"};
        QTest::newRow("not a number") << QStringList{"--players", "five"};
        QTest::newRow("no value") << QStringList{"--players"};
        QTest::newRow("zero games") << QStringList{"--players", "2", "--games", "0"};
        QTest::newRow("negative games") << QStringList{"--players", "2", "--games", "-4"};
        // A value too large for std::uint64_t must be refused, not wrapped around.
        QTest::newRow("seed too large") << QStringList{"--players", "2", "--seed", "18446744073709551616"};
        QTest::newRow("seed with text") << QStringList{"--players", "2", "--seed", "12x"};
        QTest::newRow("unknown option") << QStringList{"--players", "2", "--fast"};
    }
    void commandLineErrors()
    {
        QFETCH(QStringList, arguments);
        const Run run = RunSim(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        const QList<QByteArray> lines = run.err.split('\n');
        // Splitting "error\nusage\n" gives three parts, so at least two guarantees that lines[1]
        // exists before it is read.
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines[0].startsWith("kazura-sim: "));
        QVERIFY(lines[1].startsWith("usage: kazura-sim --players N"));
    }
};

// A core application is enough here: nothing in these tests builds a widget.
QTEST_GUILESS_MAIN(TestSimulator)
#include "test_simulator.moc"
