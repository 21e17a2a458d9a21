// The main window's set-up, menus and handlers.
#include "ui/main/MainWindow.h"

#include "records/RecordLocation.h"
#include "ui/common/Pictures.h"
#include "ui/common/Placement.h"
#include "ui/main/BoardQuestions.h"
#include "ui/main/GameLogWindow.h"
#include "ui/main/KeyboardPlay.h"
#include "ui/main/NotesTable.h"
#include "ui/main/NotesWindow.h"
#include "ui/main/SpeechPace.h"
#include "ui/results/RecordWindow.h"
#include "ui/results/SeriesResultsWindow.h"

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

MainWindow::MainWindow(std::unique_ptr<RandomSource> random, const QString& recordFolder,
                       std::unique_ptr<PauseTimer> pauses, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      random_(random ? std::move(random) : std::make_unique<SplitMix64>(SplitMix64::FromClock())),
      game_(*random_, computers_),
      records_(recordFolder.isEmpty() ? DefaultRecordLocation(QStringLiteral(KAZURA_APP_ID))
                                      : RecordLocation{recordFolder, {}})
{
    setWindowTitle(QStringLiteral("KAZURA"));
    setWindowIcon(AppIcon());
    board_ = new BoardView(this);
    setCentralWidget(board_);
    playback_ = new TurnPlayback(*board_, std::move(pauses), this);
    game_.SetObserver(playback_);
    connect(board_, &BoardView::numberClicked, this, &MainWindow::Declare);
    connect(playback_, &TurnPlayback::gameEnded, this, &MainWindow::EndGameShown);
    connect(playback_, &TurnPlayback::gameEndTold, this, &MainWindow::EndGameTold);
    log_ = new GameLog(
        [this] {
            const int games = settings_.gamesPerSeries;
            return GameLog::Heading(series_.GameInSeries(game().playerCount, games), games);
        },
        this);
    notes_ = new NotesTable(this);
    turnCue_ = new TurnCue(
        *board_, *playback_, [this] { return AcceptsDeclaration(); }, this);
    CreateMenus();
    // Keyboard play and a screen reader's view of the game.
    announcer_ = new Announcer(board_);
    playback_->setAnnouncer(announcer_);
    board_->accessibility->SetMayDeclare([this] { return AcceptsDeclaration(); });
    // Each step, as the playback reaches it, goes to every view from here, and to none through another: it is
    // told, the buttons' state follows, the log and the board show it, the notes count it, the cue follows it.
    connect(playback_, &TurnPlayback::stepShown, announcer_, &Announcer::Announce);
    connect(playback_, &TurnPlayback::stepShown, board_->accessibility, &BoardAccessibility::Refresh);
    connect(playback_, &TurnPlayback::stepShown, log_, &GameLog::Add);
    connect(playback_, &TurnPlayback::stepShown, board_, &BoardView::Show);
    connect(playback_, &TurnPlayback::stepShown, notes_, &NotesTable::Add);
    connect(playback_, &TurnPlayback::stepShown, turnCue_, &TurnCue::Show);
    auto* questions = new BoardQuestions(
        *board_, *turnCue_, *announcer_, [this] { return AcceptsDeclaration(); }, this);
    questions->AddTo(*this, *findChild<QMenu*>(QStringLiteral("メニューゲーム")),
                     findChild<QAction*>(QStringLiteral("separatorBelowLog")));
    InstallKeyboardPlay(*this);
    // Before a deal the number buttons take nothing: the keyboard starts on the title, which a screen reader says
    // as it is, not on a button it calls unavailable; Tab reaches the buttons.
    board_->titleLabel->setFocus(Qt::OtherFocusReason);
    PrepareOpening();
    // The layout is fixed: the window keeps the size of its board.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() { game_.SetObserver(nullptr); }

void MainWindow::PrepareOpening()
{
    // The generator was seeded from the clock when it was made.
    records_.LoadRecords();
    // Told once the window is up.
    QTimer::singleShot(0, this, [this] { messages_.ShowProblems(records_); });
    settings_ = GameSettings{};
    gameOverShown_ = false;
}

void MainWindow::CreateMenus()
{
    QMenuBar* bar = menuBar();
    const auto addItem = [this](QMenu* menu, const QString& name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };

    QMenu* gameMenu = bar->addMenu(tr("ゲーム(&G)"));
    gameMenu->setObjectName(QStringLiteral("メニューゲーム"));
    gameMenu->setSeparatorsCollapsible(false);
    startAction_ = addItem(gameMenu, QStringLiteral("メニュー開始"), tr("開始(&S)"));
    connect(addItem(gameMenu, QStringLiteral("メニュー経過"), tr("経過(&L)")), &QAction::triggered, this,
            &MainWindow::ShowGameLog);
    connect(addItem(gameMenu, QStringLiteral("メニュー推理メモ"), tr("推理メモ(&D)")), &QAction::triggered, this,
            [this] { ShowNotes(); });
    connect(addItem(gameMenu, QStringLiteral("メニューヒント"), tr("ヒント(&H)")), &QAction::triggered, this,
            &MainWindow::GiveHint);
    gameMenu->addSeparator()->setObjectName(QStringLiteral("separatorBelowLog"));
    gameMenu->addSeparator()->setObjectName(QStringLiteral("separatorAboveQuit"));
    QAction* quit = addItem(gameMenu, QStringLiteral("メニュー終了"), tr("終了(&X)"));
    connect(startAction_, &QAction::triggered, this, &MainWindow::StartGame);
    connect(quit, &QAction::triggered, this, &MainWindow::QuitGame);

    QMenu* options = bar->addMenu(tr("オプション(&O)"));
    options->setObjectName(QStringLiteral("メニューオプション"));
    options->setSeparatorsCollapsible(false);
    connect(addItem(options, QStringLiteral("メニュー設定"), tr("設定変更(&N)")), &QAction::triggered, this,
            &MainWindow::ShowSettingsDialog);
    options->addSeparator()->setObjectName(QStringLiteral("separatorBelowSettings"));
    AddPaceMenu(*options);
    QAction* cue = addItem(options, QStringLiteral("メニュー手番"), tr("手番を表示(&T)"));
    cue->setCheckable(true);
    connect(cue, &QAction::toggled, turnCue_, &TurnCue::setShown);
    options->addSeparator()->setObjectName(QStringLiteral("separatorBelowTurnCue"));
    connect(addItem(options, QStringLiteral("メニュー成績表示"), tr("成績表示(&M)")), &QAction::triggered, this,
            &MainWindow::ShowRecordWindow);
    options->addSeparator()->setObjectName(QStringLiteral("separatorBelowRecord"));
    options->addSeparator()->setObjectName(QStringLiteral("separatorAboveClearRecord"));
    connect(addItem(options, QStringLiteral("メニュー成績リセット"), tr("成績リセット(&C)")), &QAction::triggered, this,
            &MainWindow::ResetRecordsNow);

    QMenu* help = bar->addMenu(tr("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("メニューヘルプ"));
    help->setSeparatorsCollapsible(false);
    connect(addItem(help, QStringLiteral("メニューガイド"), tr("遊び方ガイド(&G)")), &QAction::triggered, this,
            &MainWindow::ShowGuide);
    connect(addItem(help, QStringLiteral("メニュールール"), tr("ルールの説明(&R)")), &QAction::triggered, this,
            &MainWindow::ShowRulesWindow);
    connect(addItem(help, QStringLiteral("メニュー操作"), tr("操作の説明(&T)")), &QAction::triggered, this,
            &MainWindow::ShowOperationWindow);
    connect(addItem(help, QStringLiteral("メニューバージョン"), tr("バージョン情報(&A)")), &QAction::triggered, this,
            &MainWindow::ShowVersionWindow);
}

void MainWindow::AddPaceMenu(QMenu& options)
{
    QMenu* pace = options.addMenu(tr("速さ(&P)"));
    pace->setObjectName(QStringLiteral("メニュー速さ"));
    auto* choices = new QActionGroup(pace);
    const struct {
        const char* name;
        QString caption;
        int milliseconds;
    } paces[] = {{"ゆっくり", tr("ゆっくり(&S)"), 2000},
                 {"ふつう", tr("ふつう(&N)"), 1000},
                 {"はやい", tr("はやい(&F)"), 500},
                 {"とてもはやい", tr("とてもはやい(&V)"), 250}};
    for (const auto& each : paces) {
        QAction* choice = pace->addAction(each.caption);
        choice->setObjectName(QStringLiteral("メニュー速さ") + QString::fromUtf8(each.name));
        choice->setCheckable(true);
        choice->setData(each.milliseconds);
        choice->setChecked(each.milliseconds == playback_->pauseLength());
        choices->addAction(choice);
        const int milliseconds = each.milliseconds;
        connect(choice, &QAction::triggered, this, [this, milliseconds] { playback_->setPauseLength(milliseconds); });
    }
    pace->addSeparator()->setObjectName(QStringLiteral("separatorAboveSpeechPace"));
    QAction* forSpeech = pace->addAction(tr("読み上げを待つ(&W)"));
    forSpeech->setObjectName(QStringLiteral("メニュー速さ読み上げ"));
    forSpeech->setCheckable(true);
    connect(forSpeech, &QAction::toggled, playback_, &TurnPlayback::setPacedForSpeech);
    new SpeechPace(*forSpeech);
}

void MainWindow::ShowGameLog()
{
    if (!logWindow_) {
        logWindow_ = new GameLogWindow(*log_, *this);
        // The window manager may give the log the keyboard: the game's keys work there too.
        InstallGameKeys(*this, *logWindow_);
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
        InstallGameKeys(*this, *notesWindow_);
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
    // Only on his turn is the board he deduces from the one he declares on.
    const QString text = AcceptsDeclaration() ? notes_->HintText() : tr("ヒントはあなたの番に出せます。");
    // The keyboard stays with the number buttons.
    ShowNotes(false);
    notesWindow_->ShowHint(text);
    announcer_->Say(text);
}

namespace {

PlayerChoices::Window WindowChoice(const QWidget* window)
{
    if (!window)
        return {};
    // The client area: unlike the frame's corner, it reads back as it was set under every window manager.
    return {window->isVisible(), window->geometry()};
}

// Puts a window back where the player left it, if it still fits a screen there.
bool RestorePlace(QWidget& window, const QRect& geometry)
{
    if (!FitsAScreen(geometry))
        return false;
    window.setGeometry(geometry);
    return true;
}

} // namespace

PlayerChoices MainWindow::Choices() const
{
    PlayerChoices choices;
    // The pace chosen in the menu.
    for (QAction* pace : findChildren<QAction*>()) {
        if (pace->objectName().startsWith(QStringLiteral("メニュー速さ")) && pace->isChecked() &&
            IsPace(pace->data().toInt()))
            choices.pace = pace->data().toInt();
    }
    choices.turnCue = turnCue_->isShown();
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
    // Whatever the old game still had to show is dropped before the new deal.
    playback_->Abandon();
    gameOverShown_ = false;
    records_.LoadRecords();
    messages_.ShowProblems(records_);
    game_.StartGame(settings_.playerCount);
    playback_->Play();
}

void MainWindow::QuitGame()
{
    // Quitting closes every window, and closing the main window comes back here: the windows are told of as
    // they stood, and the player is asked about unsaved results, at the first asking only.
    if (!quitAsked_) {
        quitAsked_ = true;
        emit quitting();
        messages_.OfferSaveBeforeQuit(records_);
    }
    QApplication::quit();
}

void MainWindow::Declare(int number)
{
    if (!AcceptsDeclaration())
        return;
    game_.Declare(number);
    playback_->Play();
}

void MainWindow::EndGameShown()
{
    // Points are on screen; the records are saved before the series window, the game-over flag last. The
    // game counts under the number of players it was dealt for.
    records_.UpdateRecords(game().playerCount, game().place[kHuman], game().points[kHuman]);
    records_.SaveRecords();
    seriesGameToShow_ = 0;
    if (settings_.gamesPerSeries != 1)
        seriesGameToShow_ =
            series_.RecordSeriesGame(game().playerCount, game().points, game().place, settings_.gamesPerSeries);
}

void MainWindow::EndGameTold()
{
    // The number buttons take no declaration now: the keyboard rests on the player's own points, which a screen
    // reader says when a window over the board closes, instead of on a button it calls unavailable.
    const auto& buttons = board_->numberButtons;
    if (std::find(buttons.begin(), buttons.end(), focusWidget()) != buttons.end())
        board_->pointsLabels[kHuman - 1]->setFocus(Qt::OtherFocusReason);
    // The windows about the game's end wait until its words have been heard.
    messages_.ShowProblems(records_);
    if (const int shown = std::exchange(seriesGameToShow_, 0); shown > 0)
        ShowSeriesResults(shown);
    gameOverShown_ = true;
    emit gameEndShown();
}

void MainWindow::ShowSeriesResults(int gameNumber)
{
    SeriesResultsWindow window(series_, game().playerCount, gameNumber, this);
    PlaceBesideMain(window, *this);
    RunModal(window);
}

int MainWindow::RunModal(QDialog& dialog)
{
    playback_->Hold();
    const int result = dialog.exec();
    playback_->Resume();
    return result;
}

int MainWindow::RunMessageBox(QDialog& box)
{
    PlaceOffBoardWhenShown(box, *this);
    return RunModal(box);
}

void MainWindow::ShowRecordWindow()
{
    RecordWindow window(records_.stats(), this);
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
