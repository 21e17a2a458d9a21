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
#include <QWindow>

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
            return GameLog::DealInSeries{series_.GameInSeries(game_->session().game().playerCount, games), games,
                                         game_->session().dealNumber()};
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
    UpdateRestoreItem();
    // Told once the window is up.
    QTimer::singleShot(0, this, [this] { messages_.ShowProblems(records_); });
    // The layout is fixed: the window keeps the size of its board.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateMenus()
{
    QMenuBar* bar = menuBar();
    // An item with a key shows it beside its caption, as menus do; a key with Ctrl, or F1, works wherever the item's
    // window, or a window beside the board, has the keyboard.
    const auto addItem = [this](QMenu* menu, const QString& name, const QString& caption, auto handler,
                                QKeySequence key = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* gameMenu = bar->addMenu(tr("ゲーム(&G)"));
    gameMenu->setObjectName(QStringLiteral("メニューゲーム"));
    gameMenu->setSeparatorsCollapsible(false);
    addItem(gameMenu, QStringLiteral("メニュー開始"), tr("開始(&S)"), &MainWindow::StartGame,
            QKeySequence(Qt::CTRL | Qt::Key_N));
    replayItem_ =
        addItem(gameMenu, QStringLiteral("メニュー同じ配り"), tr("同じ配りでもう一度(&P)"), &MainWindow::ReplayDeal);
    replayItem_->setEnabled(false);
    addItem(gameMenu, QStringLiteral("メニュー番号で配る"), tr("番号で配る(&N)…"), &MainWindow::PlayDealNumber);
    addItem(gameMenu, QStringLiteral("メニュー経過"), tr("経過(&L)"), &MainWindow::ShowGameLog,
            QKeySequence(Qt::CTRL | Qt::Key_L));
    addItem(
        gameMenu, QStringLiteral("メニュー推理メモ"), tr("推理メモ(&D)"), [this] { ShowNotes(); },
        QKeySequence(Qt::CTRL | Qt::Key_D));
    QAction* hint = addItem(gameMenu, QStringLiteral("メニューヒント"), tr("ヒント(&H)"), &MainWindow::GiveHint);
    QAction* belowLog = gameMenu->addSeparator();
    belowLog->setObjectName(QStringLiteral("separatorBelowLog"));
    gameMenu->addSeparator()->setObjectName(QStringLiteral("separatorAboveQuit"));
    addItem(gameMenu, QStringLiteral("メニュー終了"), tr("終了(&X)"), &MainWindow::QuitGame,
            QKeySequence(Qt::CTRL | Qt::Key_Q));
    const std::vector<QAction*> questions = AddQuestions(*gameMenu, belowLog);
    // The single keys are the items' own only while their menu is open, and shown there: everywhere else a key
    // reaches a screen reader first, then the game's own keys (InstallGameKeys), which a shortcut would not let it.
    const std::vector<std::pair<QAction*, Qt::Key>> singleKeys{
        {hint, Qt::Key_H}, {questions[0], Qt::Key_T}, {questions[1], Qt::Key_W}, {questions[2], Qt::Key_R}};
    connect(gameMenu, &QMenu::aboutToShow, this, [singleKeys] {
        for (const auto& [item, key] : singleKeys)
            item->setShortcut(QKeySequence(key));
    });
    connect(gameMenu, &QMenu::aboutToHide, this, [singleKeys] {
        for (const auto& [item, key] : singleKeys)
            item->setShortcut(QKeySequence());
    });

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
    restoreItem_ = addItem(options, QStringLiteral("メニュー成績を元に戻す"), tr("成績を元に戻す(&R)"),
                           &MainWindow::RestoreRecordsNow);

    QMenu* help = bar->addMenu(tr("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("メニューヘルプ"));
    help->setSeparatorsCollapsible(false);
    addItem(help, QStringLiteral("メニューガイド"), tr("遊び方ガイド(&G)"), &MainWindow::ShowGuide);
    addItem(help, QStringLiteral("メニュールール"), tr("ルールの説明(&R)"), &MainWindow::ShowRulesWindow,
            QKeySequence(Qt::Key_F1));
    addItem(help, QStringLiteral("メニュー操作"), tr("操作の説明(&T)"), &MainWindow::ShowOperationWindow);
    addItem(help, QStringLiteral("メニューバージョン"), tr("バージョン情報(&A)"), &MainWindow::ShowVersionWindow);
}

std::vector<QAction*> MainWindow::AddQuestions(QMenu& menu, QAction* before)
{
    // The key is the item's access key too, so the menu teaches it. Each answer is told like a step, from what the
    // board shows.
    std::vector<QAction*> items;
    const auto add = [&](const char* name, const QString& caption,
                         std::string (*answer)(const Playback&, const Words&)) {
        auto* action = new QAction(caption, &menu);
        menu.insertAction(before, action);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, [this, answer] { Ask(answer); });
        items.push_back(action);
    };
    add("メニュー場を聞く", tr("場を読み上げる(&T)"), &TableAnswer);
    add("メニュー手番を聞く", tr("手番と上がりを読み上げる(&W)"), &TurnAnswer);
    add("メニューもう一度", tr("もう一度読み上げる(&R)"), &RepeatAnswer);
    return items;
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
                     [this] { Ask(&TurnAnswer); }, [this] { Ask(&RepeatAnswer); }},
                    keysIn);
    // A window beside the board takes the menu items' keys with Ctrl and F1 too: the window manager may give it the
    // keyboard.
    if (&keysIn == this)
        return;
    for (QAction* item : menuBar()->findChildren<QAction*>()) {
        if (!item->shortcut().isEmpty())
            keysIn.addAction(item);
    }
}

GameLogWindow& MainWindow::LogWindow()
{
    if (!logWindow_) {
        logWindow_ = new GameLogWindow(*log_, *this);
        // The window manager may give the log the keyboard: the game's keys work there too.
        InstallKeys(*logWindow_);
    }
    return *logWindow_;
}

NotesWindow& MainWindow::NotesWindowMade()
{
    if (!notesWindow_) {
        notesWindow_ = new NotesWindow(*notes_, *this);
        // The window manager may give the notes the keyboard: the game's keys work there too.
        InstallKeys(*notesWindow_);
    }
    return *notesWindow_;
}

void MainWindow::ShowGameLog()
{
    OpenBeside(LogWindow(), logPlace_);
    logWindow_->raise();
    logWindow_->activateWindow();
}

void MainWindow::ShowNotes(bool activate)
{
    NotesWindowMade();
    if (!notesWindow_->isVisible()) {
        notesWindow_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
        OpenBeside(*notesWindow_, notesPlace_);
    }
    notesWindow_->raise();
    if (activate)
        notesWindow_->activateWindow();
}

namespace {

// Runs a function once, when the window it watches is first on the screen.
class WhenExposed : public QObject {
public:
    WhenExposed(QWindow& window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // After the exposure itself, once the window stands where it was put.
            QTimer::singleShot(0, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

bool MainWindow::PlacedByPlayer(const QWidget& window, SidePlace& place) const
{
    // Each opening finds the main window where it is now; a window the player moved or sized stays his.
    if (place.placed.isValid() && QRect(window.frameGeometry().topLeft(), window.size()) != place.placed)
        place.byPlayer = true;
    return place.byPlayer;
}

void MainWindow::OpenBeside(QDialog& window, SidePlace& place)
{
    if (window.isVisible())
        return;
    if (!PlacedByPlayer(window, place))
        LayOutBeside(&window);
    window.show();
    if (place.decoration)
        return;
    // Laid out with the main window's frame: once the window manager has framed this one (and kept it on the
    // screen), it is laid out again if its frame is another.
    new WhenExposed(*window.windowHandle(), [this, &window, &place] {
        const QSize guessed = frameGeometry().size() - size();
        place.decoration = window.frameGeometry().size() - window.size();
        if (*place.decoration == guessed || place.byPlayer || !window.isVisible())
            return;
        place.placed = QRect(window.frameGeometry().topLeft(), window.size());
        LayOutBeside(nullptr);
    });
}

namespace {

// The width a window beside the board would like, the least it can be given with its text wrapping, and the least
// height of the game log.
constexpr int kSideWidth = 440;
constexpr int kLeastSideWidth = 240;
constexpr int kLeastLogHeight = 160;

QRect OnScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

// What the board shows, on screen, whether or not the game on it fills it now: the hands, names, bubbles, badges
// and points of every player, the table and the number buttons; and the main window's menu bar.
std::vector<QRect> ShownParts(const QMainWindow& main, const BoardView& board)
{
    const BoardView::Controls& c = board.controls();
    std::vector<QRect> parts{QRect(main.frameGeometry().topLeft(), OnScreen(board).topLeft() - QPoint(0, 1) +
                                                                       QPoint(main.frameGeometry().width() - 1, 0)),
                             OnScreen(*c.tableArea), OnScreen(*c.hitOrMissBubble)};
    QRect buttons;
    for (const PictureBox* button : c.numberButtons)
        buttons |= OnScreen(*button);
    parts.push_back(buttons);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        QRect row;
        for (int s = 1; s <= kMaxSlots; ++s)
            row |= OnScreen(*c.handPlaces[HandPlaceIndex(p, s)]);
        parts.push_back(row);
        for (const QWidget* part : std::initializer_list<const QWidget*>{
                 c.nameLabels[p - 1], c.declarationBubbles[p - 1], c.placeBadges[p - 1], c.pointsLabels[p - 1]})
            parts.push_back(OnScreen(*part));
    }
    return parts;
}

} // namespace

void MainWindow::LayOutBeside(QDialog* opening)
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // Before it is first shown a window has no frame yet: it gets the main window's.
    const QSize mainDecoration = frameGeometry().size() - size();
    struct Laid {
        QDialog* window;
        SidePlace* place;
    };
    std::vector<Laid> laid;
    std::vector<SideWindow> wishes;
    std::vector<QRect> taken;
    const auto add = [&](QDialog* window, SidePlace& place, SideWindow wish) {
        if (!window || (window != opening && !window->isVisible()))
            return;
        if (window != opening && PlacedByPlayer(*window, place)) {
            taken.push_back(window->frameGeometry());
            return;
        }
        laid.push_back({window, &place});
        wishes.push_back(std::move(wish));
    };
    const QSize logDecoration = logPlace_.decoration.value_or(mainDecoration);
    add(logWindow_, logPlace_,
        {QSize(kSideWidth, height()) + logDecoration, QSize(kLeastSideWidth, kLeastLogHeight) + logDecoration, {}});
    const NotesWindow* notes = notesWindow_;
    const QSize notesDecoration = notesPlace_.decoration.value_or(mainDecoration);
    add(notesWindow_, notesPlace_,
        {QSize(kSideWidth, 0) + notesDecoration, QSize(kLeastSideWidth, 0) + notesDecoration,
         [notes, notesDecoration](int width) {
             return notes->HeightForWidth(width - notesDecoration.width()) + notesDecoration.height();
         }});
    const SidePlaces places =
        PlaceBesideBoard(screen->availableGeometry(), frameGeometry(), wishes, taken, ShownParts(*this, *board_));
    // No side of the main window had room where it was: it moves toward an edge of the screen.
    if (places.mainTopLeft != frameGeometry().topLeft())
        move(places.mainTopLeft);
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const QRect frame = places.frames[i];
        SidePlace& place = *laid[i].place;
        const QSize client = frame.size() - place.decoration.value_or(mainDecoration);
        laid[i].window->resize(client);
        laid[i].window->move(frame.topLeft());
        place.placed = QRect(frame.topLeft(), client);
        place.byPlayer = false;
    }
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

// Puts a window back where the player left it, if it still fits a screen there.
bool RestorePlace(QWidget& window, const QRect& geometry)
{
    if (!FitsAScreen(geometry))
        return false;
    window.setGeometry(geometry);
    return true;
}

} // namespace

void MainWindow::WhenOnScreen(std::function<void()> then)
{
    QWindow* window = windowHandle();
    if (!window || window->isExposed())
        then();
    else
        new WhenExposed(*window, std::move(then));
}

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
    // The windows beside the board come back once the main window stands where the window manager put it.
    WhenOnScreen([this, choices] { ReopenBeside(choices); });
    if (IsPace(choices.pace)) {
        for (QAction* pace : findChildren<QAction*>()) {
            if (pace->objectName().startsWith(QStringLiteral("メニュー速さ")) && pace->isCheckable() &&
                pace->data().toInt() == choices.pace)
                pace->trigger();
        }
    }
    findChild<QAction*>(QStringLiteral("メニュー手番"))->setChecked(choices.turnCue);
}

void MainWindow::ReopenBeside(const PlayerChoices& choices)
{
    // Each window where the player left it, unless that covers the main window now; then laid out beside it.
    const auto restore = [this](QDialog& window, SidePlace& place, const QRect& geometry) {
        if (RestorePlace(window, geometry) && !geometry.intersects(frameGeometry())) {
            place.placed = {};
            place.byPlayer = true;
        }
    };
    if (choices.log.open) {
        restore(LogWindow(), logPlace_, choices.log.geometry);
        ShowGameLog();
    }
    if (choices.notes.open) {
        restore(NotesWindowMade(), notesPlace_, choices.notes.geometry);
        ShowNotes();
    }
    // The keyboard starts on the board, as without them.
    if (choices.log.open || choices.notes.open)
        activateWindow();
}

void MainWindow::StartGame() { Deal(); }

void MainWindow::ReplayDeal()
{
    if (game_->board().dealt())
        Deal(game_->session().dealNumber(), game_->session().game().playerCount);
}

void MainWindow::Deal(std::optional<std::uint64_t> number, int playerCount)
{
    // Whatever the old game still had to show is dropped before the new deal and any message about the record.
    game_->session().playback().Abandon();
    records_.LoadRecords();
    messages_.ShowProblems(records_);
    if (number)
        game_->session().StartDeal(*number, playerCount);
    else
        game_->session().StartGame();
    replayItem_->setEnabled(true);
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

void MainWindow::Declare(int number) { game_->session().Declare(number); }

void MainWindow::EndGameShown()
{
    // Points are on screen; the records are saved before the series window. The game counts under the number of
    // players it was dealt for.
    const GameState& game = game_->session().game();
    records_.UpdateRecords(game.playerCount, game.place[kHuman], game.points[kHuman]);
    records_.SaveRecords();
    UpdateRestoreItem();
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
    UpdateRestoreItem();
    messages_.ShowProblems(records_);
}

void MainWindow::RestoreRecordsNow()
{
    records_.RestoreRecords();
    UpdateRestoreItem();
    messages_.ShowProblems(records_);
}

void MainWindow::UpdateRestoreItem() { restoreItem_->setEnabled(records_.restorable()); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QuitGame();
}

} // namespace kazura
