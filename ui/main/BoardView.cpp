// Builds the controls in their fixed places and draws deals, reveals, bubbles, badges and points.
#include "BoardView.h"

#include "Fonts.h"
#include "Layout.h"
#include "WindowLook.h"

namespace kazura {

namespace {

const QColor kDarkGreen(0, 64, 0);
const QColor kTableGreen(0, 128, 0);

PictureBox* MakePicture(QWidget* parent, const QRect& place)
{
    auto* box = new PictureBox(parent);
    box->setGeometry(place);
    return box;
}

} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(layout::Px(layout::kClientWidth), layout::Px(layout::kClientHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDarkGreen);
    setPalette(palette);
    CreateControls();
    ClearBoard();
    for (QLabel* name : Label2)
        name->hide();
}

void BoardView::CreateControls()
{
    // Created back to front: a later sibling is drawn over an earlier one.
    Shape1 = new QWidget(this);
    Shape1->setGeometry(layout::kTableArea);
    Shape1->setAutoFillBackground(true);
    QPalette table = Shape1->palette();
    table.setColor(QPalette::Window, kTableGreen);
    Shape1->setPalette(table);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int p = 1; p <= 5; ++p) {
        for (int s = 1; s <= 7; ++s)
            Image1[(p - 1) * 7 + (s - 1)] = MakePicture(this, layout::HandPlace(p, s));
    }
    for (int n = 1; n <= 7; ++n) {
        for (int k = 1; k <= n; ++k)
            Image2[n * (n - 1) / 2 + k - 1] = MakePicture(this, layout::TablePlace(n, k));
    }
    Label1 = MakeLabel(this, QStringLiteral("KAZURA"), layout::kTitle, Qt::black, QColor(255, 255, 0), ScriptFont(48));
    for (int p = 1; p <= 5; ++p)
        Label2[p - 1] =
            MakeLabel(this, kPlayerNames[p - 1], layout::NameLabel(p), Qt::white, kDarkGreen, GothicFont(15.75, true));
    for (int p = 1; p <= 5; ++p)
        Image3[p - 1] = MakePicture(this, layout::Bubble(p));
    Label3 = MakeLabel(this, QStringLiteral("場のタイル"), layout::kTableCaption, Qt::white, kTableGreen,
                       GothicFont(24, false));
    const Pictures& pictures = Pictures::Get();
    for (int i = 0; i < 7; ++i) {
        PictureBox* button = MakePicture(this, layout::NumberButton(i));
        button->setPicture(&pictures.Button(i + 1));
        button->setClickable(true);
        button->setAccessibleName(QString::number(i + 1));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &PictureBox::clicked, this, [this, i] { emit numberClicked(i); });
        Image4[i] = button;
    }
    Image5 = new PictureBox(this, PictureBox::Fit::OwnSize);
    Image5->move(layout::kHitOrMissAt);
    Image5->setPicture(&pictures.Bubble(8));
    for (int p = 1; p <= 5; ++p)
        Image6[p - 1] = MakePicture(this, layout::Badge(p));
    for (int p = 1; p <= 5; ++p)
        Label4[p - 1] = MakeLabel(this, QString(), layout::PointsLabel(p), Qt::white, kDarkGreen, GothicFont(20.25, true));
    // Only the number buttons take the mouse.
    for (QLabel* label : findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    HideBubbles();
}

void BoardView::ClearBoard()
{
    for (PictureBox* place : Image2) {
        place->setPicture(nullptr);
        place->show();
    }
    for (PictureBox* place : Image1) {
        place->setPicture(nullptr);
        place->show();
    }
    for (PictureBox* badge : Image6) {
        badge->setPicture(nullptr);
        badge->hide();
    }
    for (QLabel* points : Label4) {
        points->clear();
        points->hide();
    }
}

void BoardView::ShowPlayerNames(int playerCount)
{
    for (int i = 0; i < 5; ++i)
        Label2[i]->setVisible(i < playerCount);
}

void BoardView::ShowHands(const HandTable& hand, int playerCount, int handSize)
{
    const Pictures& pictures = Pictures::Get();
    for (int p = 1; p <= playerCount; ++p) {
        for (int s = 1; s <= handSize; ++s) {
            // The human never sees his own tiles.
            const int entry = p == 1 ? 8 : hand[p][s];
            Image1[(p - 1) * 7 + (s - 1)]->setPicture(entry ? &pictures.Tile(entry) : nullptr);
        }
    }
}

void BoardView::ShowFaceUpTiles(const NumberTable& faceUpPerNumber)
{
    for (PictureBox* place : Image2)
        place->hide();
    const Pictures& pictures = Pictures::Get();
    int start = 0;
    for (int n = 1; n <= 7; ++n) {
        for (int k = 1; k <= faceUpPerNumber[n] && k <= n; ++k) {
            Image2[start + k - 1]->setPicture(&pictures.Tile(n));
            Image2[start + k - 1]->show();
        }
        start += n;
    }
}

void BoardView::HideHandTile(int player, int slot)
{
    Image1[(player - 1) * 7 + (slot - 1)]->hide();
}

void BoardView::ShowDeclarationBubble(int player, int number)
{
    Image3[player - 1]->setPicture(&Pictures::Get().Bubble(number));
    Image3[player - 1]->show();
}

void BoardView::ShowHitOrMissBubble(bool hit)
{
    Image5->setPicture(&Pictures::Get().Bubble(hit ? 8 : 9));
    Image5->show();
}

void BoardView::HideBubbles()
{
    for (PictureBox* bubble : Image3)
        bubble->hide();
    Image5->hide();
}

void BoardView::ShowPlaceBadge(int player, int place)
{
    Image6[player - 1]->setPicture(&Pictures::Get().Badge(place));
    Image6[player - 1]->show();
}

QString BoardView::PointsText(int points)
{
    // Two characters right-aligned; 100 simply takes three.
    return QStringLiteral("%1点").arg(points, 2);
}

void BoardView::ShowPoints(const PlayerTable& points, int playerCount)
{
    for (int p = 1; p <= playerCount; ++p) {
        Label4[p - 1]->setText(PointsText(points[p]));
        Label4[p - 1]->show();
    }
}

} // namespace kazura
