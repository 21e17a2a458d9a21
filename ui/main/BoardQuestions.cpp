// Words the answers from the board as shown and tells them through the announcer.
#include "ui/main/BoardQuestions.h"

#include "ui/common/WindowLook.h"
#include "ui/main/Announcer.h"
#include "ui/main/BoardView.h"
#include "ui/main/StepWords.h"
#include "ui/main/TurnCue.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

#include <algorithm>

namespace kazura {

BoardQuestions::BoardQuestions(const BoardView& board, const TurnCue& turnCue, Announcer& announcer,
                               std::function<bool()> mayDeclare, QObject* parent)
    : QObject(parent), board_(board), turnCue_(turnCue), announcer_(announcer), mayDeclare_(std::move(mayDeclare))
{
}

// Each question gets a menu action, inserted before `before`, and a shortcut on the window. Both
// call the same telling method.
void BoardQuestions::AddTo(QWidget& window, QMenu& menu, QAction* before)
{
    // The key is the item's access key too, so the menu teaches it; like the other keys of the window it is
    // not written beside the item.
    const auto add = [&](const char* name, const QString& caption, Qt::Key key, void (BoardQuestions::*tell)()) {
        auto* action = new QAction(caption, &menu);
        menu.insertAction(before, action);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, tell);
        connect(new QShortcut(QKeySequence(key), &window), &QShortcut::activated, this, tell);
    };
    add("メニュー場を聞く", tr("場を聞く(&T)"), Qt::Key_T, &BoardQuestions::TellTable);
    add("メニュー手番を聞く", tr("手番と上がりを聞く(&W)"), Qt::Key_W, &BoardQuestions::TellTurn);
    add("メニューもう一度", tr("もう一度聞く(&R)"), Qt::Key_R, &BoardQuestions::RepeatLast);
}

QString BoardQuestions::TableAnswer() const { return StepWords::TableContents(board_.shown().faceUp); }

QString BoardQuestions::TurnAnswer() const
{
    const BoardView::Shown& shown = board_.shown();
    // Places count too, so a game whose hands have all emptied still counts as dealt.
    const bool dealt = std::any_of(shown.hand.begin(), shown.hand.end(), [](int n) { return n != 0; }) ||
                       std::any_of(shown.place.begin(), shown.place.end(), [](int p) { return p != 0; });
    if (!dealt)
        return tr("ゲームは始まっていません");
    // The game is over once any player's points show.
    const bool over =
        std::any_of(shown.points.begin(), shown.points.end(), [](const auto& p) { return p.has_value(); });

    // The turn is chosen in this order: the game's end, then the human's own turn, then another
    // player declaring (player above 1), and otherwise the human's own declaration being shown.
    QString turn;
    if (over)
        turn = tr("ゲーム終了");
    else if (mayDeclare_ && mayDeclare_())
        turn = StepWords::TextOf(shown::YourTurn{});
    else if (const int player = turnCue_.declaringPlayer(); player > 1)
        turn = tr("%1の番").arg(PlayerName(player));
    else // his own declaration is being shown
        turn = tr("あなたの宣言を表示中");

    // The human's own tiles show face down until revealed.
    const int hidden =
        static_cast<int>(std::count(shown.hand.begin(), shown.hand.begin() + kMaxSlots, BoardView::Shown::kFaceDown));
    // Places are listed from first upward, each with the first player holding it; places nobody
    // holds are left out.
    QStringList finished;
    for (int place = 1; place <= kMaxPlayers; ++place) {
        const auto at = std::find(shown.place.begin(), shown.place.end(), place);
        if (at != shown.place.end())
            finished << tr("%1 %2").arg(PlayerName(static_cast<int>(at - shown.place.begin()) + 1),
                                        StepWords::Place(place));
    }
    const QString places = finished.isEmpty() ? tr("上がりはまだなし") : tr("上がり: %1").arg(finished.join(tr("、")));
    // %n is the count of the human's face-down tiles and picks the plural form; %1 is the turn, %2
    // the finishers.
    return tr("%1。伏せ%n枚。%2", nullptr, hidden).arg(turn, places);
}

// The scene is empty until the first declaration or deal is told.
QString BoardQuestions::RepeatAnswer() const
{
    const QString scene = announcer_.LastScene();
    return scene.isEmpty() ? tr("まだ何も起きていません") : scene;
}

// Each answer goes through Answer, which first hands over any steps still pending, so that the
// answer comes after them.
void BoardQuestions::TellTable() { announcer_.Answer(TableAnswer()); }

void BoardQuestions::TellTurn() { announcer_.Answer(TurnAnswer()); }

void BoardQuestions::RepeatLast() { announcer_.Answer(RepeatAnswer()); }

} // namespace kazura
