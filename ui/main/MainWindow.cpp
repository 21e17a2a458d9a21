// The main window's set-up, menus and handlers.
#include "ui/main/MainWindow.h"

#include "play/Paces.h"
#include "play/Questions.h"
#include "records/RecordLocation.h"
#include "ui/board/BoardView.h"
#include "ui/common/Pictures.h"
#include "ui/common/Placement.h"
#include "ui/game/GameDriver.h"
#include "ui/game/QtWords.h"
#include "ui/main/KeyboardPlay.h"
#include "ui/results/RecordWindow.h"
#include "ui/results/SeriesResultsWindow.h"
#include "ui/side/GameLogModel.h"
#include "ui/side/GameLogWindow.h"
#include "ui/side/NotesModel.h"
#include "ui/side/NotesWindow.h"
#include "ui/speech/Announcer.h"
#include "ui/speech/SpeechPace.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kazura {

MainWindow::MainWindow(std::unique_ptr<GameDriver> game, const QString& recordFolder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      game_(game ? game.release() : new GameDriver()),
      records_(recordFolder.isEmpty() ? DefaultRecordLocation(QStringLiteral(KAZURA_APP_ID))
                                      : RecordLocation{recordFolder, {}})
{
    game_->setParent(this);
    setWindowTitle(QStringLiteral("KAZURA"));
    setWindowIcon(AppIcon());
    board_ = new BoardView(*game_, this);
    setCentralWidget(board_);
    connect(board_, &BoardView::numberClicked, this, &MainWindow::Declare);
    connect(game_, &GameDriver::gameEnded, this, &MainWindow::EndGameShown);
    connect(game_, &GameDriver::gameEndTold, this, &MainWindow::EndGameTold);
    log_ = new GameLogModel(
        game_->words(),
        [this] {
            const int games = game_->session().settings().gamesPerSeries;
            return std::pair{series_.GameInSeries(game_->session().game().playerCount, games), games};
        },
        this);
    notes_ = new NotesModel(*game_, this);
    announcer_ = new Announcer(board_);
    // Each step, as the playback reaches it, goes to every view from here, and to none through another: the board
    // shows it, the buttons' state follows, the log writes it, the notes count it; its words are told.
    connect(game_, &GameDriver::stepShown, board_, &BoardView::Show);
    connect(game_, &GameDriver::stepShown, log_, &GameLogModel::Add);
    connect(game_, &GameDriver::stepShown, notes_, &NotesModel::Show);
    connect(game_, &GameDriver::caughtUp, board_, &BoardView::CatchUp);
    connect(game_, &GameDriver::told, announcer_, &Announcer::Tell);
    CreateMenus();
    InstallKeys(*this);
    // Before a deal the number buttons take nothing: the keyboard starts on the title, which a screen reader says
    // as it is, not on a button it calls unavailable; Tab reaches the buttons.
    board_->controls().titleLabel->setFocus(Qt::OtherFocusReason);
    records_.LoadRecords();
    // Told once the window is up.
    QTimer::singleShot(0, this, [this] { messages_.ShowProblems(records_); });
    // The layout is fixed: the window keeps the size of its board.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateMenus()
{
    QMenuBar* bar = menuBar();
    const auto addItem = [this](QMenu* menu, const QString& name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* gameMenu = bar->addMenu(tr("ゲーム(&G)"));
    gameMenu->setObjectName(QStringLiteral("メニューゲーム"));
    gameMenu->setSeparatorsCollapsible(false);
    addItem(gameMenu, QStringLiteral("メニュー開始"), tr("開始(&S)"), &MainWindow::StartGame);
    addItem(gameMenu, QStringLiteral("メニュー経過"), tr("経過(&L)"), &MainWindow::ShowGameLog);
    addItem(gameMenu, QStringLiteral("メニュー推理メモ"), tr("推理メモ(&D)"), [this] { ShowNotes(); });
    addItem(gameMenu, QStringLiteral("メニューヒント"), tr("ヒント(&H)"), &MainWindow::GiveHint);
    QAction* belowLog = gameMenu->addSeparator();
    belowLog->setObjectName(QStringLiteral("separatorBelowLog"));
    gameMenu->addSeparator()->setObjectName(QStringLiteral("separatorAboveQuit"));
    addItem(gameMenu, QStringLiteral("メニュー終了"), tr("終了(&X)"), &MainWindow::QuitGame);
    AddQuestions(*gameMenu, belowLog);

    QMenu* options = bar->addMenu(tr("オプション(&O)"));
    options->setObjectName(QStringLiteral("メニューオプション"));
    options->setSeparatorsCollapsible(false);
    addItem(options, QStringLiteral("メニュー設定"), tr("設定変更(&N)"), &MainWindow::ShowSettingsDialog);
    options->addSeparator()->setObjectName(QStringLiteral("separatorBelowSettings"));
    AddPaceMenu(*options);
    QAction* cue = addItem(options, QStringLiteral("メニュー手番"), tr("手番を表示(&T)"), [] {});
    cue->setCheckable(true);
    connect(cue, &QAction::toggled, board_, &BoardView::setTurnCueShown);
    options->addSeparator()->setObjectName(QStringLiteral("separatorBelowTurnCue"));
    addItem(options, QStringLiteral("メニュー成績表示"), tr("成績表示(&M)"), &MainWindow::ShowRecordWindow);
    options->addSeparator()->setObjectName(QStringLiteral("separatorBelowRecord"));
    options->addSeparator()->setObjectName(QStringLiteral("separatorAboveClearRecord"));
    addItem(options, QStringLiteral("メニュー成績リセット"), tr("成績リセット(&C)"), &MainWindow::ResetRecordsNow);

    QMenu* help = bar->addMenu(tr("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("メニューヘルプ"));
    help->setSeparatorsCollapsible(false);
    addItem(help, QStringLiteral("メニューガイド"), tr("遊び方ガイド(&G)"), &MainWindow::ShowGuide);
    addItem(help, QStringLiteral("メニュールール"), tr("ルールの説明(&R)"), &MainWindow::ShowRulesWindow);
    addItem(help, QStringLiteral("メニュー操作"), tr("操作の説明(&T)"), &MainWindow::ShowOperationWindow);
    addItem(help, QStringLiteral("メニューバージョン"), tr("バージョン情報(&A)"), &MainWindow::ShowVersionWindow);
}

void MainWindow::AddQuestions(QMenu& menu, QAction* before)
{
    // The key is the item's access key too, so the menu teaches it; like the other keys of the window it is not
    // written beside the item. Each answer is told like a step, from what the board shows.
    const auto add = [&](const char* name, const QString& caption,
                         std::string (*answer)(const Playback&, const Words&)) {
        auto* action = new QAction(caption, &menu);
        menu.insertAction(before, action);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, [this, answer] { Ask(answer); });
    };
    add("メニュー場を聞く", tr("場を聞く(&T)"), &TableAnswer);
    add("メニュー手番を聞く", tr("手番と上がりを聞く(&W)"), &TurnAnswer);
    add("メニューもう一度", tr("もう一度聞く(&R)"), &RepeatAnswer);
}

void MainWindow::Ask(std::string (*answer)(const Playback&, const Words&))
{
    game_->session().playback().Answer(answer(game_->playback(), game_->words()));
}

void MainWindow::AddPaceMenu(QMenu& options)
{
    QMenu* pace = options.addMenu(tr("速さ(&P)"));
    pace->setObjectName(QStringLiteral("メニュー速さ"));
    auto* choices = new QActionGroup(pace);
    for (const int milliseconds : kPaces) {
        const char* name = milliseconds == 2000   ? "ゆっくり"
                           : milliseconds == 1000 ? "ふつう"
                           : milliseconds == 500  ? "はやい"
                                                  : "とてもはやい";
        const QString caption = milliseconds == 2000   ? tr("ゆっくり(&S)")
                                : milliseconds == 1000 ? tr("ふつう(&N)")
                                : milliseconds == 500  ? tr("はやい(&F)")
                                                       : tr("とてもはやい(&V)");
        QAction* choice = pace->addAction(caption);
        choice->setObjectName(QStringLiteral("メニュー速さ") + QString::fromUtf8(name));
        choice->setCheckable(true);
        choice->setData(milliseconds);
        choice->setChecked(milliseconds == game_->playback().pace());
        choices->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, milliseconds] { game_->session().playback().SetPace(milliseconds); });
    }
    pace->addSeparator()->setObjectName(QStringLiteral("separatorAboveSpeechPace"));
    QAction* forSpeech = pace->addAction(tr("読み上げを待つ(&W)"));
    forSpeech->setObjectName(QStringLiteral("メニュー速さ読み上げ"));
    forSpeech->setCheckable(true);
    connect(forSpeech, &QAction::toggled, this,
            [this](bool paced) { game_->session().playback().SetPacedForSpeech(paced); });
    new SpeechPace(*forSpeech);
}

void MainWindow::InstallKeys(QWidget& keysIn)
{
    InstallGameKeys({[this](int number) { Declare(number); }, [this] { GiveHint(); }, [this] { Ask(&TableAnswer); },
                     [this] { Ask(&TurnAnswer); }, [this] { Ask(&RepeatAnswer); }, [this] { StartGame(); },
                     [this] { QuitGame(); }, [this] { ShowRulesWindow(); }, [this] { ShowGameLog(); },
                     [this] { ShowNotes(); }},
                    keysIn);
}

void MainWindow::ShowGameLog()
{
    if (!logWindow_) {
        logWindow_ = new GameLogWindow(*log_, *this);
        // The window manager may give the log the keyboard: the game's keys work there too.
        InstallKeys(*logWindow_);
    }
    // Each opening finds the main window where it is now.
    if (!logWindow_->isVisible())
        PlaceOffBoard(*logWindow_, *this);
    logWindow_->show();
    logWindow_->raise();
    logWindow_->activateWindow();
}

void MainWindow::ShowNotes(bool activate)
{
    if (!notesWindow_) {
        notesWindow_ = new NotesWindow(*notes_, *this);
        // The window manager may give the notes the keyboard: the game's keys work there too.
        InstallKeys(*notesWindow_);
    }
    if (!notesWindow_->isVisible()) {
        // Beside the game log when it is open, otherwise off the board where the main window is now.
        if (logWindow_ && logWindow_->isVisible())
            PlaceRightOf(*notesWindow_, *logWindow_, *this);
        else
            PlaceOffBoard(*notesWindow_, *this);
        notesWindow_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
        notesWindow_->show();
    }
    notesWindow_->raise();
    if (activate)
        notesWindow_->activateWindow();
}

void MainWindow::GiveHint()
{
    // The keyboard stays where it is.
    ShowNotes(false);
    notesWindow_->ShowHint(Text(HintShown(game_->playback(), game_->words())));
    game_->session().playback().Say(HintAnswer(game_->playback(), game_->words()));
}

namespace {

PlayerChoices::Window WindowChoice(const QWidget* window)
{
    if (!window)
        return {};
    // The client area: unlike the frame's corner, it reads back as it was set under every window manager.
    return {window->isVisible(), window->geometry()};
}

// Puts a window back where the player left it, if that is still on a screen.
bool RestorePlace(QWidget& window, const QRect& geometry)
{
    if (!geometry.isValid() || !QGuiApplication::screenAt(geometry.center()))
        return false;
    window.setGeometry(geometry);
    return true;
}

} // namespace

PlayerChoices MainWindow::Choices() const
{
    PlayerChoices choices;
    choices.pace = game_->playback().pace();
    choices.turnCue = board_->turnCueShown();
    choices.log = WindowChoice(logWindow_);
    choices.notes = WindowChoice(notesWindow_);
    return choices;
}

void MainWindow::ApplyChoices(const PlayerChoices& choices)
{
    if (IsPace(choices.pace)) {
        for (QAction* pace : findChildren<QAction*>()) {
            if (pace->objectName().startsWith(QStringLiteral("メニュー速さ")) && pace->isCheckable() &&
                pace->data().toInt() == choices.pace)
                pace->trigger();
        }
    }
    findChild<QAction*>(QStringLiteral("メニュー手番"))->setChecked(choices.turnCue);
    if (choices.log.open) {
        ShowGameLog();
        RestorePlace(*logWindow_, choices.log.geometry);
    }
    if (choices.notes.open) {
        ShowNotes();
        RestorePlace(*notesWindow_, choices.notes.geometry);
    }
    // The keyboard starts on the board, as without them.
    if (choices.log.open || choices.notes.open)
        activateWindow();
}

void MainWindow::StartGame()
{
    // Whatever the old game still had to show is dropped before the new deal and any message about the record.
    game_->session().playback().Abandon();
    records_.LoadRecords();
    messages_.ShowProblems(records_);
    game_->session().StartGame();
}

void MainWindow::QuitGame()
{
    // Quitting closes every window, and closing the main window asks again: the windows are told of as they
    // stood at the first asking.
    if (!quitAsked_) {
        quitAsked_ = true;
        emit quitting();
    }
    messages_.OfferSaveBeforeQuit(records_);
    QApplication::quit();
}

void MainWindow::Declare(int number) { game_->session().Declare(number); }

void MainWindow::EndGameShown()
{
    // Points are on screen; the records are saved before the series window. The game counts under the number of
    // players it was dealt for.
    const GameState& game = game_->session().game();
    records_.UpdateRecords(game.playerCount, game.place[kHuman], game.points[kHuman]);
    records_.SaveRecords();
    seriesGameToShow_ = 0;
    if (const int games = game_->session().settings().gamesPerSeries; games != 1)
        seriesGameToShow_ = series_.RecordSeriesGame(game.playerCount, game.points, game.place, games);
}

void MainWindow::EndGameTold()
{
    // The number buttons take no declaration now: the keyboard rests on the player's own points, which a screen
    // reader says when a window over the board closes, instead of on a button it calls unavailable.
    const auto& buttons = board_->controls().numberButtons;
    if (std::find(buttons.begin(), buttons.end(), focusWidget()) != buttons.end())
        board_->controls().pointsLabels[kHuman - 1]->setFocus(Qt::OtherFocusReason);
    // The windows about the game's end wait until its words have been heard.
    messages_.ShowProblems(records_);
    if (const int shown = std::exchange(seriesGameToShow_, 0); shown > 0)
        ShowSeriesResults(shown);
}

void MainWindow::ShowSeriesResults(int gameNumber)
{
    SeriesResultsWindow window(series_, game_->session().game().playerCount, gameNumber, this);
    PlaceBesideMain(window, *this);
    RunModal(window);
}

int MainWindow::RunModal(QDialog& dialog)
{
    game_->session().playback().Hold();
    const int result = dialog.exec();
    game_->session().playback().Resume();
    return result;
}

int MainWindow::RunMessageBox(QDialog& box)
{
    PlaceOffBoardWhenShown(box, *this);
    return RunModal(box);
}

void MainWindow::ShowRecordWindow()
{
    RecordWindow window(records_.stats(), game_->session().settings().playerCount, this);
    PlaceBesideMain(window, *this);
    RunModal(window);
}

void MainWindow::ResetRecordsNow()
{
    records_.ResetRecords();
    messages_.ShowProblems(records_);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QuitGame();
}

} // namespace kazura
