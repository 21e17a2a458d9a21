// The settings dialog and the rules, operation and version windows, opened from the main window's menus.
#include "tests/support/ModalWatch.h"
#include "tests/support/PlayByClicks.h"
#include "tests/support/SettingsControls.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Layout.h"
#include "ui/common/Pictures.h"
#include "ui/common/Placement.h"
#include "ui/dialogs/GuideWindow.h"
#include "ui/dialogs/HelpPicture.h"
#include "ui/dialogs/OperationWindow.h"
#include "ui/dialogs/RulesWindow.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/VersionWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/side/GameLogModel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace kazura;

namespace {

QAction* MenuItem(const MainWindow& window, const char* name)
{
    // Looks the action up by object name. The name must belong to an action of the window, since
    // callers call through the result unchecked.
    return window.findChild<QAction*>(QString::fromUtf8(name));
}

// Chooses the menu item and runs `inside` on the modal window it opens; closes the window with its close box
// unless `inside` closed it. False when no modal window opened.
template <class Window> bool WithOpened(MainWindow& main, const char* item, const std::function<void(Window&)>& inside)
{
    // The callback returns false for a modal window of another type. For a matching one it runs
    // `inside` and then reports true.
    ModalWatcher watcher([&](QWidget& modal) {
        auto* window = qobject_cast<Window*>(&modal);
        if (!window)
            return false;
        inside(*window);
        // `inside` may already have closed the window, through OK or Escape, so it is closed only
        // if still visible.
        if (window->isVisible())
            window->close();
        return true;
    });
    MenuItem(main, item)->trigger();
    return watcher.seen > 0;
}

// A click as the window system delivers it, so a modal window can block it.
void ClickThroughWindow(QWidget& window, QWidget* control)
{
    // The click is sent to the QWindow at the control's centre, mapped into window coordinates.
    // Sent this way it passes the application's modal blocking, while a click aimed straight at
    // the widget would skip it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control->mapTo(&window, control->rect().center()));
}

// Expected control geometry is written as (left, top, width, height) in twips and turned into a
// pixel rectangle.
constexpr auto Twips = layout::TwipRect;

// One string per paragraph of the box's text. When the text ends in a break, the last entry is an
// empty string.
QStringList Blocks(const QTextEdit& box)
{
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// The captions of the checked buttons, players first, then games, joined by one space, for example
// "４人 10回". If none is checked the result is empty.
QString Checked(const SettingsDialog& dialog)
{
    QStringList on;
    for (QRadioButton* option : SettingsControls(dialog).playerOptions)
        if (option->isChecked())
            on << option->text();
    for (QRadioButton* option : SettingsControls(dialog).gameOptions)
        if (option->isChecked())
            on << option->text();
    return on.join(u' ');
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterFontSubstitutes();
        // The font is set before any window is built, so the sizes the tests compare are taken
        // with it.
        QApplication::setFont(GothicFont(9, false));
    }

    // A tenth of the outer size, rounded to whole twips half to even, then cut to a whole tenth.
    void placementTwips_data()
    {
        QTest::addColumn<QPoint>("mainTopLeft");
        QTest::addColumn<QSizeF>("outerSize");
        QTest::addColumn<QPoint>("expected");
        // 11535 / 10 = 1153.5 is cut to 1153, so 900 + 1153 = 2053. 15360 / 10 = 1536 gives 1200 +
        // 1536 = 2736.
        QTest::newRow("the example") << QPoint(1200, 900) << QSizeF(15360, 11535) << QPoint(2736, 2053);
        // 15369.5 rounds to 15370 and then gives 1537; 11539.5 rounds to 11540 and then 1154.
        QTest::newRow("rounded before the tenth") << QPoint(0, 0) << QSizeF(15369.5, 11539.5) << QPoint(1537, 1154);
        // 15369.4 rounds to 15369, and the tenth 1536.9 is cut to 1536. 11539.49 gives 1153 the
        // same way.
        QTest::newRow("below half stays") << QPoint(0, 0) << QSizeF(15369.4, 11539.49) << QPoint(1536, 1153);
        // 9999 gives 999, so -300 + 999 = 699. 10 gives 1, so -45 + 1 = -44: the offset is added
        // even when the corner is negative.
        QTest::newRow("negative corner") << QPoint(-300, -45) << QSizeF(9999, 10) << QPoint(699, -44);
    }
    void placementTwips()
    {
        QFETCH(QPoint, mainTopLeft);
        QFETCH(QSizeF, outerSize);
        QFETCH(QPoint, expected);
        QCOMPARE(PlacementTwips(mainTopLeft, outerSize), expected);
    }

    // Every window: caption, client size, colour, icon, close box only, modal, placed beside the main window
    // wherever that has been moved.
    void windowsOpenModalAndPlaced_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QColor>("background");
        // Each row gives the action's object name, the caption, the fixed client size in pixels
        // and the background colour.
        QTest::newRow("設定変更") << "メニュー設定"
                                  << "設定変更" << QSize(553, 295) << QColor(192, 255, 192);
        QTest::newRow("ルールの説明") << "メニュールール"
                                      << "ルールの説明" << QSize(706, 507) << QColor(255, 255, 192);
        QTest::newRow("操作の説明") << "メニュー操作"
                                    << "操作の説明" << QSize(459, 414) << QColor(192, 255, 192);
        QTest::newRow("バージョン情報") << "メニューバージョン"
                                        << "バージョン情報" << QSize(346, 142) << QColor(192, 192, 255);
        QTest::newRow("遊び方ガイド") << "メニューガイド"
                                      << "遊び方ガイド" << QSize(889, 420) << QColor(192, 255, 192);
    }
    void windowsOpenModalAndPlaced()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QColor, background);
        auto main = MakeWindow(4);
        // The game is brought to the point where the human may declare. From then on a click on a
        // number button counts, so a blocked click can be told from an allowed one.
        QVERIFY(StartUntilHumanMayDeclare(*main, [&] { StartGame(*main); }));
        const int declared = State(*main).declarationsMade[1];
        // Two different corners show that the placement follows the main window after each move.
        for (const QPoint at : {QPoint(200, 150), QPoint(37, 411)}) {
            main->move(at);
            const QRect frame = main->frameGeometry();
            // The frame is taken as 15 twips a pixel. A tenth is cut to whole twips and turned
            // back to pixels. For a width of 800: 800 * 15 / 10 = 1200, 1200 / 15.0 = 80, so x +
            // 80.
            const QPoint expected(frame.x() + qRound((frame.width() * 15 / 10) / 15.0),
                                  frame.y() + qRound((frame.height() * 15 / 10) / 15.0));
            const bool opened = WithOpened<QDialog>(*main, item.toUtf8().constData(), [&](QDialog& window) {
                QCOMPARE(window.windowTitle(), caption);
                QVERIFY(window.isModal());
                QCOMPARE(QApplication::activeModalWidget(), &window);
                QCOMPARE(window.size(), client);
                // Equal minimum and maximum sizes mean the window cannot be resized.
                QCOMPARE(window.minimumSize(), window.maximumSize());
                QCOMPARE(window.palette().color(QPalette::Window), background);
                QVERIFY(window.autoFillBackground());
                // The icons are compared as rendered 32×32 images.
                QCOMPARE(window.windowIcon().pixmap(32, 32).toImage(), AppIcon().pixmap(32, 32).toImage());
                const Qt::WindowFlags flags = window.windowFlags();
                QVERIFY(flags & Qt::WindowCloseButtonHint);
                QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
                QCOMPARE(window.pos(), expected);
                // The main window takes no clicks meanwhile.
                ClickThroughWindow(*main, BoardOf(*main).controls().numberButtons[0]);
                // An unchanged count proves the main window ignored the click while the modal
                // window was open.
                QCOMPARE(State(*main).declarationsMade[1], declared);
            });
            QVERIFY2(opened, qPrintable(item));
            // Once the window has closed, no modal widget may remain.
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        }
        // With every window closed, the same click now declares once more. This shows the earlier
        // clicks were held back by the modal window and not by the button.
        ClickThroughWindow(*main, BoardOf(*main).controls().numberButtons[0]);
        QCOMPARE(State(*main).declarationsMade[1], declared + 1);
    }

    // The controls of the four windows at their places.
    void controlPlaces()
    {
        auto main = MakeWindow(1);
        const auto check = [](QWidget* control, QRect place) {
            QVERIFY(control);
            QCOMPARE(control->geometry(), place);
        };
        SettingsDialog settings(SettingsOf(*main), *main);
        const SettingsControls controls(settings);
        check(controls.playersFrame, Twips(360, 360, 5775, 1215));
        check(controls.gamesFrame, Twips(360, 1920, 7575, 2175));
        check(controls.okButton, Twips(6600, 720, 1215, 855));
        const int playerLefts[4] = {720, 2040, 3360, 4680};
        const int playerWidths[4] = {1215, 1215, 1095, 1215};
        for (int k = 0; k < 4; ++k)
            check(controls.playerOptions[k], Twips(playerLefts[k], 720, playerWidths[k], 615));
        const int gameLefts[5] = {720, 2160, 3600, 5040, 6480};
        // The first five game buttons sit in the row at top 2400 and the last five at 3120, with
        // columns from k % 5. Only "10回" (k == 9) is 1215 wide. For example k = 7 gives (3600,
        // 3120, 1095, 615).
        for (int k = 0; k < 10; ++k) {
            // Game buttons are placed inside the games frame, so they are shifted by the frame's
            // position before comparing in window coordinates.
            QRect inWindow = controls.gameOptions[k]->geometry().translated(controls.gamesFrame->pos());
            QCOMPARE(inWindow, Twips(gameLefts[k % 5], k < 5 ? 2400 : 3120, k == 9 ? 1215 : 1095, 615));
        }
        // These windows are built but never shown. Their control geometry is already final at
        // construction.
        RulesWindow rules(*main);
        check(rules.titleLabel, Twips(840, 240, 3495, 855));
        check(rules.progressText, Twips(240, 1320, 5295, 1935));
        check(rules.turnsText, Twips(240, 3720, 5055, 2295));
        check(rules.tilesText, Twips(240, 6120, 5055, 855));
        check(rules.gameSetPicture, Twips(5760, 240, 4500, 3000));
        check(rules.setupTablePicture, Twips(5760, 3480, 4455, 3855));
        OperationWindow operation(*main);
        check(operation.picture, Twips(360, 360, 6135, 5535));
        VersionWindow version(*main);
        check(version.logoPicture, Twips(240, 240, 1260, 1680));
        check(version.titleLabel, Twips(2040, 360, 2655, 615));
        check(version.versionLabel, Twips(1800, 1320, 3135, 375));
    }

    // Captions, groups, fonts and the keyboard order of the settings dialog.
    void settingsControls()
    {
        auto main = MakeWindow(1);
        SettingsDialog dialog(SettingsOf(*main), *main);
        const SettingsControls controls(dialog);
        QCOMPARE(controls.playersFrame->title(), QStringLiteral("プレイヤー人数"));
        QCOMPARE(controls.gamesFrame->title(), QStringLiteral("プレイ回数"));
        QCOMPARE(controls.okButton->text(), QStringLiteral("OK"));
        QStringList captions;
        for (QRadioButton* option : controls.playerOptions)
            captions << option->text();
        for (QRadioButton* option : controls.gameOptions)
            captions << option->text();
        QCOMPARE(captions.join(u' '),
                 QStringLiteral("２人 ３人 ４人 ５人 １回 ２回 ３回 ４回 ５回 ６回 ７回 ８回 ９回 10回"));

        // The font of the "10回" button is the reference; the frames and the player buttons must
        // use the same one.
        const QFont option = controls.gameOptions[9]->font();
        QCOMPARE(option.family(), kGothicFace);
        QVERIFY(option.bold());
        QCOMPARE(option.pixelSize(), 24);
        QCOMPARE(controls.playersFrame->font(), option);
        QCOMPARE(controls.playerOptions[0]->font(), option);
        QCOMPARE(controls.okButton->font().pixelSize(), 21);
        QVERIFY(controls.okButton->font().bold());

        // Each caption fits its button beside the round indicator.
        for (QRadioButton* button : controls.playerOptions)
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        for (QRadioButton* button : controls.gameOptions)
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));

        // Within each group exactly one button is on.
        controls.playerOptions[0]->click();
        controls.playerOptions[2]->click();
        controls.gameOptions[4]->click();
        controls.gameOptions[9]->click();
        QCOMPARE(Checked(dialog), QStringLiteral("４人 10回"));

        // Tab: the player buttons, "OK", the game buttons; the frames take no focus.
        QList<QWidget*> expected(controls.playerOptions.begin(), controls.playerOptions.end());
        expected << controls.okButton;
        expected.append(QList<QWidget*>(controls.gameOptions.begin(), controls.gameOptions.end()));
        QList<QWidget*> order;
        // Walks the focus chain from the first player button and keeps only widgets that take Tab.
        // It stops when the chain comes round to the start, or after 40 entries should it never
        // return. 4 + 1 + 10 = 15 widgets are expected.
        QWidget* at = controls.playerOptions[0];
        do {
            if (at->focusPolicy() & Qt::TabFocus)
                order << at;
            at = at->nextInFocusChain();
        } while (at != controls.playerOptions[0] && order.size() < 40);
        QCOMPARE(order, expected);
        QCOMPARE(controls.playersFrame->focusPolicy(), Qt::NoFocus);
        QCOMPARE(controls.gamesFrame->focusPolicy(), Qt::NoFocus);
    }

    // First opening "５人" "１回"; "３人" + "10回" + "OK" stores 3 and 10 and reopens with them;
    // the close box keeps what was stored; a game in progress goes on untouched.
    void settingsStoredByOkOnly()
    {
        auto main = MakeWindow(8);
        QString shown;
        // A fresh window's settings show 5 players and 1 game.
        QVERIFY(WithOpened<SettingsDialog>(*main, "メニュー設定",
                                           [&](SettingsDialog& dialog) { shown = Checked(dialog); }));
        QCOMPARE(shown, QStringLiteral("５人 １回"));
        QCOMPARE(SettingsOf(*main).playerCount, 5);
        QCOMPARE(SettingsOf(*main).gamesPerSeries, 1);

        StartGame(*main);
        // The settings are opened only once playback has stopped, so the declaration count is
        // steady.
        QTRY_VERIFY(!GameOf(*main).playback().IsRunning());
        // The counts at two indices are summed; changing settings must leave them as they are.
        const int declarations = State(*main).declarationsMade[2] + State(*main).declarationsMade[1];
        QVERIFY(WithOpened<SettingsDialog>(*main, "メニュー設定", [&](SettingsDialog& dialog) {
            // The dialog is the active modal window here, so direct clicks reach it. Index 1 is
            // "３人" and index 9 is "10回". OK must close the dialog.
            QTest::mouseClick(SettingsControls(dialog).playerOptions[1], Qt::LeftButton);
            QTest::mouseClick(SettingsControls(dialog).gameOptions[9], Qt::LeftButton);
            QTest::mouseClick(SettingsControls(dialog).okButton, Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }));
        QCOMPARE(SettingsOf(*main).playerCount, 3);
        QCOMPARE(SettingsOf(*main).gamesPerSeries, 10);
        // The settings now hold 3 and 10, but the game in progress still has its 5 players.
        QCOMPARE(State(*main).playerCount, 5);
        QCOMPARE(State(*main).declarationsMade[2] + State(*main).declarationsMade[1], declarations);

        QVERIFY(WithOpened<SettingsDialog>(*main, "メニュー設定", [&](SettingsDialog& dialog) {
            shown = Checked(dialog);
            // "２人" and "４回" are chosen and then dropped by the close box, so the stored values
            // stay 3 and 10.
            SettingsControls(dialog).playerOptions[0]->click();
            SettingsControls(dialog).gameOptions[3]->click();
            dialog.close(); // the close box
        }));
        QCOMPARE(shown, QStringLiteral("３人 10回"));
        QCOMPARE(SettingsOf(*main).playerCount, 3);
        QCOMPARE(SettingsOf(*main).gamesPerSeries, 10);

        QVERIFY(WithOpened<SettingsDialog>(*main, "メニュー設定",
                                           [&](SettingsDialog& dialog) { shown = Checked(dialog); }));
        QCOMPARE(shown, QStringLiteral("３人 10回"));
        // Only a newly started game takes the stored player count.
        StartGame(*main);
        QCOMPARE(State(*main).playerCount, 3);
        // The new series starts at its first game.
        const auto* log = main->findChild<GameLogModel*>();
        // Searches upward from the last log row for a bold heading row. It stops at row 0 if none
        // is bold.
        int heading = log->rowCount() - 1;
        while (heading > 0 && !log->data(log->index(heading), Qt::FontRole).value<QFont>().bold())
            --heading;
        // The part of the heading before the first ideographic space must name the first game out
        // of 10.
        QCOMPARE(log->data(log->index(heading), Qt::DisplayRole).toString().section(u'　', 0, 0),
                 QStringLiteral("第1局（10局中）"));
    }

    // Each value of both groups reaches the settings as chosen.
    void settingsEveryValue_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("games");
        for (int players = 2; players <= 5; ++players)
            QTest::addRow("%d players", players) << players << 11 - players;
        QTest::newRow("1 game") << 4 << 1;
        QTest::newRow("6 games") << 2 << 6;
    }
    void settingsEveryValue()
    {
        QFETCH(int, players);
        QFETCH(int, games);
        auto main = MakeWindow(1);
        {
            SettingsDialog dialog(SettingsOf(*main), *main);
            // A player count maps to button index count − 2, and a game count to index count − 1.
            SettingsControls(dialog).playerOptions[players - 2]->click();
            SettingsControls(dialog).gameOptions[games - 1]->click();
            SettingsControls(dialog).okButton->click();
        }
        QCOMPARE(SettingsOf(*main).playerCount, players);
        QCOMPARE(SettingsOf(*main).gamesPerSeries, games);
        // A new dialog must show the stored values checked.
        SettingsDialog reopened(SettingsOf(*main), *main);
        QVERIFY(SettingsControls(reopened).playerOptions[players - 2]->isChecked());
        QVERIFY(SettingsControls(reopened).gameOptions[games - 1]->isChecked());
    }

    // The setup table's picture is described in one sentence, word for word, in each language.
    void setupTableDescribed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("description");
        QTest::newRow("ja") << "ja"
                            << "1人の手札枚数、場のタイル枚数、伏せタイル枚数の順に、"
                               "2人：7、7、7。3人：7、0、7。4人：5、4、4。5人：4、4、4。";
        QTest::newRow("en") << "en"
                            << "Tiles per hand, tiles face up on the table and tiles face down: 2 players: 7, 7, 7. "
                               "3 players: 7, 0, 7. 4 players: 5, 4, 4. 5 players: 4, 4, 4.";
    }
    void setupTableDescribed()
    {
        QFETCH(QString, language);
        QFETCH(QString, description);
        InstallLanguage(language);
        // The guard reinstalls Japanese even when a QCOMPARE below returns early, so later tests
        // keep their Japanese texts.
        const auto restore = qScopeGuard([] { InstallLanguage(QStringLiteral("ja")); });
        // The window is built after the language is installed, so its texts come from that
        // language.
        auto main = MakeWindow(1);
        RulesWindow rules(*main);
        QCOMPARE(rules.setupTablePicture->accessibleDescription(), description);
    }

    // The rules texts line by line, each line ended by its break, the last one too; every line in view.
    void rulesTexts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("progress text") << 1
                                       << QStringList{"自分のタイルの数字を推理して", "宣言し、当たれば捨てることが",
                                                      "できる。一番早く自分のタイルを", "すべて捨てた人の勝ち。"};
        QTest::newRow("turns text") << 2
                                    << QStringList{"２，３人の場合：タイルを捨てる", "ことができたら、続けて自分の",
                                                   "番を行うことができる。",         "４，５人の場合：タイルを捨てら",
                                                   "れても捨てられなくても、次の",   "人の番になる。"};
        QTest::newRow("tiles text") << 3
                                    << QStringList{"タイルは、１が１枚、２が２枚、…", "７が７枚と数字＝枚数である。"};
    }
    void rulesTexts()
    {
        QFETCH(int, which);
        QFETCH(QStringList, lines);
        auto main = MakeWindow(1);
        RulesWindow rules(*main);
        rules.show();
        QTextEdit* box = which == 1 ? rules.progressText : which == 2 ? rules.turnsText : rules.tilesText;
        QStringList blocks = Blocks(*box);
        // Block 0 of the progress text is the credit sentence. It must hold text and is removed
        // before comparing.
        if (which == 1) {
            // Our own credit sentence comes first.
            QVERIFY(!blocks.isEmpty() && !blocks.first().isEmpty());
            blocks.removeFirst();
        }
        // Each line, the last one too, ends with a break, and this leaves one empty block after
        // it.
        QCOMPARE(blocks, lines + QStringList{QString()});
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(box->font().family(), kGothicFace);
        QCOMPARE(box->font().pixelSize(), 24);
        QVERIFY(box->font().bold());

        // A zero scroll range in both directions means the whole text fits the box.
        QCOMPARE(box->verticalScrollBar()->maximum(), 0);
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        // No line is cut off at the right or the bottom of the box.
        const QRect view = box->viewport()->rect();
        int n = 1;
        // block.next().isValid() stops the loop before the final empty block. n is the 1-based
        // line number used in the message.
        for (QTextBlock block = box->document()->begin(); block.next().isValid(); block = block.next(), ++n) {
            QTextCursor end(block);
            end.movePosition(QTextCursor::EndOfBlock);
            // The caret at the end of each line is placed in viewport coordinates. Its bottom and
            // left edge must lie inside the view, or the line's end is hidden.
            const QRect caret = box->cursorRect(end);
            QVERIFY2(caret.bottom() <= view.bottom() && caret.left() <= view.right(),
                     qPrintable(QStringLiteral("line %1 \"%2\" ends at %3,%4 in %5x%6")
                                    .arg(n)
                                    .arg(block.text())
                                    .arg(caret.left())
                                    .arg(caret.bottom())
                                    .arg(view.width())
                                    .arg(view.height())));
        }
    }

    // The titles in the script face on yellow, and the version text with its two blanks.
    void titlesAndVersion()
    {
        auto main = MakeWindow(1);
        RulesWindow rules(*main);
        VersionWindow version(*main);
        for (QLabel* title : {rules.titleLabel, version.titleLabel}) {
            QCOMPARE(title->text(), QStringLiteral("KAZURA"));
            QCOMPARE(title->font().family(), kScriptFace);
            QVERIFY(title->font().bold() && title->font().italic());
            QCOMPARE(title->palette().color(QPalette::Window), QColor(255, 255, 0));
            QCOMPARE(title->alignment(), Qt::AlignCenter);
        }
        QCOMPARE(rules.titleLabel->font().pixelSize(), 48);
        QCOMPARE(version.titleLabel->font().pixelSize(), 32);
        QCOMPARE(version.versionLabel->text(), QStringLiteral("Ver2  2009年3月14日作成"));
        QCOMPARE(version.versionLabel->font().pixelSize(), 16);
        QCOMPARE(version.versionLabel->palette().color(QPalette::Window), QColor(192, 192, 255));
        // The version line's width in its font must not exceed the label, or its end would be cut
        // off.
        QVERIFY(version.versionLabel->fontMetrics().horizontalAdvance(version.versionLabel->text()) <=
                version.versionLabel->width());
    }

    // Each help picture is embedded at its size, with its double-density twin.
    void pictureSizes()
    {
        auto main = MakeWindow(1);
        RulesWindow rules(*main);
        OperationWindow operation(*main);
        VersionWindow version(*main);
        const std::pair<HelpPicture*, QSize> pictures[] = {{rules.gameSetPicture, {300, 200}},
                                                           {rules.setupTablePicture, {401, 303}},
                                                           {operation.picture, {320, 240}},
                                                           {version.logoPicture, {60, 80}}};
        for (const auto& [control, size] : pictures) {
            // For(1.0) is the single-density image; For(2.0) must be exactly twice as wide and
            // twice as high.
            QCOMPARE(control->picture().For(1.0).size(), size);
            QCOMPARE(control->picture().For(2.0).size(), size * 2);
        }
    }

    // A picture shown larger than its 1x size is drawn from the @2x file, so its text stays sharp.
    void enlargedPictureStaysSharp()
    {
        auto main = MakeWindow(1);
        OperationWindow operation(*main);
        const QSize place = operation.picture->size();
        // Both images are turned into RGB32 so their pixels compare channel by channel.
        const QImage drawn = operation.picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Scales a picture file to the placed size and adds up the absolute differences of the
        // red, green and blue channels over every pixel. A smaller sum means a closer match to
        // what was drawn.
        const auto difference = [&](const QString& file) {
            const QImage other = QImage(file)
                                     .scaled(place, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32);
            double sum = 0;
            for (int y = 0; y < place.height(); ++y)
                for (int x = 0; x < place.width(); ++x) {
                    const QRgb a = drawn.pixel(x, y), b = other.pixel(x, y);
                    sum +=
                        std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                }
            return sum;
        };
        // The drawn picture must lie closer to the @2x file than to the 1x file.
        QVERIFY(difference(":/help/operation@2x.png") < difference(":/help/operation.png"));
    }

    // A screen reader can name the number buttons, the menu items and the help pictures.
    void accessibleNames()
    {
        auto main = MakeWindow(1);
        for (int i = 0; i < 7; ++i) {
            QAccessibleInterface* button =
                QAccessible::queryAccessibleInterface(BoardOf(*main).controls().numberButtons[i]);
            QVERIFY(button);
            // Button i is named with the digit i + 1, so "1" to "7".
            QCOMPARE(button->text(QAccessible::Name), QString::number(i + 1));
        }
        for (QAction* menu : main->menuBar()->actions()) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu->menu());
            QVERIFY(list);
            const QList<QAction*> items = menu->menu()->actions();
            // Separators are counted among the children, so child i matches action i.
            QCOMPARE(list->childCount(), items.size());
            for (int i = 0; i < items.size(); ++i) {
                if (items[i]->isSeparator())
                    continue;
                QString caption = items[i]->text();
                // The '&' that marks the mnemonic is not part of the spoken name; it is removed
                // from a copy of the caption before comparing.
                QCOMPARE(list->child(i)->text(QAccessible::Name), caption.remove(u'&'));
            }
        }
        RulesWindow rules(*main);
        OperationWindow operation(*main);
        VersionWindow version(*main);
        // Each pointer is cast to QWidget* so that the braced list has a single element type.
        for (QWidget* picture :
             {static_cast<QWidget*>(rules.gameSetPicture), static_cast<QWidget*>(rules.setupTablePicture),
              static_cast<QWidget*>(operation.picture), static_cast<QWidget*>(version.logoPicture)})
            QVERIFY(!picture->accessibleName().isEmpty());
    }

    // The guide opens with the keyboard in its page, which a screen reader reads as text, line by line as the
    // arrow keys move an unseen caret: how points are scored, the notes and the hint's rule; the picture of the
    // board is named; Escape closes it.
    void guideReadsAndCloses()
    {
        auto main = MakeWindow(1);
        const bool opened = WithOpened<GuideWindow>(*main, "メニューガイド", [&](GuideWindow& guide) {
            // Focus lands after the window is shown, so the check is retried until the page has
            // it.
            QTRY_COMPARE(QApplication::focusWidget(), guide.text);
            QAccessibleInterface* page = QAccessible::queryAccessibleInterface(guide.text);
            QVERIFY(page && page->textInterface());
            const QString read = page->textInterface()->text(0, page->textInterface()->characterCount());
            for (const char* part : {"最後の人は 0 点", "全員が上がるまで", "Ctrl+D", "いちばん多い数", "次のゲーム"})
                QVERIFY2(read.contains(QString::fromUtf8(part)), part);
            QVERIFY(!guide.picture->accessibleName().isEmpty());
            // Every line is in view: one page, nothing to scroll.
            QCOMPARE(guide.text->verticalScrollBar()->maximum(), 0);
            QCOMPARE(page->textInterface()->cursorPosition(), 0);
            int start = -1, end = -1;
            // The first line is read by its line boundary; `end` is the offset where it stops.
            const QString firstLine = page->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
            QTest::keyClick(guide.text, Qt::Key_Down);
            // Down must put the caret at the end offset of the first line, which is the start of
            // the second.
            QCOMPARE(page->textInterface()->cursorPosition(), end);
            const QString nextLine = page->textInterface()->textAtOffset(page->textInterface()->cursorPosition(),
                                                                         QAccessible::LineBoundary, &start, &end);
            // The second line must hold text and differ from the first, so Down moved by exactly
            // one line.
            QVERIFY2(!nextLine.trimmed().isEmpty() && nextLine != firstLine, qPrintable(firstLine + u'|' + nextLine));
            QTest::keyClick(guide.text, Qt::Key_Escape);
            QVERIFY(!guide.isVisible());
        });
        QVERIFY(opened);
    }

    // Each help window opens with the keyboard on something to read, never on nothing (a screen reader would
    // fall back to the main window's button); the rules texts move a caret line by line; every picture has a
    // list of lines that reads it, taking no room: the setup table row by row from the deal's tables, the
    // operation picture's callouts one by one, the version window its version line first.
    void helpWindowsReadLineByLine()
    {
        auto main = MakeWindow(1);
        RulesWindow rules(*main);
        rules.show();
        // Focus is checked only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&rules));
        QCOMPARE(rules.focusWidget(), rules.progressText);
        QTest::keyClick(rules.progressText, Qt::Key_Down);
        // Block 1 is the first line of the rules, since block 0 is the credit sentence.
        QCOMPARE(rules.progressText->textCursor().blockNumber(), 1);
        QCOMPARE(rules.progressText->textCursor().block().text(), QStringLiteral("自分のタイルの数字を推理して"));
        // A picture with no reading list gives an empty list.
        const auto lines = [](HelpPicture* picture) {
            QListWidget* reading = picture->reading();
            QStringList all;
            for (int i = 0; reading && i < reading->count(); ++i)
                all << reading->item(i)->text();
            return all;
        };
        QCOMPARE(lines(rules.setupTablePicture),
                 QStringList({"2人: 手札7枚、場7枚、伏せ7枚", "3人: 手札7枚、場0枚、伏せ7枚",
                              "4人: 手札5枚、場4枚、伏せ4枚", "5人: 手札4枚、場4枚、伏せ4枚"}));
        QCOMPARE(lines(rules.gameSetPicture).size(), 1);
        for (HelpPicture* picture : {rules.gameSetPicture, rules.setupTablePicture}) {
            QCOMPARE(picture->reading()->accessibleName(), picture->accessibleName());
            // The reading list is focusable but has an empty size, so it takes no room in the
            // window.
            QVERIFY(picture->reading()->size().isEmpty());
            QCOMPARE(picture->reading()->focusPolicy(), Qt::StrongFocus);
        }
        // Tab goes on from the texts to the pictures' readings.
        for (int k = 0; k < 4; ++k)
            QTest::keyClick(rules.focusWidget(), Qt::Key_Tab);
        QCOMPARE(rules.focusWidget(), rules.setupTablePicture->reading());
        QTest::keyClick(rules.setupTablePicture->reading(), Qt::Key_Down);
        // One Down press must leave row 1 current in the setup table's reading.
        QCOMPARE(rules.setupTablePicture->reading()->currentRow(), 1);

        OperationWindow operation(*main);
        operation.show();
        QVERIFY(QTest::qWaitForWindowActive(&operation));
        QCOMPARE(operation.focusWidget(), operation.picture->reading());
        const QStringList callouts = lines(operation.picture);
        QCOMPARE(callouts.size(), 4);
        QCOMPARE(callouts.first(), QStringLiteral("上の段は相手のタイル、中央の緑は場のタイル。"));
        // Joined with no separator, the callouts must equal the picture's description, so the list
        // and the description read the same text.
        QCOMPARE(callouts.join(QString()), operation.picture->accessibleDescription());

        VersionWindow version(*main);
        version.show();
        QVERIFY(QTest::qWaitForWindowActive(&version));
        QCOMPARE(version.focusWidget(), version.logoPicture->reading());
        QCOMPARE(lines(version.logoPicture), QStringList({"KAZURA Ver2 2009年3月14日作成"}));
        QCOMPARE(version.logoPicture->reading()->accessibleName(), QStringLiteral("バージョン情報"));
    }

    // The generator draws the operation picture from a live main window: both sizes, callouts on white,
    // blue arrows, and the resource file lists the picture once.
    void operationPictureGenerator()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        // The resource file is given only the 1x entry beforehand. The tool must add the @2x entry
        // once and must not repeat the 1x one.
        QFile qrc(out.filePath("assets.qrc"));
        QVERIFY(qrc.open(QIODevice::WriteOnly | QIODevice::Text));
        qrc.write("<RCC>\n<qresource prefix=\"/\">\n    <file>help/operation.png</file>\n</qresource>\n</RCC>\n");
        qrc.close();

        QProcess tool;
        tool.start(QStringLiteral(KAZURA_HELPSHOT_PATH), {out.path()});
        QVERIFY(tool.waitForFinished(30000));
        // A failed run is reported with the tool's standard error.
        QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

        for (int scale : {1, 2}) {
            const QImage picture(out.filePath(scale == 1 ? "help/operation.png" : "help/operation@2x.png"));
            QCOMPARE(picture.size(), QSize(320, 240) * scale);
            int blue = 0, white = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    // A pixel counts as blue when blue is above 200 and red and green are both
                    // below 60. White counts only on an exact match.
                    blue += qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
                    white += pixel == qRgb(255, 255, 255);
                }
            // The threshold grows with the area: 150 pixels at 1x and 600 at 2x.
            QVERIFY2(blue > 150 * scale * scale, qPrintable(QString::number(blue)));
            // More than a tenth of the pixels must be pure white, which is 7680 of 320 × 240 at
            // 1x.
            QVERIFY(white > picture.width() * picture.height() / 10);
        }
        // The same file is opened again to read what the tool wrote into it.
        QVERIFY(qrc.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString listed = QString::fromUtf8(qrc.readAll());
        QCOMPARE(listed.count(QStringLiteral("<file>help/operation.png</file>")), 1);
        QCOMPARE(listed.count(QStringLiteral("<file>help/operation@2x.png</file>")), 1);
    }

    // Pictures of the four windows, for people to look at, saved as the windows draw themselves.
    void picturesOfTheWindows()
    {
        auto main = MakeWindow(1);
        SettingsDialog settings(SettingsOf(*main), *main);
        RulesWindow rules(*main);
        OperationWindow operation(*main);
        VersionWindow version(*main);
        const std::pair<QWidget*, const char*> windows[] = {{&settings, "window-settings.png"},
                                                            {&rules, "window-rules.png"},
                                                            {&operation, "window-operation.png"},
                                                            {&version, "window-version.png"}};
        // Each window is shown so that grab() draws it as it appears, then hidden again before the
        // next one.
        for (const auto& [window, file] : windows) {
            window->show();
            const QImage shown = window->grab().toImage();
            QVERIFY(shown.save(QString::fromLatin1(file)));
            window->hide();
            // The file holds the window as drawn: its size, its background and more than one colour.
            const QImage saved = QImage(QString::fromLatin1(file)).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(saved, shown.convertToFormat(QImage::Format_RGB32));
            // The grab is taken at the device pixel ratio, so dividing by it must give the
            // window's size.
            QCOMPARE(saved.size() / shown.devicePixelRatio(), window->size());
            const QColor background = window->palette().color(QPalette::Window);
            bool hasBackground = false;
            bool hasOther = false;
            for (int y = 0; y < saved.height(); ++y) {
                for (int x = 0; x < saved.width(); ++x) {
                    const bool same = saved.pixelColor(x, y) == background;
                    hasBackground = hasBackground || same;
                    hasOther = hasOther || !same;
                }
            }
            // A window that is all background, or has no background at all, would fail here.
            QVERIFY2(hasBackground && hasOther, file);
        }
    }
};

// A full application object is created, since these tests build and show widgets.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
