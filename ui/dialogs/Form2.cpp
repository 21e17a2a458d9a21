// The settings dialog's controls, its loading from the settings and its "OK".
#include "Form2.h"

#include "ui/main/WindowLook.h"
#include "ui/main/Fonts.h"
#include "ui/main/Form1.h"
#include "ui/main/Layout.h"
#include "ui/main/Placement.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace kazura {

using layout::TwipRect;

namespace {

// Element k captions the option for k + 2 players.
const QString kPlayerCaptions[4] = {QStringLiteral("２人"), QStringLiteral("３人"), QStringLiteral("４人"),
                                    QStringLiteral("５人")};
// Element k captions the option for k + 1 games.
const QString kGameCaptions[10] = {QStringLiteral("１回"), QStringLiteral("２回"), QStringLiteral("３回"),
                                   QStringLiteral("４回"), QStringLiteral("５回"), QStringLiteral("６回"),
                                   QStringLiteral("７回"), QStringLiteral("８回"), QStringLiteral("９回"),
                                   QStringLiteral("10回")};

} // namespace

// The dialog keeps a reference to settings, so they must outlive it. The controls are made before
// Form_Load, because loading checks their buttons.
Form2::Form2(GameSettings& settings, QWidget& main) : QDialog(&main), settings_(settings)
{
    SetUpWindow(*this, QStringLiteral("設定変更"), 8295, 4425, QColor(192, 255, 192));
    CreateControls();
    Form_Load(main);
}

void Form2::CreateControls()
{
    const QFont optionFont = GothicFont(18, true);

    // Frame1 first, so the player buttons lying in its area are drawn over it.
    Frame1 = new QGroupBox(QStringLiteral("プレイヤー人数"), this);
    Frame1->setGeometry(TwipRect(360, 360, 5775, 1215));
    Frame1->setFont(optionFont);

    // The button ids are the player counts themselves (2 to 5), so Form_Load can look a button up
    // by settings_.playerCount directly.
    players_ = new QButtonGroup(this);
    players_->setExclusive(true);
    const int playerLefts[4] = {720, 2040, 3360, 4680};
    const int playerWidths[4] = {1215, 1215, 1095, 1215};
    for (int k = 0; k < 4; ++k) {
        // Player options are children of the dialog, not of Frame1, so their places are in dialog
        // coordinates and they only lie over the frame.
        Option1[k] = new QRadioButton(kPlayerCaptions[k], this);
        Option1[k]->setGeometry(TwipRect(playerLefts[k], 720, playerWidths[k], 615));
        Option1[k]->setFont(optionFont);
        players_->addButton(Option1[k], k + 2);
    }

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(TwipRect(6600, 720, 1215, 855));
    Command1->setFont(GothicFont(15.75, true));
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    Frame2 = new QGroupBox(QStringLiteral("プレイ回数"), this);
    Frame2->setGeometry(TwipRect(360, 1920, 7575, 2175));
    Frame2->setFont(optionFont);

    // Places within Frame2: two rows of five.
    games_ = new QButtonGroup(this);
    games_->setExclusive(true);
    const int gameLefts[5] = {360, 1800, 3240, 4680, 6120};
    for (int k = 0; k < 10; ++k) {
        // Game options are children of Frame2, so their places are measured from the frame's
        // corner.
        Option2[k] = new QRadioButton(kGameCaptions[k], Frame2);
        // For example, k = 7 gives left gameLefts[2] = 3240, the second row at 1200 and width
        // 1095; only k = 9 is widened to 1215.
        Option2[k]->setGeometry(TwipRect(gameLefts[k % 5], k < 5 ? 480 : 1200, k == 9 ? 1215 : 1095, 615));
        Option2[k]->setFont(optionFont);
        // Ids 1 to 10 equal the game counts, matching settings_.gamesPerSeries.
        games_->addButton(Option2[k], k + 1);
    }

    // The frames take no focus; Tab runs through the player buttons, "OK", then the games.
    QWidget* previous = Option1[0];
    for (QWidget* next : {static_cast<QWidget*>(Option1[1]), static_cast<QWidget*>(Option1[2]),
                          static_cast<QWidget*>(Option1[3]), static_cast<QWidget*>(Command1)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QRadioButton* option : Option2) {
        setTabOrder(previous, option);
        previous = option;
    }
}

void Form2::Form_Load(const QWidget& main)
{
    PlaceBesideMain(*this, main);
    // button() gives null for an id no member has, so a stored count outside the range leaves that
    // group with nothing checked.
    if (QAbstractButton* players = players_->button(settings_.playerCount))
        players->setChecked(true);
    if (QAbstractButton* games = games_->button(settings_.gamesPerSeries))
        games->setChecked(true);
}

void Form2::Command1_Click()
{
    // With an exclusive group, at most one option is checked. If none is, the stored value stays
    // as it was.
    for (int k = 0; k < 4; ++k) {
        if (Option1[k]->isChecked())
            settings_.playerCount = k + 2;
    }
    for (int k = 0; k < 10; ++k) {
        if (Option2[k]->isChecked())
            settings_.gamesPerSeries = k + 1;
    }
    // accept() closes the dialog with the Accepted result only after both settings are written.
    accept();
}

} // namespace kazura
