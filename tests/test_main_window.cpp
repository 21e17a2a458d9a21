// The main window: its fixed layout and menus, whole games played by clicks, and input during playback.
#include "records/RecordFile.h"
#include "records/RecordLocation.h"
#include "tests/support/BoardCheck.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/PlayByClicks.h"
#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/common/Placement.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kazura;

namespace {

int Declarations(const GameState& game)
{
    int total = 0;
    for (int p = 1; p <= game.playerCount; ++p)
        total += game.declarationsMade[p];
    return total;
}

constexpr auto Twips = layout::TwipRect;

// Quits as a player does, by the close box or by "終了(&X)": the milliseconds until the program ended, -1 when it
// did not end (or there is no such item).
qint64 QuitBy(MainWindow& window, bool closeBox)
{
    QAction* quit = window.findChild<QAction*>(QStringLiteral("メニュー終了"));
    if (!quit)
        return -1;
    return TimeToQuit(window, [&] {
        if (closeBox)
            window.close();
        else
            quit->trigger();
    });
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }
    void cleanupTestCase() { layoutWindow_ = {}; }

    void windowFrame()
    {
        auto window = MakeWindow(1);
        QCOMPARE(window->windowTitle(), QStringLiteral("KAZURA"));
        QCOMPARE(BoardOf(*window).size(), QSize(1016, 714));
        QCOMPARE(BoardOf(*window).palette().color(QPalette::Window), QColor(0, 64, 0));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(BoardOf(*window).geometry().top(), window->menuBar()->geometry().bottom() + 1);
    }

    // Every control at its place and size.
    void controlPlaces_data()
    {
        QTest::addColumn<QWidget*>("control");
        QTest::addColumn<QRect>("place");
        layoutWindow_ = MakeWindow(1);
        BoardView& view = BoardOf(*layoutWindow_);
        const BoardView::Controls& b = view.controls();
        QTest::newRow("table area") << b.tableArea << Twips(720, 4440, 8775, 3975);
        QTest::newRow("title") << static_cast<QWidget*>(b.titleLabel) << Twips(9840, 9000, 4935, 1095);
        QTest::newRow("table caption") << static_cast<QWidget*>(b.tableCaption) << Twips(3840, 7680, 2295, 615);
        QTest::newRow("hit or miss bubble") << static_cast<QWidget*>(b.hitOrMissBubble) << QRect(648, 376, 102, 88);
        const int leftLefts[] = {960, 2160, 3360, 4560, 5760, 6960, 8160};
        const int rightLefts[] = {8880, 10080, 11280, 12480, 13680, 13800, 13920};
        const int tops[] = {8760, 840, 2640, 840, 2640};
        const int names[][2] = {{0, 9360}, {120, 1440}, {120, 3240}, {8040, 1440}, {8040, 3240}};
        const int bubbles[][2] = {{360, 8040}, {360, 120}, {360, 1920}, {8280, 120}, {8280, 1920}};
        const int badges[][2] = {{1680, 8880}, {1680, 960}, {1680, 2760}, {9600, 960}, {9600, 2760}};
        const int points[][2] = {{3600, 9240}, {3600, 1320}, {3600, 3120}, {11520, 1320}, {11520, 3120}};
        for (int i = 0; i < 35; ++i) {
            const int* lefts = i >= 21 ? rightLefts : leftLefts;
            QTest::addRow("hand place %d", i)
                << static_cast<QWidget*>(b.handPlaces[i]) << Twips(lefts[i % 7], tops[i / 7], 1095, 1575);
        }
        const int columnStarts[] = {0, 1, 3, 6, 10, 15, 21, 28};
        for (int n = 1; n <= 7; ++n) {
            for (int i = columnStarts[n - 1]; i < columnStarts[n]; ++i)
                QTest::addRow("table place %d", i)
                    << static_cast<QWidget*>(b.tablePlaces[i])
                    << Twips(960 + 1200 * (n - 1), 4560 + 360 * (i - columnStarts[n - 1]), 1095, 1575);
        }
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("name %d", i) << static_cast<QWidget*>(b.nameLabels[i])
                                        << Twips(names[i][0], names[i][1], i == 0 ? 855 : 735, 495);
            QTest::addRow("bubble %d", i)
                << static_cast<QWidget*>(b.declarationBubbles[i]) << Twips(bubbles[i][0], bubbles[i][1], 1335, 1215);
            QTest::addRow("badge %d", i) << static_cast<QWidget*>(b.placeBadges[i])
                                         << Twips(badges[i][0], badges[i][1], 1335, 1215);
            QTest::addRow("points %d", i)
                << static_cast<QWidget*>(b.pointsLabels[i]) << Twips(points[i][0], points[i][1], 1695, 615);
        }
        for (int i = 0; i < 7; ++i)
            QTest::addRow("number button %d", i)
                << static_cast<QWidget*>(b.numberButtons[i]) << Twips(9840 + 720 * i, 7920, 615, 735);
    }
    void controlPlaces()
    {
        QFETCH(QWidget*, control);
        QFETCH(QRect, place);
        QCOMPARE(control->geometry(), place);
    }

    // Higher in the list is drawn over lower; within an array the higher index over the lower.
    void drawingOrder()
    {
        auto window = MakeWindow(1);
        BoardView& view = BoardOf(*window);
        const BoardView::Controls& b = view.controls();
        std::vector<QWidget*> backToFront{b.tableArea};
        backToFront.insert(backToFront.end(), b.handPlaces.begin(), b.handPlaces.end());
        backToFront.insert(backToFront.end(), b.tablePlaces.begin(), b.tablePlaces.end());
        backToFront.push_back(b.titleLabel);
        backToFront.insert(backToFront.end(), b.nameLabels.begin(), b.nameLabels.end());
        backToFront.insert(backToFront.end(), b.declarationBubbles.begin(), b.declarationBubbles.end());
        backToFront.push_back(b.tableCaption);
        backToFront.insert(backToFront.end(), b.numberButtons.begin(), b.numberButtons.end());
        backToFront.push_back(b.hitOrMissBubble);
        backToFront.insert(backToFront.end(), b.placeBadges.begin(), b.placeBadges.end());
        backToFront.insert(backToFront.end(), b.pointsLabels.begin(), b.pointsLabels.end());
        const QObjectList children = view.children();
        qsizetype last = -1;
        for (QWidget* control : backToFront) {
            const qsizetype at = children.indexOf(control);
            QVERIFY(at > last);
            last = at;
        }
    }

    void labelLooks_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("paper");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("title") << 0 << "KAZURA" << QColor(Qt::black) << QColor(255, 255, 0) << kScriptFace << 64 << true
                               << true;
        QTest::newRow("name 0") << 1 << "ＹＯＵ" << QColor(Qt::white) << QColor(0, 64, 0) << kGothicFace << 21 << true
                                << false;
        QTest::newRow("name 4") << 5 << "Ｄ" << QColor(Qt::white) << QColor(0, 64, 0) << kGothicFace << 21 << true
                                << false;
        QTest::newRow("table caption") << 6 << "場のタイル" << QColor(Qt::white) << QColor(0, 128, 0) << kGothicFace
                                       << 32 << false << false;
        QTest::newRow("points 2") << 7 << "" << QColor(Qt::white) << QColor(0, 64, 0) << kGothicFace << 27 << true
                                  << false;
    }
    void labelLooks()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        QFETCH(QColor, ink);
        QFETCH(QColor, paper);
        QFETCH(QString, face);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        auto window = MakeWindow(1);
        BoardView& view = BoardOf(*window);
        const BoardView::Controls& b = view.controls();
        const std::vector<QLabel*> labels{b.titleLabel,    b.nameLabels[0], b.nameLabels[1], b.nameLabels[2],
                                          b.nameLabels[3], b.nameLabels[4], b.tableCaption,  b.pointsLabels[2]};
        const QLabel* label = labels[static_cast<std::size_t>(which)];
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), ink);
        QCOMPARE(label->palette().color(QPalette::Window), paper);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->font().family(), face);
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
    }

    // Before the first game only the fixed parts show.
    void emptyBoardAtStart()
    {
        auto window = MakeWindow(1);
        BoardView& view = BoardOf(*window);
        const BoardView::Controls& b = view.controls();
        for (auto* place : b.handPlaces)
            QVERIFY(!place->picture());
        for (auto* place : b.tablePlaces)
            QVERIFY(!place->picture());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!b.nameLabels[i]->isVisibleTo(&view));
            QVERIFY(!b.declarationBubbles[i]->isVisibleTo(&view));
            QVERIFY(!b.placeBadges[i]->isVisibleTo(&view));
            QVERIFY(!b.pointsLabels[i]->isVisibleTo(&view));
        }
        QVERIFY(!b.hitOrMissBubble->isVisibleTo(&view));
        for (int i = 0; i < 7; ++i) {
            QVERIFY(b.numberButtons[i]->isVisibleTo(&view));
            QCOMPARE(b.numberButtons[i]->picture(), &Pictures::Get().Button(i + 1));
            QCOMPARE(b.numberButtons[i]->accessibleName(), QString::number(i + 1));
        }
        QCOMPARE(SettingsOf(*window).playerCount, 5);
        QCOMPARE(SettingsOf(*window).gamesPerSeries, 1);
    }

    void menus()
    {
        auto window = MakeWindow(1);
        const QList<QAction*> menus = window->menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        const QStringList expected[3] = {
            {"開始(&S)", "同じ配りでもう一度(&P)", "番号で配る(&N)…", "経過(&L)", "推理メモ(&D)", "ヒント(&H)",
             "場を読み上げる(&T)", "手番と上がりを読み上げる(&W)", "もう一度読み上げる(&R)", "-", "-", "終了(&X)"},
            {"設定変更(&N)", "-", "速さ(&P)", "手番を表示(&T)", "-", "成績表示(&M)", "-", "-", "成績リセット(&C)",
             "成績を元に戻す(&R)"},
            {"遊び方ガイド(&G)", "ルールの説明(&R)", "操作の説明(&T)", "バージョン情報(&A)"}};
        // The keys written beside the items while their menu is open, as menus write them; the captions stay as
        // they are. The single keys are the items' only then: elsewhere they reach a screen reader first.
        const QStringList keys[3] = {{"Ctrl+N", "", "", "Ctrl+L", "Ctrl+D", "H", "T", "W", "R", "", "", "Ctrl+Q"},
                                     {"", "", "", "", "", "", "", "", "", ""},
                                     {"", "F1", "", ""}};
        // Replaying waits for a deal, restoring for a clear.
        const QStringList disabled{"同じ配りでもう一度(&P)", "成績を元に戻す(&R)"};
        const QString titles[3] = {"ゲーム(&G)", "オプション(&O)", "ヘルプ(&H)"};
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(menus[m]->text(), titles[m]);
            QMenu* menu = menus[m]->menu();
            QVERIFY(!menu->separatorsCollapsible());
            QStringList captions;
            QStringList shown;
            menu->popup(window->mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(menu->isVisible());
            for (QAction* item : menu->actions()) {
                captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
                shown << item->shortcut().toString(QKeySequence::PortableText);
                QCOMPARE(item->isEnabled(), !disabled.contains(item->text()));
            }
            menu->hide();
            QCOMPARE(captions, expected[m]);
            QCOMPARE(shown, keys[m]);
            for (QAction* item : menu->actions())
                QVERIFY(item->shortcut().isEmpty() || item->shortcut()[0].keyboardModifiers() != Qt::NoModifier ||
                        item->shortcut()[0].key() == Qt::Key_F1);
        }
    }

    // The keys the menus show do what their items do, in the main window and in the windows beside the board.
    void menuKeysWorkWhereTheyAreShown()
    {
        auto window = MakeWindow(2026, 60000);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QSignalSpy told(window.game, &GameDriver::told);
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(GameOf(*window).board().dealt());
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        GameLogWindow* log = LogWindowOf(*window);
        QVERIFY(log && log->isVisible());
        QApplication::setActiveWindow(log);
        told.clear();
        QTest::keyClick(log, Qt::Key_T);
        QVERIFY(!told.isEmpty() && told.last()[1].toBool());
        QVERIFY(told.last()[0].toString().startsWith(QStringLiteral("場に")));
        QTest::keyClick(log, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(NotesWindowOf(*window) && NotesWindowOf(*window)->isVisible());
    }

    // A whole game of each player count, the human's part played by clicking the number buttons.
    void wholeGameByClicks_data()
    {
        QTest::addColumn<int>("players");
        for (int players = 2; players <= 5; ++players)
            QTest::addRow("%d players", players) << players;
    }
    void wholeGameByClicks()
    {
        QFETCH(int, players);
        auto window = MakeWindow(100 + static_cast<std::uint64_t>(players));
        QSignalSpy ends(window.game, &GameDriver::gameEndTold);
        SettingsOf(*window).playerCount = players;
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));
        QCOMPARE(ends.count(), 1);
        QVERIFY(State(*window).gameOver);
        QCOMPARE(BoardMismatch(*window), QString());
        // Every hand is empty, every player has his badge, the last one reads " 0点".
        for (int p = 1; p <= players; ++p) {
            QVERIFY(BoardOf(*window).controls().placeBadges[p - 1]->isVisible());
            if (State(*window).place[p] == players)
                QCOMPARE(BoardOf(*window).controls().pointsLabels[p - 1]->text(), QStringLiteral(" 0点"));
        }
        for (int p = players + 1; p <= 5; ++p)
            QVERIFY(!BoardOf(*window).controls().nameLabels[p - 1]->isVisible());
    }

    // A settings change during a game applies from the next start; the game counts for the players it was
    // dealt for.
    void playerCountChangeWaitsForTheNextStart()
    {
        QTemporaryDir folder;
        auto window = MakeWindow(5, 0, folder.path());
        QVERIFY(StartUntilOpener(*window, true));
        SettingsOf(*window).playerCount = 2;
        Click(*window, 7);
        QVERIFY(WaitForTurn(*window));
        QCOMPARE(State(*window).playerCount, 5);
        QCOMPARE(BoardMismatch(*window), QString());
        QVERIFY(PlayToTheEnd(*window));
        RecordBook saved(folder.path() + u'/');
        saved.LoadRecords();
        QCOMPARE(saved.stats().recordGames[4], 1);
        QCOMPARE(saved.stats().recordGames[1], 0);
        StartGame(*window);
        QCOMPARE(State(*window).playerCount, 2);
    }

    void pointsText_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << " 0点";
        QTest::newRow("7") << 7 << " 7点";
        QTest::newRow("23") << 23 << "23点";
        QTest::newRow("100") << 100 << "100点";
    }
    void pointsText()
    {
        QFETCH(int, points);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Words().PointsText(points)), text);
    }

    // Clicks count only on the human's turn once the display has caught up.
    void clickGuards()
    {
        auto window = MakeWindow(9, 20);
        Click(*window, 3); // before the first game
        QCOMPARE(State(*window).currentPlayer, 0);
        QCOMPARE(BoardOf(*window).controls().hitOrMissBubble->isVisible(), false);

        QVERIFY(StartUntilOpener(*window, false));
        QVERIFY(GameOf(*window).playback().IsRunning());
        const int made = State(*window).declarationsMade[1];
        Click(*window, 1); // during the computer players' sequence
        QVERIFY(WaitForTurn(*window));
        QCOMPARE(State(*window).declarationsMade[1], made);

        Click(*window, 1);
        QVERIFY(GameOf(*window).playback().IsRunning()); // his declaration is on screen
        const int afterFirst = State(*window).declarationsMade[1];
        Click(*window, 2); // a second click during his own declaration does nothing
        Click(*window, 3);
        QVERIFY(WaitForTurn(*window));
        QVERIFY(afterFirst == made + 1 || State(*window).gameOver);
        QCOMPARE(State(*window).declarationsMade[1], afterFirst);

        (*window.pauses).setLength(0);
        QVERIFY(PlayToTheEnd(*window));
        const int total = Declarations(State(*window));
        Click(*window, 4); // after the game
        QTest::qWait(5);
        QCOMPARE(Declarations(State(*window)), total);
        QCOMPARE(BoardMismatch(*window), QString());
    }

    // Starting in the middle of a sequence deals at once; nothing of the old game reaches the new one.
    void startDuringASequence()
    {
        auto made = MakeManualWindow(21);
        MainWindow& window = *made;
        ManualClock& pauses = *made.clock;
        QVERIFY(StartUntilOpener(window, false));
        pauses.Elapse(1000); // the opener's hit or miss is up
        QVERIFY(GameOf(window).playback().IsRunning());
        window.findChild<QAction*>(QStringLiteral("メニュー開始"))->trigger();
        QVERIFY(pauses.RunOut());
        QVERIFY(!GameOf(window).playback().IsRunning());
        QCOMPARE(BoardMismatch(window), QString());
        QCOMPARE(State(window).finishCount, 0);
    }

    // A modal window holds the sequence until it is closed, and a window over it (as a message over the series
    // window) holds it until both are closed; the pause then goes on for what was left of it.
    void modalWindowsHoldTheSequence()
    {
        auto made = MakeManualWindow(33);
        MainWindow& window = *made;
        ManualClock& pauses = *made.clock;
        QVERIFY(StartUntilOpener(window, false));
        QVERIFY(GameOf(window).playback().IsRunning());
        const auto snapshot = [&] {
            QStringList shown;
            for (int i = 0; i < 5; ++i)
                shown << QString::number(BoardOf(window).controls().declarationBubbles[i]->isVisible());
            shown << QString::number(BoardOf(window).controls().hitOrMissBubble->isVisible());
            for (auto* place : BoardOf(window).controls().handPlaces)
                shown << QString::number(place->isVisible());
            return shown.join(',');
        };
        pauses.Elapse(400);
        const QString before = snapshot();
        QStringList seen;
        QStringList opened;
        // The record window from the menu, and the rules over it; however long each stays open, no time of the
        // pause passes.
        QTimer::singleShot(0, &window, [&] {
            QWidget* record = QApplication::activeModalWidget();
            opened << (record ? QString::fromLatin1(record->metaObject()->className()) : QString());
            pauses.Elapse(5000);
            seen << snapshot();
            QTimer::singleShot(0, &window, [&] {
                QWidget* rules = QApplication::activeModalWidget();
                opened << (rules ? QString::fromLatin1(rules->metaObject()->className()) : QString());
                pauses.Elapse(5000);
                seen << snapshot();
                if (rules)
                    rules->close();
            });
            Choose(window, "メニュールール");
            pauses.Elapse(5000);
            seen << snapshot();
            if (record)
                record->close();
        });
        Choose(window, "メニュー成績表示");
        QCOMPARE(opened.size(), 2);
        QVERIFY(!opened[0].isEmpty() && !opened[1].isEmpty() && opened[0] != opened[1]);
        QCOMPARE(seen, QStringList({before, before, before}));
        QCOMPARE(pauses.Remaining(), 600);
        pauses.Elapse(599);
        QCOMPARE(snapshot(), before);
        pauses.Elapse(1);
        QVERIFY(snapshot() != before);
        QVERIFY(pauses.RunOut());
        QVERIFY(!GameOf(window).playback().IsRunning());
        QCOMPARE(BoardMismatch(window), QString());
    }

    // Random clicks and starts at random moments: no crash, the rules hold, the board matches the game.
    void monkey_data()
    {
        QTest::addColumn<int>("pause");
        QTest::newRow("no pause") << 0;
        QTest::newRow("short pause") << 2;
    }
    void monkey()
    {
        QFETCH(int, pause);
        auto window = MakeWindow(77, pause);
        QRandomGenerator chance(4242);
        int games = 0;
        connect(window.game, &GameDriver::gameEndTold, this, [&] {
            ++games;
            const GameState& game = State(*window);
            std::array<int, 6> places{};
            for (int p = 1; p <= game.playerCount; ++p) {
                QVERIFY(game.place[p] >= 1 && game.place[p] <= game.playerCount);
                QCOMPARE(++places[game.place[p]], 1);
                if (game.place[p] == game.playerCount)
                    QCOMPARE(game.points[p], 0);
            }
            QCOMPARE(game.FaceUpCount() + game.FaceDownCount(), kTileCount);
        });
        for (int action = 0; action < 3000; ++action) {
            if (chance.bounded(500) == 0) {
                SettingsOf(*window).playerCount = 2 + static_cast<int>(chance.bounded(4));
                window->findChild<QAction*>(QStringLiteral("メニュー開始"))->trigger();
            } else {
                Click(*window, 1 + static_cast<int>(chance.bounded(7)));
            }
            if (chance.bounded(2) == 0)
                QTest::qWait(static_cast<int>(chance.bounded(5)));
            if (!GameOf(*window).playback().IsRunning() && State(*window).playerCount != 0)
                QCOMPARE(BoardMismatch(*window), QString());
            if (GameOverShown(*window))
                window->findChild<QAction*>(QStringLiteral("メニュー開始"))->trigger();
        }
        QVERIFY(WaitForTurn(*window));
        QCOMPARE(BoardMismatch(*window), QString());
        QVERIFY(games > 0);
    }

    // A picture of the window in the middle of a 5-player game, for people to look at, saved as the window draws
    // itself.
    void pictureOfAGame()
    {
        auto window = MakeWindow(2026);
        QVERIFY(StartUntilOpener(*window, true));
        HumanPolicy human;
        for (int k = 0; k < 4 && MayDeclare(*window); ++k) {
            Click(*window, human.Next(State(*window)));
            QVERIFY(WaitForTurn(*window));
        }
        (*window.pauses).setLength(60000);
        Click(*window, 4); // his declaration bubble is up
        auto* bubble = BoardOf(*window).controls().declarationBubbles[0];
        QVERIFY(bubble->isVisible());
        QCOMPARE(bubble->picture(), &Pictures::Get().Bubble(4));
        const QImage picture = window->grab().toImage();
        QVERIFY(picture.save(QStringLiteral("main-window-5-players.png")));
        // The file holds the window as drawn, the bubble included.
        const QImage saved = QImage(QStringLiteral("main-window-5-players.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved, picture.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(saved.size() / picture.devicePixelRatio(), window->size());
    }

    // Every start reads the record file afresh: a change made outside the program shows from then on.
    void recordReadAgainAtEveryStart()
    {
        QTemporaryDir folder;
        auto window = MakeWindow(3, 0, folder.path());
        QCOMPARE(RecordGamesShown(*window), QList<int>({0, 0, 0, 0}));
        RecordStatistics changed;
        changed.UpdateRecords(4, 2, 17);
        QFile file(RecordFile(folder.path()).path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FormatRecordFile(changed));
        file.close();
        StartGame(*window);
        QCOMPARE(RecordGamesShown(*window), QList<int>({0, 0, 1, 0}));
    }

    // The game is in the record file before the series window opens.
    void savedBeforeTheSeriesWindow()
    {
        QTemporaryDir folder;
        auto shown = MakeWindow(12, 0, folder.path());
        MainWindow& window = *shown;
        SettingsOf(window).playerCount = 3;
        SettingsOf(window).gamesPerSeries = 2;
        int gamesOnDisk = -1;
        ModalWatcher watcher(
            [&](QWidget& modal) {
                auto* dialog = qobject_cast<QDialog*>(&modal);
                if (!dialog)
                    return false;
                QFile file(RecordFile(folder.path()).path());
                gamesOnDisk = file.open(QIODevice::ReadOnly) ? ParseRecordFile(file.readAll()).stats.recordGames[2] : 0;
                dialog->accept();
                return true;
            },
            true);
        StartGame(window);
        QVERIFY(PlayToTheEnd(window));
        QCOMPARE(gamesOnDisk, 1);
    }

    // The message box about a failed save opens where it covers least of the board, as the game log does,
    // not centred over it; it is sized as it shows.
    void messageBoxOpensOffTheBoard()
    {
        QTemporaryDir folder;
        const RecordFile names(folder.path());
        QVERIFY(QDir().mkdir(names.temporaryPath())); // in the way of every save
        auto window = MakeWindow(21, 0, folder.path());
        SettingsOf(*window).playerCount = 2;
        QRect box;
        ModalWatcher closer([&](QWidget& modal) {
            auto* message = qobject_cast<QMessageBox*>(&modal);
            if (!message || !message->isVisible())
                return false;
            box = message->frameGeometry();
            message->accept();
            return true;
        });
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));
        QTRY_COMPARE(closer.seen, 1);
        const QRect board(BoardOf(*window).mapToGlobal(QPoint(0, 0)), BoardOf(*window).size());
        QCOMPARE(box.topLeft(),
                 PlaceOffBoard(window->frameGeometry(), board, box.size(), window->screen()->availableGeometry()));
    }

    // A save that fails is shown once after the game's end has been played back, the result is kept, and
    // quitting offers to save it again.
    void failedSaveIsShownAndOfferedAtQuit()
    {
        QTemporaryDir folder;
        const RecordFile names(folder.path());
        QVERIFY(QDir().mkdir(names.temporaryPath())); // in the way of every save
        auto shown = MakeWindow(21, 0, folder.path());
        MainWindow& window = *shown;
        QStringList told;
        QStringList asked;
        bool duringPlayback = false;
        // Each message box is read; the question before quitting is answered "try again" once the way is clear.
        const auto readBoxes = [&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            QVERIFY(box);
            duringPlayback = duringPlayback || GameOf(window).playback().IsRunning();
            const bool question = box->icon() == QMessageBox::Question;
            (question ? asked : told) << box->text();
            if (question) {
                QDir().rmdir(names.temporaryPath());
                for (QAbstractButton* button : box->buttons()) {
                    if (box->buttonRole(button) == QMessageBox::AcceptRole)
                        button->click();
                }
            }
        };
        auto closer = std::make_unique<ModalCloser>(readBoxes);
        SettingsOf(window).playerCount = 2;
        for (int game = 1; game <= 2; ++game) {
            StartGame(window);
            QVERIFY(PlayToTheEnd(window));
            QCOMPARE(told.size(), 1); // at the first game's end; the same trouble again is not told again
        }
        QVERIFY(!duringPlayback);
        QVERIFY(told[0].startsWith(QStringLiteral("成績を保存できませんでした。")));
        QVERIFY(told[0].contains(QDir::toNativeSeparators(names.path())));
        QVERIFY2(told[0].contains(QStringLiteral("フォルダーです")), qPrintable(told[0])); // the reason, in Japanese
        QVERIFY(!QFile::exists(names.path()));
        // Both games are kept in the record the window shows.
        closer.reset();
        QCOMPARE(RecordGamesShown(window), QList<int>({2, 0, 0, 0}));

        closer = std::make_unique<ModalCloser>(readBoxes);
        Choose(window, "メニュー終了");
        QCOMPARE(asked.size(), 1);
        QFile file(names.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(ParseRecordFile(file.readAll()).stats.recordGames[1], 2);
    }

    // A record carried over to the data folder: the message gives the data folder's file as its new home and
    // the program folder's file as the one left behind, each in full.
    void movedRecordMessageNamesBothFiles()
    {
        QTemporaryDir program;
        QTemporaryDir home;
        const RecordFile old(program.path());
        const RecordFile moved(home.path() + QStringLiteral("/share/KAZURA"));
        QFile file(old.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FormatRecordFile(RecordStatistics{}));
        file.close();
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner);
        const RecordLocation location = FindRecordLocation(program.path(), moved.folder(), false);
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(location.notices.size(), std::size_t{1});

        const QString text = RecordMessages::Text(location.notices[0]);
        const qsizetype leftBehind = text.indexOf(QStringLiteral("元のファイルはそのまま残してあります。"));
        QVERIFY2(leftBehind > 0, qPrintable(text));
        const QString newHome = QDir::toNativeSeparators(moved.path());
        const QString oldHome = QDir::toNativeSeparators(old.path());
        QVERIFY2(text.left(leftBehind).contains(newHome) && !text.left(leftBehind).contains(oldHome), qPrintable(text));
        QVERIFY2(text.mid(leftBehind).contains(oldHome) && !text.mid(leftBehind).contains(newHome), qPrintable(text));
    }

    // "Replay This Deal" deals the game on the board again, for as many players, and the game counts in the record
    // like any other; before the first deal it waits.
    void replayThisDeal()
    {
        QTemporaryDir folder;
        auto window = MakeWindow(44, 0, folder.path());
        QAction* replay = window->findChild<QAction*>(QStringLiteral("メニュー同じ配り"));
        QVERIFY(!replay->isEnabled());
        SettingsOf(*window).playerCount = 3;
        StartGame(*window);
        QVERIFY(replay->isEnabled());
        const std::uint64_t deal = GameOf(*window).session().dealNumber();
        const auto deck = State(*window).deck;
        QVERIFY(PlayToTheEnd(*window));
        SettingsOf(*window).playerCount = 5;
        replay->trigger();
        QCOMPARE(GameOf(*window).session().dealNumber(), deal);
        QCOMPARE(State(*window).playerCount, 3);
        QCOMPARE(State(*window).deck, deck);
        QVERIFY(PlayToTheEnd(*window));
        QCOMPARE(RecordGamesShown(*window), QList<int>({0, 2, 0, 0}));
        StartGame(*window);
        QVERIFY(GameOf(*window).session().dealNumber() != deal);
        QCOMPARE(State(*window).playerCount, 5);
    }

    // "Play Deal Number…" takes a number typed in: anything else is answered with a message that says what a deal
    // number is, and the dialog asks again; a number deals that deal for the chosen number of players. The dialog
    // offers the number of the deal on the board.
    void playDealNumber()
    {
        auto window = MakeWindow(5);
        StartGame(*window);
        const std::uint64_t onBoard = GameOf(*window).session().dealNumber();
        QStringList offered;
        QStringList messages;
        const QStringList typed{"12a", "", "18446744073709551616", " 20261212 "};
        int answers = 0;
        {
            ModalWatcher answer(
                [&](QWidget& modal) {
                    if (!modal.isVisible())
                        return false;
                    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                        messages << box->text();
                        box->accept();
                        return true;
                    }
                    auto* dialog = qobject_cast<QInputDialog*>(&modal);
                    if (!dialog)
                        return false;
                    offered << dialog->textValue();
                    dialog->setTextValue(typed[answers++]);
                    dialog->accept();
                    return true;
                },
                true);
            Choose(*window, "メニュー番号で配る");
        }
        QCOMPARE(answers, 4);
        QCOMPARE(offered.first(), QString::number(onBoard));
        QCOMPARE(offered.mid(1), typed.mid(0, 3));
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages[0], QStringLiteral("「12a」は配り番号ではありません。配り番号は 0 から 18446744073709551615 "
                                             "までの整数で、経過の見出しに書いてあります。"));
        QVERIFY(messages[1].startsWith(QStringLiteral("「」は配り番号ではありません。")));
        QCOMPARE(GameOf(*window).session().dealNumber(), std::uint64_t{20261212});
        QVERIFY(GameOf(*window).board().dealt());

        // Cancelled, nothing is dealt.
        ModalCloser cancel([](QDialog& dialog) { dialog.reject(); });
        Choose(*window, "メニュー番号で配る");
        QCOMPARE(GameOf(*window).session().dealNumber(), std::uint64_t{20261212});
    }

    // "Restore Record" brings back what "Clear Record" cleared, until the next game is recorded; the item is
    // offered only while it can.
    void restoreRecordFromTheMenu()
    {
        QTemporaryDir folder;
        auto window = MakeWindow(8, 0, folder.path());
        QAction* restore = window->findChild<QAction*>(QStringLiteral("メニュー成績を元に戻す"));
        SettingsOf(*window).playerCount = 2;
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));
        QVERIFY(!restore->isEnabled());
        Choose(*window, "メニュー成績リセット");
        QCOMPARE(RecordGamesShown(*window), QList<int>({0, 0, 0, 0}));
        QVERIFY(restore->isEnabled());
        restore->trigger();
        QCOMPARE(RecordGamesShown(*window), QList<int>({1, 0, 0, 0}));
        QVERIFY(!restore->isEnabled());

        Choose(*window, "メニュー成績リセット");
        QVERIFY(restore->isEnabled());
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));
        QVERIFY(!restore->isEnabled());
        QCOMPARE(RecordGamesShown(*window), QList<int>({1, 0, 0, 0}));
    }

    // A clear that cannot be saved says so in words of a reset, not of a result.
    void failedClearSpeaksOfTheReset()
    {
        QTemporaryDir folder;
        const RecordFile names(folder.path());
        auto window = MakeWindow(21, 0, folder.path());
        QVERIFY(QDir().mkdir(names.temporaryPath()));
        QStringList told;
        ModalCloser reader([&told](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                told << box->text();
        });
        Choose(*window, "メニュー成績リセット");
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(QStringLiteral("成績のリセットを保存できませんでした。")), qPrintable(told[0]));
        QVERIFY(told[0].contains(QStringLiteral("リセットは保持し、次の局が終わったら保存します。")));
        QVERIFY(!told[0].contains(QStringLiteral("結果")));
    }

    // "終了(&X)" and the close box end the program at once, also in the middle of a sequence.
    void quitEndsAtOnce_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("終了(&X)") << false;
        QTest::newRow("close box") << true;
    }
    void quitEndsAtOnce()
    {
        QFETCH(bool, closeBox);
        auto window = MakeWindow(3, 1000);
        QVERIFY(StartUntilOpener(*window, false));
        QVERIFY(GameOf(*window).playback().IsRunning());
        const qint64 took = QuitBy(*window, closeBox);
        QVERIFY(took >= 0);
        QVERIFY(took < 900);
    }

    // With results that could not be saved, quitting asks once whether to try again, whichever way the player
    // quits; "quit without saving" ends the program without asking a second time as its windows close.
    void quitQuestionComesOnce_data() { quitEndsAtOnce_data(); }
    void quitQuestionComesOnce()
    {
        QFETCH(bool, closeBox);
        QTemporaryDir folder;
        QVERIFY(QDir().mkdir(RecordFile(folder.path()).temporaryPath())); // in the way of every save
        auto window = MakeWindow(21, 0, folder.path());
        SettingsOf(*window).playerCount = 2;
        int asked = 0;
        ModalWatcher answer(
            [&asked](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (!box || !box->isVisible())
                    return false;
                if (box->icon() != QMessageBox::Question) {
                    box->accept();
                    return true;
                }
                ++asked;
                for (QAbstractButton* button : box->buttons()) {
                    if (box->buttonRole(button) == QMessageBox::RejectRole)
                        button->click();
                }
                return true;
            },
            true);
        StartGame(*window);
        QVERIFY(PlayToTheEnd(*window));
        QVERIFY(!QFile::exists(RecordFile(folder.path()).path())); // the result waits unsaved
        QSignalSpy quitting(window.get(), &MainWindow::quitting);
        const qint64 took = QuitBy(*window, closeBox);
        QVERIFY(took >= 0);
        QCOMPARE(asked, 1);
        QCOMPARE(quitting.size(), 1);
    }

private:
    TestWindow layoutWindow_;
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
