// The guide's page: how to start, a turn, the points, the notes and the hint, a series, what is remembered.
#include "ui/dialogs/GuideWindow.h"

#include "play/HelpTexts.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Layout.h"
#include "ui/common/Placement.h"
#include "ui/common/WindowLook.h"
#include "ui/dialogs/HelpPicture.h"
#include "ui/game/QtWords.h"

#include <QTextBrowser>

namespace kazura {

using layout::TwipRect;

GuideWindow::GuideWindow(QWidget& main) : QDialog(&main)
{
    SetUpWindow(*this, tr("遊び方ガイド"), 13335, 6300, QColor(192, 255, 192));
    picture =
        new HelpPicture(WrittenPicture(QStringLiteral("help/operation")), layout::TwipRect(180, 180, 6135, 5535), this);
    picture->setAccessibleName(tr("盤面の絵"));
    picture->setAccessibleDescription(tr("上の段に相手のタイル、中央の緑に場のタイル、下の段にあなたの伏せたタイル、"
                                         "右下に１から７の宣言ボタン。"));

    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("GuideText"));
    text->setGeometry(TwipRect(6495, 180, 6660, 5940));
    text->setAccessibleName(tr("遊び方ガイド"));
    text->setFont(GothicFont(10, false));
    text->setOpenLinks(false);
    QString page;
    for (const std::string& paragraph : GuideParagraphs(QtTranslate, {"Ctrl+N", "Ctrl+D", "H"}))
        page += Text(paragraph);
    page += tr("<p><b>次回に引き継ぐ設定</b>　速さ、手番の表示、経過と推理メモの窓が開いていたかとその場所は、次に"
               "起動したときも同じです。</p>");
    text->setHtml(page);
    // The keyboard moves an unseen caret, so a screen reader reads the page line by line with the arrows.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setCursorWidth(0);
    text->setTabChangesFocus(true);
    text->setFocus();
    PlaceBesideMain(*this, main);
}

} // namespace kazura
