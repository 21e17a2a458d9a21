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
    SetUpWindow(*this, tr("遊び方ガイド"), 13335, 7740, QColor(192, 255, 192));
    picture =
        new HelpPicture(WrittenPicture(QStringLiteral("help/operation")), layout::TwipRect(180, 180, 6135, 5535), this);
    picture->setAccessibleName(tr("盤面の絵"));
    picture->setAccessibleDescription(tr("上の段に相手のタイル、中央の緑に場のタイル、下の段にあなたの伏せたタイル、"
                                         "右下に１から７の宣言ボタン。"));

    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("GuideText"));
    text->setGeometry(TwipRect(6495, 180, 6660, 7380));
    text->setAccessibleName(tr("遊び方ガイド"));
    text->setFont(GothicFont(10, false));
    text->setOpenLinks(false);
    const QStringList sections = {
        tr("<h3>始める</h3><p>「ゲーム」の「開始」(Ctrl+N) でタイルが配られます。人数と何回戦かは「オプション」の"
           "「設定変更」で選びます。</p>"),
        tr("<h3>手番</h3><p>ほかの人のタイルは見えますが、自分のタイルは見えません。自分の番には、自分のタイルに"
           "あると思う数を右下のボタンか数字キー 1〜7 で宣言します。持っていれば「当たり」で、そのタイルが場へ"
           "出ます。2、3人なら当たると続けて宣言でき、4、5人ならいつも次の人の番です。</p>"),
        tr("<h3>得点</h3><p>タイルを全部出した人から順位がつき、そのときまだ全員の手に伏せて残っている数の合計が"
           "得点になります。最後の人は 0 点です。ゲームは全員が上がるまで続きます。</p>"),
        tr("<h3>推理メモとヒント</h3><p>「推理メモ」(Ctrl+D) は数ごとに、全部の枚数、あなたに見えている枚数 "
           "(ほかの人の手と場)、見えていない枚数、宣言してはずれたかを表にします。見えていない枚数があり、"
           "はずれていない数だけが、あなたのタイルでありえます。「ヒント」(H) はあなたの番に、ありうる数のうち"
           "見えていない枚数がいちばん多い数を教えます (同じなら小さい数)。</p>"),
        tr("<h3>続けて遊ぶ</h3><p>何回戦かのシリーズでは、ゲームの後に成績の窓が開きます。閉じてから「開始」で"
           "次のゲームへ進みます。</p>"),
        tr("<h3>覚えておくこと</h3><p>速さ、手番の表示、経過と推理メモの窓が開いていたかとその場所は、次に"
           "起動したときも同じです。</p>")};
    text->setHtml(sections.join(QString()));
    text->setFocus();
    PlaceBesideMain(*this, main);
}

} // namespace kazura
