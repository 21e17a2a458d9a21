// The record under load, as the real file access does it: programs saving at once (every game must count), and
// saves killed with SIGKILL at random moments (the file must stay whole and never lose a game).
// Usage: bench-record-saves FOLDER PROGRAMS SAVES      programs saving SAVES games each, all at once
//        bench-record-saves FOLDER --kill ROUNDS        a saving program killed at a random moment, ROUNDS times
#include "records/RecordBook.h"
#include "records/RecordFormat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace kazura;

namespace {

RecordStatistics OnDisk(const RecordFile& file, bool& damaged)
{
    QFile record(file.path());
    const ParsedRecords parsed =
        ParseRecordFile(record.open(QIODevice::ReadOnly) ? record.readAll() : FormatRecordFile(RecordStatistics{}));
    damaged = parsed.damaged;
    return parsed.stats;
}

int AllAtOnce(const QString& folder, int programs, int saves)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<pid_t> children;
    for (int program = 0; program < programs; ++program) {
        const pid_t child = fork();
        if (child == 0) {
            RecordBook book(folder);
            int waited = 0;
            for (int game = 0; game < saves; ++game) {
                book.UpdateRecords(5, 1 + program % 5, 1);
                waited += book.SaveRecords() ? 0 : 1;
            }
            // As a player answers "try again" at the quit: the results that waited are saved.
            while (book.unsaved())
                book.SaveRecords();
            _exit(waited > 255 ? 255 : waited);
        }
        children.push_back(child);
    }
    int failedSaves = 0;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failedSaves += WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
    }
    bool damaged = false;
    const RecordStatistics stats = OnDisk(RecordFile(folder), damaged);
    std::printf("%d programs x %d saves: %d of %d games in the record%s; %d saves waited for the next (lock held "
                "longer than its moment); %.1f s\n",
                programs, saves, stats.recordGames[4], programs * saves, damaged ? ", DAMAGED" : "", failedSaves,
                clock.elapsed() / 1000.0);
    return !damaged && stats.recordGames[4] == programs * saves ? 0 : 1;
}

int Killed(const QString& folder, int rounds)
{
    std::mt19937 random(std::random_device{}());
    const RecordFile file(folder);
    int games = 0;
    int bad = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            RecordBook book(folder);
            for (;;) {
                book.UpdateRecords(2, 1, 1);
                book.SaveRecords();
            }
        }
        usleep(1000 + random() % 50000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        bool damaged = false;
        const RecordStatistics stats = OnDisk(file, damaged);
        if (damaged || stats.recordGames[1] < games || stats.recordPoints[1] != stats.recordGames[1])
            ++bad;
        games = stats.recordGames[1];
    }
    // The next start clears what the killed saves left and saves at once.
    RecordBook next(folder, 0);
    next.UpdateRecords(2, 1, 1);
    const bool saved = next.SaveRecords();
    std::printf("%d saves killed with SIGKILL: %d left the file damaged or with fewer games; %d games kept; the "
                "next save %s\n",
                rounds, bad, games, saved ? "worked at once" : "FAILED");
    return bad == 0 && saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[2]) == "--kill")
        return Killed(QString::fromLocal8Bit(argv[1]), std::atoi(argv[3]));
    if (argc == 4)
        return AllAtOnce(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
    std::fprintf(stderr, "usage: %s FOLDER PROGRAMS SAVES | FOLDER --kill ROUNDS\n", argv[0]);
    return 2;
}
