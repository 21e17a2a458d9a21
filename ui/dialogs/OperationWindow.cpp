// The operation window's one picture.
#include "ui/dialogs/OperationWindow.h"

#include "play/HelpTexts.h"
#include "ui/common/Language.h"
#include "ui/common/Layout.h"
#include "ui/common/Placement.h"
#include "ui/common/WindowLook.h"
#include "ui/dialogs/HelpPicture.h"
#include "ui/game/QtWords.h"

#include <QListWidget>
#include <QRegularExpression>

namespace kazura {

OperationWindow::OperationWindow(QWidget& main) : QDialog(&main)
{
    SetUpWindow(*this, tr("操作の説明"), 6885, 6210, QColor(192, 255, 192));
    picture =
        new HelpPicture(WrittenPicture(QStringLiteral("help/operation")), layout::TwipRect(360, 360, 6135, 5535), this);
    picture->setAccessibleName(tr("操作の説明の絵"));
    // The description is set first because the reading list below is cut from it.
    picture->setAccessibleDescription(Text(OperationText(QtTranslate)));
    // The callouts as a list, one sentence each.
    picture
        ->AddReading(picture->accessibleDescription().split(QRegularExpression(QStringLiteral("(?<=[。.])\\s*")),
                                                            Qt::SkipEmptyParts))
        ->setFocus(Qt::OtherFocusReason);
    PlaceBesideMain(*this, main);
}

} // namespace kazura
