// The version window's logo and texts.
#include "Form5.h"

#include "HelpPicture.h"
#include "ui/main/WindowLook.h"
#include "ui/main/Fonts.h"
#include "ui/main/Layout.h"
#include "ui/main/Placement.h"

#include <QLabel>

namespace kazura {

using layout::TwipRect;

// The main window is the parent and owns the dialog. Form_Load runs last, so the placement uses
// the fixed size set just before.
Form5::Form5(QWidget& main) : QDialog(&main)
{
    // One colour serves both the window and the version label's paper, so the label blends into
    // the background.
    const QColor background(192, 192, 255);
    SetUpWindow(*this, QStringLiteral("バージョン情報"), 5190, 2130, background);
    Image1 = new HelpPicture(QStringLiteral(":/help/logo"), TwipRect(240, 240, 1260, 1680), this);
    Image1->setAccessibleName(QStringLiteral("KAZURA のロゴ"));
    Label1 = MakeLabel(this, QStringLiteral("KAZURA"), TwipRect(2040, 360, 2655, 615), Qt::black, QColor(255, 255, 0),
                       ScriptFont(24));
    Label2[0] = MakeLabel(this, QStringLiteral("Ver2  2009年3月14日作成"), TwipRect(1800, 1320, 3135, 375), Qt::black,
                          background, GothicFont(12, true));
    Form_Load(main);
}

void Form5::Form_Load(const QWidget& main)
{
    PlaceBesideMain(*this, main);
}

} // namespace kazura
