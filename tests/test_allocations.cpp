// Playing games allocates nothing per game or per declaration.
#include "players/Simulator.h"

#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts every call to the replaced global operator new in the process, including Qt's and the
// test framework's, so only differences between counts mean anything.
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    // A zero-size request becomes one byte so that each call still returns a distinct pointer;
    // both deletes hand the memory back to free to match malloc.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

class TestAllocations : public QObject {
    Q_OBJECT

private slots:
    void noAllocationPerGame_data()
    {
        QTest::addColumn<int>("players");
        for (int players = 2; players <= 5; ++players)
            QTest::addRow("%d players", players) << players;
    }
    void noAllocationPerGame()
    {
        QFETCH(int, players);
        const auto countFor = [players](std::uint64_t games) {
            const long before = allocations.load();
            kazura::RunSimulation({players, games, 5, false}, nullptr);
            return allocations.load() - before;
        };
        // Equal counts for 20000 games and for 10 mean the simulation's allocations do not grow
        // with the number of games; even one allocation per game would add at least 19990.
        QCOMPARE(countFor(20000), countFor(10));
    }
};

QTEST_GUILESS_MAIN(TestAllocations)
#include "test_allocations.moc"
