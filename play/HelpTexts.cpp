/*
 * Builds the help windows' texts by passing Japanese source strings, each with its window's
 * context, through the caller's lookup. The guide's first and fourth paragraphs also hand the
 * face's key names to Arg for their %1 and %2 markers. The rules and operation texts are returned
 * just as looked up.
 */
#include "play/HelpTexts.h"

namespace kazura {

namespace {

// A text of the catalogue without a count, looked up as lupdate reads it: translate(context, source).
auto Texts(const Translate& lookup)
{
    // Captures the lookup by reference, so the returned lambda must not outlive it; each caller
    // below uses it only within its own call.
    return [&lookup](const char* context, const char* source) { return lookup(context, source, nullptr, -1); };
}

} // namespace

std::array<std::string, 5> GuideParagraphs(const Translate& lookup, const GuideKeys& keys)
{
    const auto translate = Texts(lookup);
    // The context strings must stay literal and equal to the window's class name so that the texts
    // are found under them, and the five paragraphs keep the order the header promises: start,
    // turn, points, notes and hint, series.
    return {
        Arg(translate(
                "kazura::GuideWindow",
                "<p><b>始める</b>　「ゲーム」の「開始」（%1）でタイルが配られます。人数と何回戦かは「オプション」の"
                "「設定変更」で選びます。</p>"),
            {keys.start}),
        translate("kazura::GuideWindow",
                  "<p><b>手番</b>　ほかの人のタイルは見えますが、自分のタイルは見えません。自分の番には、自分のタイルに"
                  "あると思う数を右下のボタンか数字キー 1〜7 で宣言します。持っていれば「当たり」で、そのタイルを場に"
                  "出します。2、3人なら当たると続けて宣言でき、4、5人ならいつも次の人の番です。</p>"),
        translate("kazura::GuideWindow",
                  "<p><b>得点</b>　タイルを全部場に出した人から順位がつき、そのときまだ全員の手に伏せて残っている数の"
                  "合計が得点になります。最後の人は 0 点です。ゲームは全員が上がるまで続きます。</p>"),
        Arg(translate("kazura::GuideWindow",
                      "<p><b>推理メモとヒント</b>　「推理メモ」（%1）は数ごとに、総数、あなたに見えている枚数"
                      "（ほかの人の手と場）、見えていない枚数、宣言してはずれたかを表にします。あなたのタイルになり"
                      "うるのは、見えていない枚数が残っていて、まだはずれていない数だけです。「ヒント」（%2）は自分の"
                      "番に、ありうる数のうち見えていない枚数がいちばん多い数を教えます（同じなら大きい数。伏せたまま"
                      "残った数は、先に上がった人の得点になるからです）。</p>"),
            {keys.notes, keys.hint}),
        translate("kazura::GuideWindow",
                  "<p><b>続けて遊ぶ</b>　何回戦かのシリーズでは、ゲームの後に成績の窓が開きます。閉じてから「開始」で"
                  "次のゲームへ進みます。</p>"),
    };
}

std::array<std::string, 3> RulesTexts(const Translate& lookup)
{
    const auto translate = Texts(lookup);
    // The CR LF line breaks and full-width digits are part of the source strings themselves, so
    // the lookup matches only this exact text; changing a break changes the key.
    return {
        translate("kazura::RulesWindow", "原作ゲームの考案者に感謝。\r\n"
                                         "自分のタイルの数字を推理して\r\n"
                                         "宣言し、当たれば捨てることが\r\n"
                                         "できる。一番早く自分のタイルを\r\n"
                                         "すべて捨てた人の勝ち。\r\n"),
        translate("kazura::RulesWindow", "２，３人の場合：タイルを捨てる\r\n"
                                         "ことができたら、続けて自分の\r\n"
                                         "番を行うことができる。\r\n"
                                         "４，５人の場合：タイルを捨てら\r\n"
                                         "れても捨てられなくても、次の\r\n"
                                         "人の番になる。\r\n"),
        translate("kazura::RulesWindow", "タイルは、１が１枚、２が２枚、…\r\n"
                                         "７が７枚と数字＝枚数である。\r\n"),
    };
}

std::string OperationText(const Translate& lookup)
{
    const auto translate = Texts(lookup);
    // One text whose three sentences each describe one callout of the picture, in its order.
    return translate("kazura::OperationWindow",
                     "上の段は相手のタイル、中央の緑は場のタイル。自分のタイルは下の段に伏せて表示され、"
                     "すべて無くなると順位・得点表示。宣言時は右下の１から７のボタンを押す。"
                     "宣言した数字は名前の横に出て、当たれば当たりと表示される。");
}

} // namespace kazura
