// Builds the controls in their fixed places and draws deals, reveals, bubbles, badges and points.
#include "ui/main/BoardView.h"

#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/common/WindowLook.h"

#include <QEvent>

namespace kazura {

namespace {

// kDarkGreen fills the window and sits behind the names and points; kTableGreen fills the table
// area and its caption, so each label blends with what lies under it.
const QColor kDarkGreen(0, 64, 0);
const QColor kTableGreen(0, 128, 0);

// The box is a child of parent, which owns and deletes it; it takes exactly the given rectangle.
PictureBox* MakePicture(QWidget* parent, const QRect& place)
{
    auto* box = new PictureBox(parent);
    box->setGeometry(place);
    return box;
}

// Keeps a text label drawn as before when the keyboard comes to it: the label is told nothing of the focus, which
// screen readers still hear of.
class KeepLabelLook : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns true for FocusIn alone, so the label never handles that event; every other event,
    // FocusOut included, reaches it as usual.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FocusIn; }
};

} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    accessibility = new BoardAccessibility(*this);
    setFixedSize(layout::Px(layout::kClientWidth), layout::Px(layout::kClientHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDarkGreen);
    setPalette(palette);
    // CreateControls must come before ClearBoard, which dereferences every hand and table place;
    // the arrays hold nullptr until they are filled.
    CreateControls();
    ClearBoard();
    // Names stay hidden until a Names step tells how many players there are.
    for (QLabel* name : nameLabels)
        name->hide();
}

void BoardView::CreateControls()
{
    // Created back to front: a later sibling is drawn over an earlier one.
    tableArea = new QWidget(this);
    tableArea->setGeometry(layout::kTableArea);
    tableArea->setAutoFillBackground(true);
    QPalette table = tableArea->palette();
    table.setColor(QPalette::Window, kTableGreen);
    tableArea->setPalette(table);
    // Clicks pass through the table's background to whatever lies beneath it.
    tableArea->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A place is made for every slot of every possible player, whatever the current player count.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (int s = 1; s <= kMaxSlots; ++s)
            handPlaces[HandPlaceIndex(p, s)] = MakePicture(this, layout::HandPlace(p, s));
    }
    // Column n holds n places, one for each tile of that number; for example, number 3 gets places
    // k = 1 to 3.
    for (int n = 1; n <= kHighestNumber; ++n) {
        for (int k = 1; k <= n; ++k)
            tablePlaces[TablePlaceIndex(n, k)] = MakePicture(this, layout::TablePlace(n, k));
    }
    titleLabel =
        MakeLabel(this, QStringLiteral("KAZURA"), layout::kTitle, Qt::black, QColor(255, 255, 0), ScriptFont(48));
    for (int p = 1; p <= kMaxPlayers; ++p)
        nameLabels[p - 1] =
            MakeLabel(this, PlayerName(p), layout::NameLabel(p), Qt::white, kDarkGreen, GothicFont(15.75, true));
    for (int p = 1; p <= kMaxPlayers; ++p)
        declarationBubbles[p - 1] = MakePicture(this, layout::Bubble(p));
    tableCaption =
        MakeLabel(this, tr("場のタイル"), layout::kTableCaption, Qt::white, kTableGreen, GothicFont(24, false));
    const Pictures& pictures = Pictures::Get();
    // Button i stands for number i + 1, and the lambda captures i by value, so button 0 emits
    // numberClicked(1).
    for (int i = 0; i < kHighestNumber; ++i) {
        PictureBox* button = MakePicture(this, layout::NumberButton(i));
        button->setPicture(&pictures.Button(i + 1));
        button->setClickable(true);
        button->setKeyboardPressable(true);
        button->setAccessibleName(QString::number(i + 1));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &PictureBox::clicked, this, [this, i] { emit numberClicked(i + 1); });
        numberButtons[i] = button;
    }
    // OwnSize takes its size from the picture, so the bubble is only moved, never given a
    // rectangle.
    hitOrMissBubble = new PictureBox(this, PictureBox::Fit::OwnSize);
    hitOrMissBubble->move(layout::kHitOrMissAt);
    hitOrMissBubble->setPicture(&pictures.HitBubble());
    for (int p = 1; p <= kMaxPlayers; ++p)
        placeBadges[p - 1] = MakePicture(this, layout::Badge(p));
    for (int p = 1; p <= kMaxPlayers; ++p)
        pointsLabels[p - 1] =
            MakeLabel(this, QString(), layout::PointsLabel(p), Qt::white, kDarkGreen, GothicFont(20.25, true));
    // Only the number buttons take the mouse. The title and the human's points may hold the keyboard, before a
    // deal and after the game; a text label that takes the focus lays its text out anew, a pixel apart.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->installEventFilter(new KeepLabelLook(label));
    }
    // HideBubbles also resets the declared and hit fields of shown_.
    HideBubbles();
}

void BoardView::ClearBoard()
{
    // Resetting to defaults zeroes every number and empties every optional, including the
    // declarations, although it does not hide the bubbles; a NewGame step calls HideBubbles first.
    shown_ = {};
    // Table places are shown empty here; ShowFaceUpTiles hides them all again and shows only the
    // ones it fills.
    for (PictureBox* place : tablePlaces) {
        place->setPicture(nullptr);
        place->show();
    }
    for (PictureBox* place : handPlaces) {
        place->setPicture(nullptr);
        place->show();
    }
    for (PictureBox* badge : placeBadges) {
        badge->setPicture(nullptr);
        badge->hide();
    }
    for (QLabel* points : pointsLabels) {
        points->clear();
        points->hide();
    }
}

void BoardView::ShowPlayerNames(int playerCount)
{
    // Labels for players beyond playerCount are hidden, so a smaller game after a larger one drops
    // the extra names.
    for (int i = 0; i < kMaxPlayers; ++i)
        nameLabels[i]->setVisible(i < playerCount);
}

void BoardView::ShowHands(const HumanHandView& hands, int playerCount, int handSize)
{
    const Pictures& pictures = Pictures::Get();
    for (int p = 1; p <= playerCount; ++p) {
        for (int s = 1; s <= handSize; ++s) {
            // kFaceDown draws the blank tile, any other nonzero value draws that number's face,
            // and 0 leaves the place empty. Slots past handSize keep whatever they showed before.
            const int number = hands.At(p, s);
            const Picture* picture = number == Shown::kFaceDown ? &pictures.BlankTile()
                                     : number                   ? &pictures.Tile(number)
                                                                : nullptr;
            handPlaces[HandPlaceIndex(p, s)]->setPicture(picture);
            shown_.hand[HandPlaceIndex(p, s)] = number;
        }
    }
}

void BoardView::ShowFaceUpTiles(const NumberTable& faceUpPerNumber)
{
    // Every place is hidden first, so a place emptied since the last call disappears.
    for (PictureBox* place : tablePlaces)
        place->hide();
    shown_.faceUp = faceUpPerNumber;
    const Pictures& pictures = Pictures::Get();
    for (int n = 1; n <= kHighestNumber; ++n) {
        // The k <= n bound caps each column at its own height: with faceUp[3] = 5, only 3 places
        // show, while shown_.faceUp keeps the 5.
        for (int k = 1; k <= faceUpPerNumber[n] && k <= n; ++k) {
            tablePlaces[TablePlaceIndex(n, k)]->setPicture(&pictures.Tile(n));
            tablePlaces[TablePlaceIndex(n, k)]->show();
        }
    }
}

void BoardView::HideHandTile(int player, int slot)
{
    // The place is hidden, not cleared, and shown_ records 0 for it; ClearBoard shows it again.
    handPlaces[HandPlaceIndex(player, slot)]->hide();
    shown_.hand[HandPlaceIndex(player, slot)] = 0;
}

void BoardView::ShowDeclarationBubble(int player, int number)
{
    // Players are numbered from 1; the arrays are indexed from 0.
    declarationBubbles[player - 1]->setPicture(&Pictures::Get().Bubble(number));
    shown_.declared[player - 1] = number;
    declarationBubbles[player - 1]->show();
}

void BoardView::ShowHitOrMissBubble(bool hit)
{
    const Pictures& pictures = Pictures::Get();
    hitOrMissBubble->setPicture(hit ? &pictures.HitBubble() : &pictures.MissBubble());
    shown_.hit = hit;
    hitOrMissBubble->show();
}

void BoardView::HideBubbles()
{
    for (PictureBox* bubble : declarationBubbles)
        bubble->hide();
    hitOrMissBubble->hide();
    shown_.declared = {};
    // reset() leaves hit empty, which differs from a miss (false).
    shown_.hit.reset();
}

void BoardView::ShowPlaceBadge(int player, int place)
{
    placeBadges[player - 1]->setPicture(&Pictures::Get().Badge(place));
    shown_.place[player - 1] = place;
    placeBadges[player - 1]->show();
}

QString BoardView::PointsText(int points)
{
    // Two characters right-aligned; 100 simply takes three.
    return tr("%1点", nullptr, points).arg(points, 2);
}

void BoardView::ShowPoints(const PlayerTable& points, int playerCount)
{
    // Labels of players beyond playerCount keep their old text and visibility.
    for (int p = 1; p <= playerCount; ++p) {
        pointsLabels[p - 1]->setText(PointsText(points[p]));
        shown_.points[p - 1] = points[p];
        pointsLabels[p - 1]->show();
    }
}

void BoardView::Show(const ShownStep& step)
{
    // Deal and Table both redraw the table; any step kind not listed here, such as YourTurn,
    // changes nothing on the board.
    if (std::holds_alternative<shown::NewGame>(step)) {
        HideBubbles();
        ClearBoard();
    } else if (const auto* names = std::get_if<shown::Names>(&step)) {
        ShowPlayerNames(names->playerCount);
    } else if (const auto* hands = std::get_if<shown::Hands>(&step)) {
        ShowHands(hands->hand, hands->playerCount, hands->handSize);
    } else if (const auto* deal = std::get_if<shown::Deal>(&step)) {
        ShowFaceUpTiles(deal->table);
    } else if (const auto* table = std::get_if<shown::Table>(&step)) {
        ShowFaceUpTiles(table->table);
    } else if (const auto* declaration = std::get_if<shown::Declaration>(&step)) {
        ShowDeclarationBubble(declaration->player, declaration->number);
    } else if (const auto* result = std::get_if<shown::HitOrMiss>(&step)) {
        ShowHitOrMissBubble(result->hit);
    } else if (const auto* reveal = std::get_if<shown::Reveal>(&step)) {
        HideHandTile(reveal->player, reveal->slot);
    } else if (const auto* place = std::get_if<shown::Place>(&step)) {
        ShowPlaceBadge(place->player, place->place);
    } else if (const auto* points = std::get_if<shown::Points>(&step)) {
        ShowPoints(points->points, points->playerCount);
    }
}

} // namespace kazura
