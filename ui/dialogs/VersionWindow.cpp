// The version window's logo and texts.
#include "ui/dialogs/VersionWindow.h"

#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/common/Placement.h"
#include "ui/common/WindowLook.h"
#include "ui/dialogs/HelpPicture.h"

#include <QLabel>
#include <QListWidget>

namespace kazura {

using layout::TwipRect;

VersionWindow::VersionWindow(QWidget& main) : QDialog(&main)
{
    const QColor background(192, 192, 255);
    SetUpWindow(*this, tr("バージョン情報"), 5190, 2130, background);
    logoPicture = new HelpPicture(QStringLiteral(":/help/logo"), TwipRect(240, 240, 1260, 1680), this);
    logoPicture->setAccessibleName(tr("KAZURA のロゴ"));
    titleLabel = MakeLabel(this, QStringLiteral("KAZURA"), TwipRect(2040, 360, 2655, 615), Qt::black,
                           QColor(255, 255, 0), ScriptFont(24));
    versionLabel = MakeLabel(this, tr("Ver2  2009年3月14日作成"), TwipRect(1800, 1320, 3135, 375), Qt::black,
                             background, GothicFont(12, true));
    // The keyboard starts on the version line, so that a screen reader says it as the window opens.
    QListWidget* reading = logoPicture->AddReading({QStringLiteral("KAZURA ") + versionLabel->text().simplified()});
    reading->setAccessibleName(windowTitle());
    reading->setFocus(Qt::OtherFocusReason);
    PlaceBesideMain(*this, main);
}

} // namespace kazura
