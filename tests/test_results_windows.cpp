// The series results and record windows: layout, texts, and how the main window opens them.
#include "play/SpeechTime.h"
#include "records/RecordFile.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/PlayByClicks.h"
#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/main/MainWindow.h"
#include "ui/results/RecordWindow.h"
#include "ui/results/SeriesResultsWindow.h"
#include "ui/side/GameLogModel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kazura;

namespace {

constexpr auto Twips = layout::TwipRect;

// A results window's label or line by the name the window gives it, with its index in its row or column.
QWidget* Part(const QWidget& window, const char* name, int index = -1)
{
    const QString full = QString::fromLatin1(name) + (index >= 0 ? QString::number(index) : QString());
    QWidget* part = window.findChild<QWidget*>(full);
    if (!part)
        qFatal("no part named %s", qPrintable(full));
    return part;
}

QLabel* Label(const QWidget& window, const char* name, int index = -1)
{
    return qobject_cast<QLabel*>(Part(window, name, index));
}

} // namespace

namespace {

// The record file in `folder` as it is on disk; the empty record when there is none.
RecordStatistics SavedRecord(const QString& folder)
{
    QFile file(RecordFile(folder).path());
    return file.open(QIODevice::ReadOnly) ? ParseRecordFile(file.readAll()).stats : RecordStatistics{};
}

// The heading the game log wrote last, which game of the series it is, without the deal's number.
QString LastHeading(const MainWindow& window)
{
    const auto* log = window.findChild<GameLogModel*>();
    for (int row = log->rowCount() - 1; row >= 0; --row) {
        if (log->data(log->index(row), Qt::FontRole).value<QFont>().bold())
            return log->data(log->index(row), Qt::DisplayRole).toString().section(u'　', 0, 0);
    }
    return {};
}

} // namespace

class TestResultsWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    // Outer size, line ends and the columns after the games follow the games played and the players.
    void seriesWindowLayout_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("players");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<int>("lineEnd");
        QTest::addColumn<int>("totalsLeft");
        QTest::addColumn<int>("ranksLeft");
        QTest::newRow("game 1 of 2 players") << 1 << 2 << QSize(5565, 3680) << 4925 << 2280 << 4080;
        QTest::newRow("game 2 of 3 players") << 2 << 3 << QSize(6420, 4640) << 5780 << 3120 << 4920;
        QTest::newRow("game 3 of 4 players") << 3 << 4 << QSize(7275, 5600) << 6635 << 3960 << 5760;
        QTest::newRow("game 10 of 5 players") << 10 << 5 << QSize(13260, 6560) << 12620 << 9840 << 11640;
    }
    void seriesWindowLayout()
    {
        QFETCH(int, games);
        QFETCH(int, players);
        QFETCH(QSize, outer);
        QFETCH(int, lineEnd);
        QFETCH(int, totalsLeft);
        QFETCH(int, ranksLeft);
        QCOMPARE(SeriesResultsWindow::OuterSizeTwips(games, players), outer);

        SeriesScoring series;
        for (int p = 1; p <= 5; ++p) {
            for (int g = 1; g <= 10; ++g) {
                series.seriesPoints[p][g] = p * 10 + g;
                series.seriesPlaces[p][g] = p;
            }
        }
        series.ComputeSeriesTotals(players, games);
        series.RankSeriesTotals(players);
        SeriesResultsWindow window(series, players, games);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("KAZURA成績"));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 224, 192));
        QCOMPARE(window.frameGeometry().size(), QSize(outer.width() / 15, outer.height() / 15));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Part(window, "line", i)->geometry(), QRect(16, (960 + 960 * i) / 15, (lineEnd - 240) / 15, 1));
        QCOMPARE(Label(window, "totalsHeader")->geometry(), Twips(totalsLeft, 360, 1095, 375));
        QCOMPARE(Label(window, "rankHeader")->geometry(), Twips(ranksLeft, 360, 735, 375));
        QCOMPARE(Label(window, "totalsHeader")->text(), QStringLiteral("合計点"));
        QCOMPARE(Label(window, "rankHeader")->text(), QStringLiteral("順位"));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(Label(window, "playerName", i)->isVisibleTo(&window), i < players);
            QCOMPARE(Label(window, "totalCell", i)->geometry(), Twips(totalsLeft, 1320 + 960 * i, 1095, 615));
            QCOMPARE(Label(window, "rankCell", i)->geometry(), Twips(ranksLeft, 1320 + 960 * i, 735, 615));
            QCOMPARE(Label(window, "playerName", i)->geometry(), Twips(240, 1320 + 960 * i, 975, 375));
        }
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(Label(window, "gameHeader", i)->isVisibleTo(&window), i < games);
            QCOMPARE(Label(window, "gameHeader", i)->geometry(), Twips(1200 + 840 * i, 360, 735, 615));
        }
        QCOMPARE(Label(window, "gameHeader", 9)->text(), QStringLiteral("10"));
        int cells = 0;
        for (int p = 1; p <= 5; ++p) {
            for (int g = 1; g <= 10; ++g) {
                const int cell = (p - 1) * 10 + g - 1;
                const bool shown = p <= players && g <= games;
                cells += shown ? 1 : 0;
                QCOMPARE(Label(window, "pointsCell", cell)->isVisibleTo(&window), shown);
                QCOMPARE(Label(window, "pointsCell", cell)->geometry(),
                         Twips(1320 + 840 * (g - 1), 1080 + 960 * (p - 1), 735, 375));
                QCOMPARE(Label(window, "placeCell", cell)->geometry(),
                         Twips(1320 + 840 * (g - 1), 1560 + 960 * (p - 1), 735, 375));
                QCOMPARE(Label(window, "pointsCell", cell)->text(),
                         shown ? QStringLiteral(" %1点").arg(p * 10 + g) : QString());
                QCOMPARE(Label(window, "placeCell", cell)->text(), shown ? QStringLiteral(" %1位").arg(p) : QString());
            }
        }
        QCOMPARE(cells, players * games);
        QCOMPARE(Label(window, "totalCell", 0)->text(), QStringLiteral(" %1点").arg(series.seriesTotals[1]));
        QCOMPARE(Label(window, "rankCell", players - 1)->text(), QStringLiteral(" 1位"));
        QCOMPARE(Label(window, "pointsCell", 0)->font().pixelSize(), 16);
        QVERIFY(Label(window, "pointsCell", 0)->font().bold());
        QCOMPARE(Label(window, "pointsCell", 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(Label(window, "totalCell", 0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // Tied totals show the same rank, and the rank behind them is skipped.
    void tiedRanksInTheWindow()
    {
        SeriesScoring series;
        const int totals[] = {0, 30, 20, 20, 5};
        for (int p = 1; p <= 4; ++p)
            series.seriesPoints[p][1] = totals[p];
        series.ComputeSeriesTotals(4, 1);
        series.RankSeriesTotals(4);
        SeriesResultsWindow window(series, 4, 1);
        QStringList ranks;
        for (int i = 0; i < 4; ++i)
            ranks << Label(window, "rankCell", i)->text();
        QCOMPARE(ranks, (QStringList{" 1位", " 2位", " 2位", " 4位"}));
    }

    void recordWindowLayout()
    {
        RecordStatistics stats;
        RecordWindow window(stats);
        QCOMPARE(window.windowTitle(), QStringLiteral("KAZURA成績"));
        QCOMPARE(window.size(), QSize(731, 354));
        QCOMPARE(Label(window, "playersHeader")->geometry(), Twips(360, 600, 975, 375));
        QCOMPARE(Label(window, "gamesHeader")->geometry(), Twips(1560, 600, 735, 375));
        QCOMPARE(Label(window, "pointsHeader")->geometry(), Twips(7440, 600, 1575, 375));
        QCOMPARE(Label(window, "averageHeader")->geometry(), Twips(9240, 600, 1335, 375));
        const QColor placeColours[] = {{192, 0, 192}, {192, 64, 0}, {192, 192, 0}, {0, 192, 0}, {0, 192, 192}};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(Label(window, "placeHeader", c)->geometry(), Twips(2520 + 960 * c, 600, 735, 375));
            QCOMPARE(Label(window, "placeHeader", c)->palette().color(QPalette::WindowText), placeColours[c]);
        }
        for (int r = 0; r < 4; ++r) {
            const int top = 1560 + 960 * r;
            QCOMPARE(Label(window, "playerCount", r)->geometry(), Twips(360, top, 975, 375));
            QCOMPARE(Label(window, "gamesCell", r)->geometry(), Twips(1560, top, 735, 375));
            QCOMPARE(Label(window, "pointsCell", r)->geometry(), Twips(7440, top, 1575, 375));
            QCOMPARE(Label(window, "averageCell", r)->geometry(), Twips(9240, top, 1335, 375));
            for (int c = 0; c < 5; ++c)
                QCOMPARE(Label(window, "placeCell", 5 * r + c)->geometry(), Twips(2520 + 960 * c, top, 735, 375));
            // After a reset: games and points " 0", places and averages empty.
            QCOMPARE(Label(window, "gamesCell", r)->text(), QStringLiteral(" 0"));
            QCOMPARE(Label(window, "pointsCell", r)->text(), QStringLiteral(" 0"));
            QCOMPARE(Label(window, "averageCell", r)->text(), QString());
            for (int c = 0; c < 5; ++c)
                QCOMPARE(Label(window, "placeCell", 5 * r + c)->text(), QString());
        }
        QCOMPARE(Part(window, "line", 5)->geometry(), QRect(24, 16, 688, 1));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Part(window, "line", i)->geometry(), QRect(24, (1200 + 960 * i) / 15, 688, 1));
        QCOMPARE(Label(window, "playerCount", 3)->font().pixelSize(), 21);
    }

    // Three games, one first and two third places, 30 points.
    void recordWindowTexts()
    {
        RecordStatistics stats;
        stats.UpdateRecords(4, 1, 20);
        stats.UpdateRecords(4, 3, 6);
        stats.UpdateRecords(4, 3, 4);
        RecordWindow window(stats);
        QCOMPARE(Label(window, "gamesCell", 2)->text(), QStringLiteral(" 3"));
        QCOMPARE(Label(window, "placeCell", 10)->text(), QStringLiteral(" 1"));
        QCOMPARE(Label(window, "placeCell", 11)->text(), QString());
        QCOMPARE(Label(window, "placeCell", 12)->text(), QStringLiteral(" 2"));
        QCOMPARE(Label(window, "pointsCell", 2)->text(), QStringLiteral(" 30"));
        QCOMPARE(Label(window, "averageCell", 2)->text(), QStringLiteral(" 10点"));
        QCOMPARE(Label(window, "gamesCell", 0)->text(), QStringLiteral(" 0"));
    }

    // The series window opens only once the end of the game has been told and left to be heard, as long as a
    // screen reader takes to say the words told together; the records are kept at once. A new start during that
    // wait still shows the window first, over the finished game.
    void seriesWindowWaitsForTheEndToBeHeard_data()
    {
        QTest::addColumn<bool>("startDuringTheWait");
        QTest::newRow("left to be heard") << false;
        QTest::newRow("new start during the wait") << true;
    }
    void seriesWindowWaitsForTheEndToBeHeard()
    {
        QFETCH(bool, startDuringTheWait);
        QTemporaryDir folder;
        auto made = MakeManualWindow(8, folder.path());
        MainWindow& window = *made;
        ManualClock& pauses = *made.clock;
        SettingsOf(window).playerCount = 3;
        SettingsOf(window).gamesPerSeries = 2;
        QString endWords;
        int gamesKeptWhenTold = -1;
        connect(made.game, &GameDriver::told, this, [&](const QString& text, bool answer) {
            if (answer || !text.contains(QStringLiteral("終了")))
                return;
            endWords = text;
            gamesKeptWhenTold = SavedRecord(folder.path()).recordGames[2];
        });
        int dealsBeforeWindow = -1;
        ModalCloser closer(
            [&](QDialog&) { dealsBeforeWindow = State(window).playerCount != 0 && State(window).gameOver ? 0 : 1; });
        StartGame(window);
        HumanPolicy human;
        // Each pause passes once the event loop has had its turn, as it has in any pause, until the end is told.
        for (int rounds = 0; endWords.isEmpty(); ++rounds) {
            QVERIFY(rounds < 5000);
            QCoreApplication::processEvents();
            if (!endWords.isEmpty())
                break;
            if (pauses.IsActive())
                pauses.Elapse(pauses.Remaining());
            else if (MayDeclare(window))
                Click(window, human.Next(State(window)));
        }
        QCOMPARE(gamesKeptWhenTold, 1);
        // The end's pause lasts as long as its words take to say, longer than the pace.
        QVERIFY(pauses.IsActive());
        // The space that ends a notification is not heard.
        const std::string heard = endWords.trimmed().toStdString();
        QVERIFY2(pauses.Asked() >= SpeakingTime(heard), qPrintable(endWords));
        QVERIFY(SpeakingTime(heard) > GameOf(window).playback().pace());
        if (startDuringTheWait) {
            StartGame(window);
        } else {
            pauses.Elapse(pauses.Remaining() - 1);
            QCoreApplication::processEvents();
            QCOMPARE(closer.seen, 0);
            pauses.Elapse(1);
        }
        QCOMPARE(closer.seen, 1);
        // The window opened over the finished game, not over a new deal.
        QCOMPARE(dealsBeforeWindow, 0);
    }

    // A 3-game series in the main window: its window after every game, the records saved after each,
    // the record window shows them, and the reset writes the empty record.
    void seriesAndRecordsInTheMainWindow()
    {
        QTemporaryDir folder;
        auto shown = MakeWindow(8, 0, folder.path());
        MainWindow& window = *shown;
        SettingsOf(window).playerCount = 3;
        SettingsOf(window).gamesPerSeries = 3;
        QList<int> gamesShown;
        QPoint placedAt;
        auto closer = std::make_unique<ModalCloser>([&](QDialog& dialog) {
            auto* results = qobject_cast<SeriesResultsWindow*>(&dialog);
            QVERIFY(results);
            int columns = 0;
            for (int g = 0; g < 10; ++g)
                columns += Label(*results, "gameHeader", g)->isVisibleTo(results) ? 1 : 0;
            gamesShown << columns;
            placedAt = dialog.pos();
            const QSize outer = SeriesResultsWindow::OuterSizeTwips(columns, 3);
            QCOMPARE(dialog.frameGeometry().size(), QSize(outer.width() / 15, outer.height() / 15));
        });
        for (int game = 1; game <= 3; ++game) {
            StartGame(window);
            QVERIFY(PlayToTheEnd(window));
            QCOMPARE(SavedRecord(folder.path()).recordGames[2], game);
        }
        closer.reset();
        QCOMPARE(gamesShown, (QList<int>{1, 2, 3}));
        const QRect frame = window.frameGeometry();
        // A tenth of the outer size in twips (15 per pixel), cut to whole twips.
        const auto offset = [](int start, int size) { return qRound((start * 15 + size * 15 / 10) / 15.0); };
        QCOMPARE(placedAt, QPoint(offset(frame.x(), frame.width()), offset(frame.y(), frame.height())));

        // "成績表示(&M)" opens the record window with these games.
        QString shownGames;
        ModalCloser recordCloser([&](QDialog& dialog) {
            if (auto* records = qobject_cast<RecordWindow*>(&dialog))
                shownGames = Label(*records, "gamesCell", 1)->text();
        });
        window.findChild<QAction*>(QStringLiteral("メニュー成績表示"))->trigger();
        QCOMPARE(shownGames, QStringLiteral(" 3"));

        window.findChild<QAction*>(QStringLiteral("メニュー成績リセット"))->trigger();
        QCOMPARE(SavedRecord(folder.path()), RecordStatistics{});
        // The next game starts a new series.
        StartGame(window);
        QCOMPARE(LastHeading(window), QStringLiteral("第1局（3局中）"));
    }

    // Pictures of both windows, for people to look at.
    void picturesOfTheWindows()
    {
        SeriesScoring series;
        for (int g = 1; g <= 4; ++g) {
            PlayerTable points{0, 5 * g, 12, 0, 30 - g, 7};
            PlayerTable places{0, 2, 3, 5, 1, 4};
            series.RecordSeriesGame(5, points, places, 10);
        }
        SeriesResultsWindow results(series, 5, 4);
        results.show();
        QVERIFY(results.grab().save(QStringLiteral("series-window.png")));
        RecordStatistics stats;
        stats.UpdateRecords(5, 1, 40);
        stats.UpdateRecords(5, 3, 9);
        stats.UpdateRecords(2, 2, 0);
        RecordWindow records(stats);
        records.show();
        QVERIFY(records.grab().save(QStringLiteral("record-window.png")));
    }

    // A single game records nothing in the series and leaves the counter alone.
    void singleGamesKeepTheCounter()
    {
        QTemporaryDir folder;
        auto shown = MakeWindow(12, 0, folder.path());
        MainWindow& window = *shown;
        SettingsOf(window).playerCount = 2;
        ModalCloser closer([](QDialog&) { QFAIL("no series window for single games"); });
        StartGame(window);
        QVERIFY(PlayToTheEnd(window));
        QCOMPARE(closer.seen, 0);
        QCOMPARE(SavedRecord(folder.path()).recordGames[1], 1);
        SettingsOf(window).gamesPerSeries = 3;
        StartGame(window);
        QCOMPARE(LastHeading(window), QStringLiteral("第1局（3局中）"));
    }
};

QTEST_MAIN(TestResultsWindows)
#include "test_results_windows.moc"
