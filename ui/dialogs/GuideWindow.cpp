// The guide's page: how to start, a turn, the points, the notes and the hint, a series, what is remembered.
#include "ui/dialogs/GuideWindow.h"

#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Layout.h"
#include "ui/common/Placement.h"
#include "ui/common/WindowLook.h"
#include "ui/dialogs/HelpPicture.h"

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
    const QStringList sections = {
        tr("<p><b>始める</b>　「ゲーム」の「開始」（Ctrl+N）でタイルが配られます。人数と何回戦かは「オプション」の"
           "「設定変更」で選びます。</p>"),
        tr("<p><b>手番</b>　ほかの人のタイルは見えますが、自分のタイルは見えません。自分の番には、自分のタイルに"
           "あると思う数を右下のボタンか数字キー 1〜7 で宣言します。持っていれば「当たり」で、そのタイルを場に"
           "出します。2、3人なら当たると続けて宣言でき、4、5人ならいつも次の人の番です。</p>"),
        tr("<p><b>得点</b>　タイルを全部場に出した人から順位がつき、そのときまだ全員の手に伏せて残っている数の合計が"
           "得点になります。最後の人は 0 点です。ゲームは全員が上がるまで続きます。</p>"),
        tr("<p><b>推理メモとヒント</b>　「推理メモ」（Ctrl+D）は数ごとに、総数、あなたに見えている枚数"
           "（ほかの人の手と場）、見えていない枚数、宣言してはずれたかを表にします。あなたのタイルになりうるのは、"
           "見えていない枚数が残っていて、まだはずれていない数だけです。「ヒント」（H）は自分の番に、ありうる数の"
           "うち見えていない枚数がいちばん多い数を教えます（同じなら大きい数。伏せたまま残った数は、先に上がった人の"
           "得点になるからです）。</p>"),
        tr("<p><b>続けて遊ぶ</b>　何回戦かのシリーズでは、ゲームの後に成績の窓が開きます。閉じてから「開始」で"
           "次のゲームへ進みます。</p>"),
        tr("<p><b>次回に引き継ぐ設定</b>　速さ、手番の表示、経過と推理メモの窓が開いていたかとその場所は、次に"
           "起動したときも同じです。</p>")};
    text->setHtml(sections.join(QString()));
    // The keyboard moves an unseen caret, so a screen reader reads the page line by line with the arrows.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setCursorWidth(0);
    text->setTabChangesFocus(true);
    text->setFocus();
    PlaceBesideMain(*this, main);
}

} // namespace kazura
