// Builds the controls in their fixed places and draws deals, reveals, bubbles, badges, points and the turn cue.
#include "ui/board/BoardView.h"

#include "ui/board/BoardAccessibility.h"
#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/common/WindowLook.h"
#include "ui/game/GameDriver.h"
#include "ui/game/QtWords.h"

#include <QEvent>

namespace kazura {

namespace {

// The board's own background, also the paper of the name and points labels so that they blend into
// it; the table area and its caption use the lighter green below.
const QColor kDarkGreen(0, 64, 0);
const QColor kTableGreen(0, 128, 0);
// The turn cue's highlight: the title's colours, black on yellow, stand out on the dark green board.
const QColor kHighlightInk = Qt::black;
const QColor kHighlightPaper(255, 255, 0);

// Creates a stretched picture box owned by the board, so that Qt deletes it with the view; the
// name identifies it, as "handPlace2_3" does for player 2, slot 3.
PictureBox* MakePicture(QWidget* parent, const QRect& place, const QString& name)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

// Keeps a text label drawn as before when the keyboard comes to it: the label is told nothing of the focus, which
// screen readers still hear of.
class KeepLabelLook : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns true only for FocusIn, which stops that event before the label's own handling; every
    // other event goes on to the label.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FocusIn; }
};

} // namespace

BoardView::BoardView(const GameDriver& game, QWidget* parent) : QWidget(parent), game_(game)
{
    setObjectName(QStringLiteral("BoardView"));
    // First thing, so that every control is described from its start.
    accessibility_ = new BoardAccessibility(*this, c_, game_);
    // The twip layout in pixels: 15240 twips wide make 1016 px, 10710 high make 714 px.
    setFixedSize(layout::Px(layout::kClientWidth), layout::Px(layout::kClientHeight));
    // Without auto-fill, the palette's Window colour would not be painted behind the controls.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDarkGreen);
    setPalette(palette);
    CreateControls();
    ClearBoard();
    // The names stay hidden until a deal tells ShowPlayerNames how many play.
    for (QLabel* name : c_.nameLabels)
        name->hide();
}

void BoardView::CreateControls()
{
    // Created back to front: a later sibling is drawn over an earlier one.
    c_.tableArea = new QWidget(this);
    c_.tableArea->setObjectName(QStringLiteral("tableArea"));
    c_.tableArea->setGeometry(layout::kTableArea);
    c_.tableArea->setAutoFillBackground(true);
    QPalette table = c_.tableArea->palette();
    table.setColor(QPalette::Window, kTableGreen);
    c_.tableArea->setPalette(table);
    // The green area lies beneath every other control, so it lets the mouse through to the board.
    c_.tableArea->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Every hand place of every possible player is made once, whatever the player count; a deal
    // only changes what each shows.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (int s = 1; s <= kMaxSlots; ++s)
            c_.handPlaces[HandPlaceIndex(p, s)] =
                MakePicture(this, layout::HandPlace(p, s), QStringLiteral("handPlace%1_%2").arg(p).arg(s));
    }
    for (int n = 1; n <= kHighestNumber; ++n) {
        // Column n gets n places, so the columns hold 1 + 2 + … + kHighestNumber boxes in all;
        // each place sits 360 twips (24 px) below the one before, so a later tile overlaps the one
        // above it.
        for (int k = 1; k <= n; ++k)
            c_.tablePlaces[TablePlaceIndex(n, k)] =
                MakePicture(this, layout::TablePlace(n, k), QStringLiteral("tablePlace%1_%2").arg(n).arg(k));
    }
    c_.titleLabel =
        MakeLabel(this, QStringLiteral("KAZURA"), layout::kTitle, Qt::black, QColor(255, 255, 0), ScriptFont(48));
    c_.titleLabel->setObjectName(QStringLiteral("titleLabel"));
    for (int p = 1; p <= kMaxPlayers; ++p) {
        c_.nameLabels[p - 1] =
            MakeLabel(this, PlayerName(p), layout::NameLabel(p), Qt::white, kDarkGreen, GothicFont(15.75, true));
        c_.nameLabels[p - 1]->setObjectName(QStringLiteral("nameLabel%1").arg(p));
    }
    for (int p = 1; p <= kMaxPlayers; ++p)
        c_.declarationBubbles[p - 1] =
            MakePicture(this, layout::Bubble(p), QStringLiteral("declarationBubble%1").arg(p));
    c_.tableCaption =
        MakeLabel(this, tr("場のタイル"), layout::kTableCaption, Qt::white, kTableGreen, GothicFont(24, false));
    c_.tableCaption->setObjectName(QStringLiteral("tableCaption"));
    const Pictures& pictures = Pictures::Get();
    // Button index i stands for number i + 1, and the lambda captures i by value so that each
    // button emits its own number. For example, i = 2 sits at 9840 + 1440 = 11280 twips (752 px)
    // and emits 3.
    for (int i = 0; i < kHighestNumber; ++i) {
        PictureBox* button = MakePicture(this, layout::NumberButton(i), QStringLiteral("numberButton%1").arg(i + 1));
        button->setPicture(&pictures.Button(i + 1));
        button->setClickable(true);
        button->setKeyboardPressable(true);
        button->setAccessibleName(QString::number(i + 1));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &PictureBox::clicked, this, [this, i] { emit numberClicked(i + 1); });
        c_.numberButtons[i] = button;
    }
    // The hit picture is given at once so that, with Fit::OwnSize, the bubble takes that picture's
    // size before it is first shown; the layout gives only its position.
    c_.hitOrMissBubble = new PictureBox(this, PictureBox::Fit::OwnSize);
    c_.hitOrMissBubble->setObjectName(QStringLiteral("hitOrMissBubble"));
    c_.hitOrMissBubble->move(layout::kHitOrMissAt);
    c_.hitOrMissBubble->setPicture(&pictures.HitBubble());
    for (int p = 1; p <= kMaxPlayers; ++p)
        c_.placeBadges[p - 1] = MakePicture(this, layout::Badge(p), QStringLiteral("placeBadge%1").arg(p));
    // The points labels are created after the badges, so they are drawn over them where the two
    // meet.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        c_.pointsLabels[p - 1] =
            MakeLabel(this, QString(), layout::PointsLabel(p), Qt::white, kDarkGreen, GothicFont(20.25, true));
        c_.pointsLabels[p - 1]->setObjectName(QStringLiteral("pointsLabel%1").arg(p));
    }
    // Only the number buttons take the mouse. The title and the human's points may hold the keyboard, before a
    // deal and after the game; a text label that takes the focus lays its text out anew, a pixel apart.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The filter is the label's child, so it is deleted with the label.
        label->installEventFilter(new KeepLabelLook(label));
    }
    // Both kinds of bubble start hidden; the hit-or-miss bubble keeps its picture meanwhile.
    HideBubbles();
}

// Empties every place but shows it again, because a reveal hides hand places. An empty place draws
// nothing. Badges and points hide until the round's end sets them anew.
void BoardView::ClearBoard()
{
    for (PictureBox* place : c_.tablePlaces) {
        place->setPicture(nullptr);
        place->show();
    }
    for (PictureBox* place : c_.handPlaces) {
        place->setPicture(nullptr);
        place->show();
    }
    for (PictureBox* badge : c_.placeBadges) {
        badge->setPicture(nullptr);
        badge->hide();
    }
    for (QLabel* points : c_.pointsLabels) {
        points->clear();
        points->hide();
    }
}

// Label i is player i + 1: with 3 players, the labels of players 1 to 3 show and those of 4 and 5
// hide.
void BoardView::ShowPlayerNames(int playerCount)
{
    for (int i = 0; i < kMaxPlayers; ++i)
        c_.nameLabels[i]->setVisible(i < playerCount);
}

// kFaceDownTile draws the tile's back, any other nonzero number its face, and 0 an empty place.
// Players above playerCount and slots above handSize are left as they are, which after ClearBoard
// is empty.
void BoardView::ShowHands(const HumanHandView& hands, int playerCount, int handSize)
{
    const Pictures& pictures = Pictures::Get();
    for (int p = 1; p <= playerCount; ++p) {
        for (int s = 1; s <= handSize; ++s) {
            const int number = hands.At(p, s);
            const Picture* picture = number == kFaceDownTile ? &pictures.BlankTile()
                                     : number                ? &pictures.Tile(number)
                                                             : nullptr;
            c_.handPlaces[HandPlaceIndex(p, s)]->setPicture(picture);
        }
    }
}

// All places are hidden first so that a column whose count fell loses its extra tiles. The k <= n
// test keeps a count above n within its own column: faceUpPerNumber[4] = 2 lights places (4, 1)
// and (4, 2).
void BoardView::ShowFaceUpTiles(const NumberTable& faceUpPerNumber)
{
    for (PictureBox* place : c_.tablePlaces)
        place->hide();
    const Pictures& pictures = Pictures::Get();
    for (int n = 1; n <= kHighestNumber; ++n) {
        for (int k = 1; k <= faceUpPerNumber[n] && k <= n; ++k) {
            c_.tablePlaces[TablePlaceIndex(n, k)]->setPicture(&pictures.Tile(n));
            c_.tablePlaces[TablePlaceIndex(n, k)]->show();
        }
    }
}

void BoardView::ShowDeclarationBubble(int player, int number)
{
    c_.declarationBubbles[player - 1]->setPicture(&Pictures::Get().Bubble(number));
    c_.declarationBubbles[player - 1]->show();
}

void BoardView::ShowHitOrMissBubble(bool hit)
{
    const Pictures& pictures = Pictures::Get();
    c_.hitOrMissBubble->setPicture(hit ? &pictures.HitBubble() : &pictures.MissBubble());
    c_.hitOrMissBubble->show();
}

void BoardView::HideBubbles()
{
    for (PictureBox* bubble : c_.declarationBubbles)
        bubble->hide();
    c_.hitOrMissBubble->hide();
}

// Only the players in the game get a label; the others stay hidden from ClearBoard.
void BoardView::ShowPoints(const PlayerTable& points, int playerCount)
{
    for (int p = 1; p <= playerCount; ++p) {
        c_.pointsLabels[p - 1]->setText(Text(game_.words().PointsText(points[p])));
        c_.pointsLabels[p - 1]->show();
    }
}

void BoardView::Show(const ShownStep& step)
{
    // A deal hides the bubbles and clears the board before drawing, so that the last round's
    // badges, points and revealed places do not remain. A reveal hides the hand place the tile
    // left and redraws the table from the new counts. YourTurn draws nothing of its own.
    std::visit(Overloaded{
                   [this](const shown::Deal& deal) {
                       HideBubbles();
                       ClearBoard();
                       ShowPlayerNames(deal.playerCount);
                       ShowHands(deal.hand, deal.playerCount, deal.handSize);
                       ShowFaceUpTiles(deal.table);
                   },
                   [this](const step::Declaration& declaration) {
                       ShowDeclarationBubble(declaration.player, declaration.number);
                   },
                   [this](const step::Hit&) { ShowHitOrMissBubble(true); },
                   [this](const step::Miss&) { ShowHitOrMissBubble(false); },
                   [this](const step::Reveal& reveal) {
                       c_.handPlaces[HandPlaceIndex(reveal.player, reveal.slot)]->hide();
                       ShowFaceUpTiles(reveal.table);
                   },
                   [this](const step::Place& place) {
                       c_.placeBadges[place.player - 1]->setPicture(&Pictures::Get().Badge(place.place));
                       c_.placeBadges[place.player - 1]->show();
                   },
                   [this](const step::End& end) { ShowPoints(end.points, end.playerCount); },
                   [this](const shown::BubblesDown&) { HideBubbles(); },
                   [](const shown::YourTurn&) {},
               },
               step);
    // After every step, YourTurn included, the cue and the accessible descriptions follow the
    // board as it now is.
    UpdateTurnCue();
    accessibility_->Refresh();
}

void BoardView::CatchUp()
{
    UpdateTurnCue();
    accessibility_->Refresh();
}

void BoardView::setTurnCueShown(bool shown)
{
    cueShown_ = shown;
    UpdateTurnCue();
}

// The buttons are dimmed only while the cue is on and a click would be ignored. The highlight is
// nobody when the cue is off, the human when they may declare, and otherwise the player the board
// says is declaring.
void BoardView::UpdateTurnCue()
{
    const bool mayDeclare = game_.HumanMayDeclare();
    for (PictureBox* button : c_.numberButtons)
        button->setDimmed(cueShown_ && !mayDeclare);
    Highlight(!cueShown_ ? 0 : mayDeclare ? kHuman : game_.board().Declaring());
}

// Player 0 means no highlight.
void BoardView::Highlight(int player)
{
    // Returning early keeps namePalette_ from saving the lit colours of a label that is already
    // highlighted.
    if (player == highlighted_)
        return;
    // The old label gets its colours back before the new one's are saved, since one saved palette
    // serves both.
    if (highlighted_ != 0)
        c_.nameLabels[highlighted_ - 1]->setPalette(namePalette_);
    if (player != 0) {
        QLabel* name = c_.nameLabels[player - 1];
        namePalette_ = name->palette();
        QPalette lit = namePalette_;
        lit.setColor(QPalette::WindowText, kHighlightInk);
        lit.setColor(QPalette::Window, kHighlightPaper);
        name->setPalette(lit);
    }
    highlighted_ = player;
}

} // namespace kazura
