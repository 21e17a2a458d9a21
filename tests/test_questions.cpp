// The questions a player asks with T, W and R (or from the game menu): each answer is told like an
// announcement, from what the board shows and never ahead of it, in the window's language.
#include "tests/support/PlayByClicks.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/game/QtWords.h"
#include "ui/main/MainWindow.h"
#include "ui/speech/Announcer.h"

#include <QAccessible>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

using namespace kazura;

namespace {

const QString kNames[5] = {"ＹＯＵ", "Ａ", "Ｂ", "Ｃ", "Ｄ"};
const QStringList kReadings = {"いち", "に", "さん", "し", "ご", "ろく", "しち"};

// The table as T should tell it, from the counts the board was handed.
QString TableWords(const NumberTable& faceUp)
{
    QStringList each;
    for (int n = 1; n <= 7; ++n) {
        if (faceUp[n] > 0)
            each << QStringLiteral("%1が%2枚").arg(n).arg(faceUp[n]);
    }
    return "場: " + (each.isEmpty() ? QStringLiteral("なし") : each.join("、"));
}

// Presses a key on the main window and returns what was told for it.
QString Ask(MainWindow& window, Qt::Key key)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return QStringLiteral("the window is not active");
    QString answer;
    auto connection = QObject::connect(&GameOf(window), &GameDriver::told, [&answer](const QString& text, bool asked) {
        if (asked)
            answer = text;
    });
    QTest::keyClick(&window, key);
    QObject::disconnect(connection);
    return answer;
}

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }
    void cleanup() { InstallLanguage(QStringLiteral("ja")); }

    // Before any deal there is nothing to tell but that.
    void beforeTheFirstGame()
    {
        auto window = MakeWindow(1);
        QCOMPARE(Ask(*window, Qt::Key_T), QStringLiteral("場: なし"));
        QCOMPARE(Ask(*window, Qt::Key_W), QStringLiteral("ゲームは始まっていません"));
        QCOMPARE(Ask(*window, Qt::Key_R), QStringLiteral("まだ何も起きていません"));
    }

    // On his turn mid-game: T counts the table, W says it is his turn, how many tiles he still has to find and
    // who has finished in which place, R tells the last declaration from its start; each answer is a
    // notification in the status object, spoken as it appears, and R still repeats the steps, not an answer.
    void onHisTurnAndAtTheEnd_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("seed");
        QTest::newRow("4 players") << 4 << 7;
        QTest::newRow("5 players") << 5 << 2026;
    }
    void onHisTurnAndAtTheEnd()
    {
        QFETCH(int, players);
        QFETCH(int, seed);
        auto window = MakeWindow(seed);
        SettingsOf(*window).playerCount = players;
        // Each step's words as it is shown.
        QStringList told;
        connect(window.game, &GameDriver::stepShown, this, [&](const ShownStep& step) {
            if (const QString text = Text(window.game->words().Told(step)); !text.isEmpty())
                told << text;
        });
        const auto wordsOfTheEnd = [&] {
            const GameState& game = State(*window);
            QStringList finished;
            for (int place = 1; place <= players; ++place) {
                for (int p = 1; p <= players; ++p) {
                    if (game.place[p] == place)
                        finished << QStringLiteral("%1 %2位").arg(kNames[p - 1]).arg(place);
                }
            }
            return finished.isEmpty() ? QStringLiteral("上がりはまだなし") : "上がり: " + finished.join("、");
        };

        StartGame(*window);
        HumanPolicy human;
        // Play until someone has finished, so that the places are told too.
        for (int k = 0; k < 200; ++k) {
            QVERIFY(WaitForTurn(*window));
            if (GameOverShown(*window) ||
                std::any_of(State(*window).place.begin() + 2, State(*window).place.end(), [](int p) { return p; }))
                break;
            told.clear();
            Click(*window, human.Next(State(*window)));
        }
        QVERIFY(WaitForTurn(*window));
        if (!GameOverShown(*window)) {
            const GameState& game = State(*window);
            QCOMPARE(Ask(*window, Qt::Key_T), TableWords(game.faceUpPerNumber));
            int hidden = 0;
            for (int s = 1; s <= game.HandSize(); ++s)
                hidden += game.hand[1][s] != 0 ? 1 : 0;
            QCOMPARE(Ask(*window, Qt::Key_W),
                     QStringLiteral("あなたの番。伏せ%1枚。%2").arg(hidden).arg(wordsOfTheEnd()));
            // The steps since the last declaration began, "あなたの番" last.
            int from = static_cast<int>(told.size()) - 1;
            while (from > 0 && !kReadings.contains(told[from].section(QStringLiteral(": "), 1)))
                --from;
            const QString scene = told.mid(from).join("。");
            QVERIFY2(scene.endsWith(QStringLiteral("あなたの番")), qPrintable(scene));
            QCOMPARE(Ask(*window, Qt::Key_R), scene);
            QCOMPARE(Ask(*window, Qt::Key_R), scene);
            QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window->findChild<Announcer*>());
            QAccessibleInterface* last = status->child(status->childCount() - 1);
            QCOMPARE(last->role(), QAccessible::Notification);
            QCOMPARE(last->text(QAccessible::Name), scene);
        }
        QVERIFY(PlayToTheEnd(*window));
        QCOMPARE(Ask(*window, Qt::Key_W), QStringLiteral("ゲーム終了。伏せ0枚。%1").arg(wordsOfTheEnd()));
        QCOMPARE(Ask(*window, Qt::Key_T), TableWords(State(*window).faceUpPerNumber));
    }

    // While the board still shows a computer player's first declaration, the engine has played on to the
    // human's turn: the answers tell the board's moment, not the engine's.
    void neverAheadOfTheBoard()
    {
        auto window = MakeWindow(41, 60000);
        QVERIFY(StartUntilOpener(*window, false));
        QVERIFY(window.game->playback().IsRunning());
        const int declaring = window.game->board().Declaring();
        QVERIFY(declaring > 1);
        QCOMPARE(Ask(*window, Qt::Key_W).section(u'。', 0, 0), kNames[declaring - 1] + "の番");
        QCOMPARE(Ask(*window, Qt::Key_T), TableWords(window.game->board().table()));
        QCOMPARE(Ask(*window, Qt::Key_R), Text(window.game->playback().LastScene()));
        QVERIFY(Ask(*window, Qt::Key_R)
                    .endsWith(QStringLiteral("%1: ").arg(kNames[declaring - 1]) +
                              Ask(*window, Qt::Key_R).section(QStringLiteral(": "), -1)));
        QVERIFY(!Ask(*window, Qt::Key_R).contains(QStringLiteral("当たり")));
        QVERIFY(!Ask(*window, Qt::Key_R).contains(QStringLiteral("はずれ")));
    }

    // The questions are found in the game menu, under the log, their keys as access keys; a menu command
    // answers like the key.
    void foundInTheGameMenu()
    {
        auto window = MakeWindow(5);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("メニューゲーム"));
        QStringList items;
        for (QAction* action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, QStringList({"開始(&S)", "同じ配りでもう一度(&P)", "番号で配る(&N)…", "経過(&L)",
                                     "推理メモ(&D)", "ヒント(&H)", "場を読み上げる(&T)", "手番と上がりを読み上げる(&W)",
                                     "もう一度読み上げる(&R)", "-", "-", "終了(&X)"}));
        QString answer;
        connect(window.game, &GameDriver::told, this, [&answer](const QString& text, bool asked) {
            if (asked)
                answer = text;
        });
        Choose(*window, "メニュー手番を聞く");
        QCOMPARE(answer, QStringLiteral("ゲームは始まっていません"));
    }

    // In English the answers are English, plural and all.
    void inTheWindowsLanguage()
    {
        InstallLanguage(QStringLiteral("en"));
        auto window = MakeWindow(2026);
        QVERIFY(StartUntilOpener(*window, true));
        QVERIFY(WaitForTurn(*window));
        const QString table = Ask(*window, Qt::Key_T);
        QVERIFY2(QRegularExpression(QStringLiteral("^Table: \\d tiles? of \\d(, \\d tiles? of \\d)*$"))
                     .match(table)
                     .hasMatch(),
                 qPrintable(table));
        QCOMPARE(Ask(*window, Qt::Key_W),
                 QStringLiteral("Your turn. You have 4 hidden tiles. No one has finished yet"));
    }
};

QTEST_MAIN(TestQuestions)
#include "test_questions.moc"
