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

// The players' names as heard.
const QString kNames[5] = {"あなた", "Ａ", "Ｂ", "Ｃ", "Ｄ"};

// The table as T should tell it, from the counts the board was handed.
QString TableWords(const NumberTable& faceUp)
{
    QStringList each;
    for (int n = 1; n <= 7; ++n) {
        if (faceUp[n] > 0)
            each << QStringLiteral("%1が%2枚").arg(n).arg(faceUp[n]);
    }
    return "場に　" + (each.isEmpty() ? QStringLiteral("なし") : each.join("　"));
}

// Presses a key in the main window, or in a window beside it (where the keyboard may be on a table or a list),
// and returns what was told for it; an answer ends with a space, which is left out here.
QString Ask(MainWindow& window, Qt::Key key, QWidget* keysIn = nullptr)
{
    QWidget* target = keysIn ? keysIn : &window;
    target->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(target->window()))
        return QStringLiteral("the window is not active");
    QString answer;
    auto connection = QObject::connect(&GameOf(window), &GameDriver::told, [&answer](const QString& text, bool asked) {
        if (asked)
            answer = text;
    });
    QTest::keyClick(target, key);
    QObject::disconnect(connection);
    return answer.endsWith(u' ') ? answer.chopped(1) : QStringLiteral("(no space at the end) ") + answer;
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
        QCOMPARE(Ask(*window, Qt::Key_T), QStringLiteral("場に　なし"));
        QCOMPARE(Ask(*window, Qt::Key_W), QStringLiteral("ゲームは始まっていません"));
        QCOMPARE(Ask(*window, Qt::Key_R), QStringLiteral("まだ何も起きていません"));
    }

    // On his turn mid-game: T counts the table, W says it is his turn, how many tiles he still has to find and
    // who has finished in which place, R tells everything since his last declaration; each answer is a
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
            return finished.isEmpty() ? QStringLiteral("上がりはまだなし") : "上がり　" + finished.join("　");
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
                     QStringLiteral("あなたの番　伏せ%1枚　%2").arg(hidden).arg(wordsOfTheEnd()));
            // Everything since his declaration, "あなたの番" last.
            const QString scene = told.join("　");
            QVERIFY2(scene.startsWith(QStringLiteral("あなたは")), qPrintable(scene));
            QVERIFY2(scene.endsWith(QStringLiteral("あなたの番")), qPrintable(scene));
            QCOMPARE(Ask(*window, Qt::Key_R), scene);
            QCOMPARE(Ask(*window, Qt::Key_R), scene);
            QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window->findChild<Announcer*>());
            QAccessibleInterface* last = status->child(status->childCount() - 1);
            QCOMPARE(last->role(), QAccessible::Notification);
            QCOMPARE(last->text(QAccessible::Name), scene + u' ');
        }
        QVERIFY(PlayToTheEnd(*window));
        QCOMPARE(Ask(*window, Qt::Key_W), QStringLiteral("ゲーム終了　伏せ0枚　%1").arg(wordsOfTheEnd()));
        QCOMPARE(Ask(*window, Qt::Key_T), TableWords(State(*window).faceUpPerNumber));
        // A new deal is all a repeat tells of it: nothing of the game before.
        StartGame(*window);
        const QString repeated = Ask(*window, Qt::Key_R);
        QVERIFY2(repeated.startsWith(QStringLiteral("%1人で開始").arg(players)), qPrintable(repeated));
        QVERIFY2(!repeated.contains(QStringLiteral("終了")), qPrintable(repeated));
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
        QCOMPARE(Ask(*window, Qt::Key_W).section(u'　', 0, 0), kNames[declaring - 1] + "の番");
        QCOMPARE(Ask(*window, Qt::Key_T), TableWords(window.game->board().table()));
        const QString repeated = Ask(*window, Qt::Key_R);
        QCOMPARE(repeated, Text(window.game->playback().LastScene()));
        QVERIFY2(repeated.endsWith(
                     QStringLiteral("%1は%2").arg(kNames[declaring - 1]).arg(window.game->board().Declared(declaring))),
                 qPrintable(repeated));
        QVERIFY(!repeated.contains(QStringLiteral("当たり")));
        QVERIFY(!repeated.contains(QStringLiteral("はずれ")));
    }

    // While his own declaration shows, W says so: it is nobody's turn to declare, and certainly not his.
    void whileHisOwnDeclarationShows()
    {
        auto window = MakeWindow(7, 60000);
        QVERIFY(StartUntilOpener(*window, true));
        QVERIFY(WaitForTurn(*window));
        QCOMPARE(Ask(*window, Qt::Key_W).section(u'　', 0, 0), QStringLiteral("あなたの番"));
        Click(*window, 4);
        QVERIFY(window.game->playback().IsRunning());
        QCOMPARE(window.game->board().Declaring(), kHuman);
        QCOMPARE(Ask(*window, Qt::Key_W).section(u'　', 0, 0), QStringLiteral("あなたの宣言を表示中"));
        QVERIFY(Ask(*window, Qt::Key_R).startsWith(QStringLiteral("あなたは4")));
    }

    // T, W, R and H work wherever the keyboard is in the windows beside the board: the notes' table and the game
    // log's list, which would otherwise search their rows with a letter or a digit; a number key declares there.
    void keysInTheWindowsBesideTheBoard_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("notes") << "NotesTable";
        QTest::newRow("game log") << "GameLogList";
    }
    void keysInTheWindowsBesideTheBoard()
    {
        QFETCH(QString, window);
        auto main = MakeWindow(2026);
        QVERIFY(StartUntilHumanMayDeclare(*main, [&] { StartGame(*main); }));
        Choose(*main, "メニュー推理メモ");
        Choose(*main, "メニュー経過");
        auto* keysIn = main->findChild<QWidget*>(window);
        QVERIFY(keysIn && keysIn->isVisible());
        keysIn->setFocus();
        QCOMPARE(Ask(*main, Qt::Key_T, keysIn), TableWords(main.game->board().table()));
        QVERIFY(Ask(*main, Qt::Key_W, keysIn).startsWith(QStringLiteral("あなたの番　")));
        QVERIFY(Ask(*main, Qt::Key_R, keysIn).endsWith(QStringLiteral("あなたの番")));
        QStringList hints;
        connect(main.game, &GameDriver::told, this, [&hints](const QString& text, bool asked) {
            if (!asked)
                hints << text;
        });
        QTest::keyClick(keysIn, Qt::Key_H);
        QCOMPARE(hints.size(), 1);
        QVERIFY2(hints.first().startsWith(QStringLiteral("ヒントは")), qPrintable(hints.first()));
        const int made = State(*main).declarationsMade[kHuman];
        QTest::keyClick(keysIn, Qt::Key_5);
        QCOMPARE(State(*main).declarationsMade[kHuman], made + 1);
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
        QCOMPARE(answer, QStringLiteral("ゲームは始まっていません "));
    }

    // In English the answers are English, plural and all.
    void inTheWindowsLanguage()
    {
        InstallLanguage(QStringLiteral("en"));
        auto window = MakeWindow(2026);
        QVERIFY(StartUntilOpener(*window, true));
        QVERIFY(WaitForTurn(*window));
        const QString table = Ask(*window, Qt::Key_T);
        QVERIFY2(QRegularExpression(QStringLiteral("^Table, \\d tiles? of \\d(, \\d tiles? of \\d)*$"))
                     .match(table)
                     .hasMatch(),
                 qPrintable(table));
        QCOMPARE(Ask(*window, Qt::Key_W),
                 QStringLiteral("Your turn. You have 4 hidden tiles. No one has finished yet"));
        const QString repeated = Ask(*window, Qt::Key_R);
        QVERIFY2(repeated.startsWith(QStringLiteral("New game, 5 players. Table, ")) &&
                     repeated.endsWith(QStringLiteral(". Your turn")),
                 qPrintable(repeated));
    }
};

QTEST_MAIN(TestQuestions)
#include "test_questions.moc"
