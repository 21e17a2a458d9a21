<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>kazura::BoardView</name>
    <message>
        <source>場のタイル</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>kazura::FileReasons</name>
    <message>
        <source>空き容量がありません</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限に達しました</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>読み書きの途中でエラーが起きました</source>
        <translation>an input/output error occurred</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか、循環しています</source>
        <translation>too many symbolic links, or a loop of them</translation>
    </message>
    <message>
        <source>フォルダーです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>フォルダーではありません</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>同じ名前のファイルかフォルダーがすでにあります</source>
        <translation>a file or folder with that name already exists</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>ファイルかデバイスが使用中です</source>
        <translation>the file or device is busy</translation>
    </message>
    <message>
        <source>システムのエラー（番号 %1）</source>
        <translation>system error (number %1)</translation>
    </message>
    <message>
        <source>通常のファイルではありません（パイプやデバイスなど）</source>
        <translation>not a regular file (a pipe, a device or the like)</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります</source>
        <translation>a folder has that name</translation>
    </message>
    <message>
        <source>同じ名前のシンボリックリンクがあります</source>
        <translation>a symbolic link has the file&apos;s name</translation>
    </message>
    <message>
        <source>ファイルが読み取り専用です</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>ほかのプログラムが成績を保存しています</source>
        <translation>another program is saving the record</translation>
    </message>
    <message>
        <source>成績を置くフォルダーが決まりません（XDG_DATA_HOME も HOME も絶対パスではありません）</source>
        <translation>there is no folder to keep the record in (neither XDG_DATA_HOME nor HOME is an absolute path)</translation>
    </message>
    <message>
        <source>ほかのユーザーのフォルダーです。ゲームと成績は自分のフォルダーに置いてください</source>
        <translation>the folder belongs to another user; keep the game and its record in a folder of your own</translation>
    </message>
    <message>
        <source>ほかのユーザーも書き込めるフォルダーです。自分だけが書き込めるようにしてください（chmod go-w）</source>
        <translation>other users can write in this folder; make it writable by you alone (chmod go-w)</translation>
    </message>
    <message>
        <source>アクセス制御リスト（ACL）でほかのユーザーも書き込めるフォルダーです。ACL を外してください（setfacl -b）</source>
        <translation>other users can write in this folder through its access control list (ACL); remove the list (setfacl -b)</translation>
    </message>
    <message>
        <source>Shift_JIS の文字ではないバイトがあります</source>
        <translation>bytes that are not Shift_JIS text</translation>
    </message>
    <message>
        <source>引用符で始まる文字列が閉じていません</source>
        <translation>a quoted text is not closed</translation>
    </message>
    <message>
        <source>閉じる引用符の後に文字があります</source>
        <translation>text after a closing quote</translation>
    </message>
    <message>
        <source>値が 32 個に足りません</source>
        <translation>fewer than 32 values</translation>
    </message>
    <message>
        <source>値が 32 個より多くあります</source>
        <translation>more than 32 values</translation>
    </message>
    <message>
        <source>%1 番目の値が整数ではありません</source>
        <translation>value %1 is not a whole number</translation>
    </message>
    <message>
        <source>%1 番目の値が平均点の文字列ではありません</source>
        <translation>value %1 is not an average text</translation>
    </message>
    <message>
        <source>%1 番目の値が回数と点数から求めた平均点と合いません</source>
        <translation>value %1 is not the average of the games and points</translation>
    </message>
    <message>
        <source>壊れたファイルを %1 として残せませんでした: %2</source>
        <translation>the damaged file could not be kept as %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kazura::GameLogWindow</name>
    <message>
        <source>KAZURA経過</source>
        <translation>KAZURA Game Log</translation>
    </message>
    <message>
        <source>経過</source>
        <translation>Game Log</translation>
    </message>
</context>
<context>
    <name>kazura::GuideWindow</name>
    <message>
        <source>遊び方ガイド</source>
        <translation>Quick Guide</translation>
    </message>
    <message>
        <source>盤面の絵</source>
        <translation>Picture of the board</translation>
    </message>
    <message>
        <source>上の段に相手のタイル、中央の緑に場のタイル、下の段にあなたの伏せたタイル、右下に１から７の宣言ボタン。</source>
        <translation>Top rows: the other players&apos; tiles; the green middle: the tiles on the table; the bottom row: your hidden tiles; bottom right: the buttons 1 to 7 to declare.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;続けて遊ぶ&lt;/b&gt;&#x3000;何回戦かのシリーズでは、ゲームの後に成績の窓が開きます。閉じてから「開始」で次のゲームへ進みます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Playing on.&lt;/b&gt; In a series, a results window opens after each game. Close it and choose Start for the next game.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;手番&lt;/b&gt;&#x3000;ほかの人のタイルは見えますが、自分のタイルは見えません。自分の番には、自分のタイルにあると思う数を右下のボタンか数字キー 1〜7 で宣言します。持っていれば「当たり」で、そのタイルを場に出します。2、3人なら当たると続けて宣言でき、4、5人ならいつも次の人の番です。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Your turn.&lt;/b&gt; You see everyone&apos;s tiles but your own. On your turn, declare a number you think is on one of your hidden tiles, with the buttons at the bottom right or the keys 1 to 7. If you hold it, it is a hit and that tile goes to the table. With 2 or 3 players a hit lets you declare again; with 4 or 5 the turn always passes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;得点&lt;/b&gt;&#x3000;タイルを全部場に出した人から順位がつき、そのときまだ全員の手に伏せて残っている数の合計が得点になります。最後の人は 0 点です。ゲームは全員が上がるまで続きます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Points.&lt;/b&gt; Whoever has put all their tiles on the table takes the next place and scores the sum of the numbers still hidden in all hands at that moment. The last to finish scores 0. The game goes on until everyone has finished.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;次回に引き継ぐ設定&lt;/b&gt;&#x3000;速さ、手番の表示、経過と推理メモの窓が開いていたかとその場所は、次に起動したときも同じです。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kept for next time.&lt;/b&gt; The pace, the turn cue, and whether the game log and notes windows were open and where, stay the same at the next start.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;推理メモとヒント&lt;/b&gt;&#x3000;「推理メモ」（%1）は数ごとに、総数、あなたに見えている枚数（ほかの人の手と場）、見えていない枚数、宣言してはずれたかを表にします。あなたのタイルになりうるのは、見えていない枚数が残っていて、まだはずれていない数だけです。「ヒント」（%2）は自分の番に、ありうる数のうち見えていない枚数がいちばん多い数を教えます（同じなら大きい数。伏せたまま残った数は、先に上がった人の得点になるからです）。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Notes and hint.&lt;/b&gt; Deduction Notes (%1) lists for each number its total, the tiles you see (in the other hands and on the table), those still unseen, and whether you declared it and missed. Only a number with tiles still unseen that you have not missed can be on your tiles. Hint (%2), on your turn, names the possible number with the most tiles still unseen (the larger on a tie: it scores more).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;始める&lt;/b&gt;&#x3000;「ゲーム」の「開始」（%1）でタイルが配られます。人数と何回戦かは「オプション」の「設定変更」で選びます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Starting.&lt;/b&gt; Choose Start in the Game menu (%1) to deal. The number of players and of games in a series are chosen in Settings in the Options menu.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>kazura::MainWindow</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>設定変更(&amp;N)</source>
        <translation>Setti&amp;ngs</translation>
    </message>
    <message>
        <source>成績表示(&amp;M)</source>
        <translation>Show Rec&amp;ord</translation>
    </message>
    <message>
        <source>成績リセット(&amp;C)</source>
        <translation>&amp;Clear Record</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ルールの説明(&amp;R)</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>操作の説明(&amp;T)</source>
        <translation>How &amp;to Play</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>経過(&amp;L)</source>
        <translation>Game &amp;Log</translation>
    </message>
    <message>
        <source>手番を表示(&amp;T)</source>
        <translation>Show &amp;Turn</translation>
    </message>
    <message>
        <source>速さ(&amp;P)</source>
        <translation>&amp;Pace</translation>
    </message>
    <message>
        <source>ゆっくり(&amp;S)</source>
        <translation>&amp;Slow</translation>
    </message>
    <message>
        <source>ふつう(&amp;N)</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>はやい(&amp;F)</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>とてもはやい(&amp;V)</source>
        <translation>&amp;Very fast</translation>
    </message>
    <message>
        <source>推理メモ(&amp;D)</source>
        <translation>Deduction &amp;Notes</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>遊び方ガイド(&amp;G)</source>
        <translation>Quick &amp;Guide</translation>
    </message>
    <message>
        <source>読み上げを待つ(&amp;W)</source>
        <translation>&amp;Wait for Speech</translation>
    </message>
    <message>
        <source>同じ配りでもう一度(&amp;P)</source>
        <translation>Re&amp;play This Deal</translation>
    </message>
    <message>
        <source>番号で配る(&amp;N)…</source>
        <translation>Play &amp;Deal Number…</translation>
    </message>
    <message>
        <source>成績を元に戻す(&amp;R)</source>
        <translation>&amp;Restore Record</translation>
    </message>
    <message>
        <source>場を読み上げる(&amp;T)</source>
        <translation>Read Out the &amp;Table</translation>
    </message>
    <message>
        <source>手番と上がりを読み上げる(&amp;W)</source>
        <translation>Read Out &amp;Whose Turn</translation>
    </message>
    <message>
        <source>もう一度読み上げる(&amp;R)</source>
        <translation>&amp;Read Out the Last Play Again</translation>
    </message>
    <message>
        <source>番号で配る</source>
        <translation>Play Deal Number</translation>
    </message>
    <message>
        <source>配り番号（経過の見出しにある数）:</source>
        <translation>Deal number (as in the game log&apos;s headings):</translation>
    </message>
</context>
<context>
    <name>kazura::Notes</name>
    <message>
        <source>数</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>見えている</source>
        <translation>Seen by you</translation>
    </message>
    <message>
        <source>見えていない</source>
        <translation>Still unseen</translation>
    </message>
    <message>
        <source>はずれ</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>ゲームが配られると記入します。</source>
        <translation>Filled in once a game is dealt.</translation>
    </message>
    <message numerus="yes">
        <source>あなたの伏せたタイル: %n 枚。</source>
        <translation>
            <numerusform>You have %n hidden tile.</numerusform>
            <numerusform>You have %n hidden tiles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>あなたの伏せたタイル: %n 枚。ありうる数: %1</source>
        <translation>
            <numerusform>You have %n hidden tile. Possible numbers: %1</numerusform>
            <numerusform>You have %n hidden tiles. Possible numbers: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント: %1（%2）</source>
        <translation>Hint: %1 (%2)</translation>
    </message>
    <message>
        <source>ヒントはありません。</source>
        <translation>No hint now.</translation>
    </message>
    <message>
        <source>総数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>はずれ（宣言済み）</source>
        <translation>Missed by you</translation>
    </message>
    <message>
        <source>ヒントは自分の番に使えます。</source>
        <translation>Hints are available on your turn.</translation>
    </message>
    <message>
        <source>このゲームは終わりました。</source>
        <translation>This game is over.</translation>
    </message>
    <message numerus="yes">
        <source>見えていない1が%n枚</source>
        <translation>
            <numerusform>%n one still unseen</numerusform>
            <numerusform>%n ones still unseen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>見えていない2が%n枚</source>
        <translation>
            <numerusform>%n two still unseen</numerusform>
            <numerusform>%n twos still unseen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>見えていない3が%n枚</source>
        <translation>
            <numerusform>%n three still unseen</numerusform>
            <numerusform>%n threes still unseen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>見えていない4が%n枚</source>
        <translation>
            <numerusform>%n four still unseen</numerusform>
            <numerusform>%n fours still unseen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>見えていない5が%n枚</source>
        <translation>
            <numerusform>%n five still unseen</numerusform>
            <numerusform>%n fives still unseen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>見えていない6が%n枚</source>
        <translation>
            <numerusform>%n six still unseen</numerusform>
            <numerusform>%n sixes still unseen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>見えていない7が%n枚</source>
        <translation>
            <numerusform>%n seven still unseen</numerusform>
            <numerusform>%n sevens still unseen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kazura::NotesWindow</name>
    <message>
        <source>KAZURA推理メモ</source>
        <translation>KAZURA Notes</translation>
    </message>
    <message>
        <source>推理メモ</source>
        <translation>Deduction notes</translation>
    </message>
</context>
<context>
    <name>kazura::OperationWindow</name>
    <message>
        <source>操作の説明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>操作の説明の絵</source>
        <translation>Picture of how to play</translation>
    </message>
    <message>
        <source>上の段は相手のタイル、中央の緑は場のタイル。自分のタイルは下の段に伏せて表示され、すべて無くなると順位・得点表示。宣言時は右下の１から７のボタンを押す。宣言した数字は名前の横に出て、当たれば当たりと表示される。</source>
        <translation>The top rows are the opponents&apos; tiles; the green middle is the table. Your own tiles lie face down in the bottom row; when they are all gone, your place and points appear. To declare, press a button 1 to 7 at the bottom right. The declared number appears beside the player&apos;s name, and a hit shows “Hit!”.</translation>
    </message>
</context>
<context>
    <name>kazura::PlayerChoices</name>
    <message>
        <source>設定を保存する場所がありません (HOME が絶対パスではありません)</source>
        <translation>nowhere to save the settings (HOME is not an absolute path)</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読めないので、既定の設定で始めます（%2）</source>
        <translation>cannot read the settings file %1 (%2); starting with the defaults</translation>
    </message>
    <message>
        <source>設定ファイル %1 が壊れているので、既定の設定で始めます（%2）</source>
        <translation>the settings file %1 is damaged (%2); starting with the defaults</translation>
    </message>
    <message>
        <source>設定ファイル %1 の %2 行目が読めないので、既定の設定で始めます</source>
        <translation>cannot read line %2 of the settings file %1; starting with the defaults</translation>
    </message>
    <message>
        <source>設定ファイル %1 に保存できませんでした（%2）</source>
        <translation>could not save the settings file %1 (%2)</translation>
    </message>
</context>
<context>
    <name>kazura::Players</name>
    <message>
        <source>ＹＯＵ</source>
        <translation>YOU</translation>
    </message>
    <message>
        <source>Ａ</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ｂ</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Ｃ</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ｄ</source>
        <translation>D</translation>
    </message>
    <message>
        <source>２人</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３人</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４人</source>
        <translation>4</translation>
    </message>
    <message>
        <source>５人</source>
        <translation>5</translation>
    </message>
</context>
<context>
    <name>kazura::Questions</name>
    <message>
        <source>ゲームは始まっていません</source>
        <translation>No game has started</translation>
    </message>
    <message>
        <source>まだ何も起きていません</source>
        <translation>Nothing has happened yet</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>%1の番</source>
        <translation>%1&apos;s turn</translation>
    </message>
    <message>
        <source>あなたの宣言を表示中</source>
        <translation>Showing your declaration</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>上がりはまだなし</source>
        <translation>No one has finished yet</translation>
    </message>
    <message>
        <source>上がり&#x3000;%1</source>
        <translation>Finished, %1</translation>
    </message>
    <message numerus="yes">
        <source>%1&#x3000;伏せ%n枚&#x3000;%2</source>
        <translation>
            <numerusform>%1. You have %n hidden tile. %2</numerusform>
            <numerusform>%1. You have %n hidden tiles. %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kazura::RecordMessages</name>
    <message>
        <source>保存できていない成績があります。

%1
（%2）

終了する前に、もう一度保存してみますか？</source>
        <translation>Some results have not been saved.

%1
(%2)

Try saving again before quitting?</translation>
    </message>
    <message>
        <source>もう一度保存する</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。

%1
（%2）

この結果は保持し、次の局が終わったら保存します。</source>
        <translation>The record could not be saved.

%1
(%2)

This result is kept and will be saved after the next game.</translation>
    </message>
    <message>
        <source>成績ファイルを読み込めませんでした。

%1
（%2）

このファイルはそのまま残し、書き換えません。結果は保持します（終了すると失われます）。</source>
        <translation>The record file could not be read.

%1
(%2)

The file is left as it is and not overwritten. Results are kept while the game is open (they are lost when you quit).</translation>
    </message>
    <message>
        <source>成績ファイルに読めない部分がありました。

%1
（%2）

読めた値を使います。元のファイルは、次に保存する前に %3 として残します。</source>
        <translation>Part of the record file could not be read.

%1
(%2)

The values that could be read are used. The original file will be kept as %3 before the next save.</translation>
    </message>
    <message>
        <source>成績ファイルをここにコピーしました。今後の成績はここに保存します。

%1

元のファイルはそのまま残してあります。
%2</source>
        <translation>The record file has been copied here; the record is saved here from now on.

%1

The original file is left as it was.
%2</translation>
    </message>
    <message>
        <source>成績はここに保存します。

%1

プログラムのフォルダーにある成績ファイルは使わず、そのまま残してあります。
%2</source>
        <translation>The record is saved here.

%1

The record file in the program&apos;s folder is not used and is left as it was.
%2</translation>
    </message>
    <message>
        <source>成績ファイルをここにコピーできませんでした。

%1
（%2）

元のファイルはそのまま残し、今後の成績はここに保存します。
%3</source>
        <translation>The record file could not be copied here.

%1
(%2)

The original file is left as it was; the record is saved here from now on.
%3</translation>
    </message>
    <message>
        <source>成績のリセットを保存できませんでした。

%1
（%2）

成績ファイルはそのままです。リセットは保持し、次の局が終わったら保存します。</source>
        <translation>The cleared record could not be saved.

%1
(%2)

The record file is unchanged. The reset is kept and will be saved after the next game.</translation>
    </message>
    <message>
        <source>成績を元に戻せませんでした。

%1
（%2）

リセットする前の成績は、このファイルに残してあります。
%3</source>
        <translation>The record could not be restored.

%1
(%2)

The record as it was before it was cleared is kept in this file:
%3</translation>
    </message>
    <message>
        <source>リセットの後に記録された成績があるので、成績を元に戻しませんでした。

%1

リセットする前の成績は、このファイルに残してあります。
%2</source>
        <translation>The record was not restored: games have been recorded in it since it was cleared.

%1

The record as it was before it was cleared is kept in this file:
%2</translation>
    </message>
</context>
<context>
    <name>kazura::RecordWindow</name>
    <message>
        <source>１位</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>２位</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>３位</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>４位</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>５位</source>
        <translation>5th</translation>
    </message>
    <message>
        <source>人数</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>合計得点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>平均得点</source>
        <translation>Average</translation>
    </message>
    <message numerus="yes">
        <source>%1で%n回</source>
        <translation>
            <numerusform>%n game with %1 players</numerusform>
            <numerusform>%n games with %1 players</numerusform>
        </translation>
    </message>
    <message>
        <source>成績: まだ記録なし</source>
        <translation>Record: no games yet</translation>
    </message>
    <message>
        <source>成績: %1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>kazura::ResultsWindow</name>
    <message>
        <source>位</source>
        <comment>after 1</comment>
        <translation>st</translation>
    </message>
    <message>
        <source>位</source>
        <comment>after 2</comment>
        <translation>nd</translation>
    </message>
    <message>
        <source>位</source>
        <comment>after 3</comment>
        <translation>rd</translation>
    </message>
    <message>
        <source>位</source>
        <comment>after 4</comment>
        <translation>th</translation>
    </message>
    <message>
        <source>位</source>
        <comment>after 5</comment>
        <translation>th</translation>
    </message>
    <message numerus="yes">
        <source>点</source>
        <translation>
            <numerusform> pt</numerusform>
            <numerusform> pts</numerusform>
        </translation>
    </message>
    <message>
        <source>KAZURA成績</source>
        <comment>record window</comment>
        <translation>KAZURA Record</translation>
    </message>
    <message>
        <source>KAZURA成績</source>
        <comment>series window</comment>
        <translation>KAZURA Results</translation>
    </message>
</context>
<context>
    <name>kazura::RulesWindow</name>
    <message>
        <source>原作ゲームの考案者に感謝。<byte value="xd"/>
自分のタイルの数字を推理して<byte value="xd"/>
宣言し、当たれば捨てることが<byte value="xd"/>
できる。一番早く自分のタイルを<byte value="xd"/>
すべて捨てた人の勝ち。<byte value="xd"/>
</source>
        <translation>Thanks to the inventor of<byte value="xd"/>
the original game. Deduce<byte value="xd"/>
your tiles and declare one;<byte value="xd"/>
a hit moves it to the table.<byte value="xd"/>
The first with none left wins.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>２，３人の場合：タイルを捨てる<byte value="xd"/>
ことができたら、続けて自分の<byte value="xd"/>
番を行うことができる。<byte value="xd"/>
４，５人の場合：タイルを捨てら<byte value="xd"/>
れても捨てられなくても、次の<byte value="xd"/>
人の番になる。<byte value="xd"/>
</source>
        <translation>2 or 3 players: after a hit,<byte value="xd"/>
the same player declares<byte value="xd"/>
again.<byte value="xd"/>
4 or 5 players: hit or miss,<byte value="xd"/>
the turn passes to the next<byte value="xd"/>
player.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>タイルは、１が１枚、２が２枚、…<byte value="xd"/>
７が７枚と数字＝枚数である。<byte value="xd"/>
</source>
        <translation>One 1, two 2s, … seven 7s:<byte value="xd"/>
28 tiles in all.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ルールの説明</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>ゲームの進め方</source>
        <translation>How the game is played</translation>
    </message>
    <message>
        <source>人数による手番の違い</source>
        <translation>Turns by number of players</translation>
    </message>
    <message>
        <source>タイルの枚数</source>
        <translation>Number of tiles</translation>
    </message>
    <message>
        <source>ゲームセットの絵</source>
        <translation>Picture of the game set</translation>
    </message>
    <message>
        <source>人数ごとのタイル枚数の表</source>
        <translation>Table of tiles by number of players</translation>
    </message>
    <message>
        <source>1から7までの数字のタイル28枚と、それを立てる台</source>
        <translation>28 tiles numbered 1 to 7 and the racks that hold them</translation>
    </message>
    <message numerus="yes">
        <source>%n人: 手札%1枚、場%2枚、伏せ%3枚</source>
        <translation>
            <numerusform>%n player: %1 in each hand, %2 on the table, %3 face down</numerusform>
            <numerusform>%n players: %1 in each hand, %2 on the table, %3 face down</numerusform>
        </translation>
    </message>
    <message>
        <source>1人の手札枚数、場のタイル枚数、伏せタイル枚数の順に、2人：%1、%2、%3。3人：%4、%5、%6。4人：%7、%8、%9。5人：%10、%11、%12。</source>
        <translation>Tiles per hand, tiles face up on the table and tiles face down: 2 players: %1, %2, %3. 3 players: %4, %5, %6. 4 players: %7, %8, %9. 5 players: %10, %11, %12.</translation>
    </message>
</context>
<context>
    <name>kazura::SeriesResultsWindow</name>
    <message>
        <source>１</source>
        <translation>Game
1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>Game
2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>Game
3</translation>
    </message>
    <message>
        <source>４</source>
        <translation>Game
4</translation>
    </message>
    <message>
        <source>５</source>
        <translation>Game
5</translation>
    </message>
    <message>
        <source>６</source>
        <translation>Game
6</translation>
    </message>
    <message>
        <source>７</source>
        <translation>Game
7</translation>
    </message>
    <message>
        <source>８</source>
        <translation>Game
8</translation>
    </message>
    <message>
        <source>９</source>
        <translation>Game
9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>Game
10</translation>
    </message>
    <message>
        <source>合計点</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>シリーズの成績</source>
        <translation>Series results</translation>
    </message>
    <message>
        <source>第%1局</source>
        <translation>Game %1</translation>
    </message>
</context>
<context>
    <name>kazura::SettingsDialog</name>
    <message>
        <source>１回</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２回</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３回</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４回</source>
        <translation>4</translation>
    </message>
    <message>
        <source>５回</source>
        <translation>5</translation>
    </message>
    <message>
        <source>６回</source>
        <translation>6</translation>
    </message>
    <message>
        <source>７回</source>
        <translation>7</translation>
    </message>
    <message>
        <source>８回</source>
        <translation>8</translation>
    </message>
    <message>
        <source>９回</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10回</source>
        <translation>10</translation>
    </message>
    <message>
        <source>設定変更</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>プレイヤー人数</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>プレイ回数</source>
        <translation>Games in a series</translation>
    </message>
</context>
<context>
    <name>kazura::Spoken</name>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message numerus="yes">
        <source>%n人で開始</source>
        <translation>
            <numerusform>New game, %n player</numerusform>
            <numerusform>New game, %n players</numerusform>
        </translation>
    </message>
    <message>
        <source>%1は%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>あなたが%1で上がり</source>
        <translation>You finish in %1</translation>
    </message>
    <message>
        <source>%1が%2で上がり</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>終了&#x3000;%1</source>
        <translation>Game over. %1</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <comment>between sentences</comment>
        <translation>. </translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <comment>between items</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>場に&#x3000;%1</source>
        <translation>Table, %1</translation>
    </message>
    <message>
        <source>ヒントはありません</source>
        <translation>No hint now</translation>
    </message>
    <message>
        <source>ヒントは自分の番に使えます</source>
        <translation>Hints are available on your turn</translation>
    </message>
    <message>
        <source>このゲームは終わりました</source>
        <translation>This game is over</translation>
    </message>
    <message>
        <source>あなたははずれ</source>
        <translation>missed by you</translation>
    </message>
    <message numerus="yes">
        <source>%1%n点</source>
        <translation>
            <numerusform>%1, %n point</numerusform>
            <numerusform>%1, %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒントは%1&#x3000;見えていない%1が%2枚</source>
        <translation>Hint, %1. %2 still unseen</translation>
    </message>
    <message>
        <source>全部で%1枚</source>
        <translation>%1 in all</translation>
    </message>
    <message>
        <source>見えている%1枚</source>
        <translation>%1 seen</translation>
    </message>
    <message>
        <source>見えていない%1枚</source>
        <translation>%1 unseen</translation>
    </message>
    <message>
        <source>%1枚目が当たり</source>
        <translation>Hit, tile %1</translation>
    </message>
</context>
<context>
    <name>kazura::VersionWindow</name>
    <message>
        <source>バージョン情報</source>
        <translation>About KAZURA</translation>
    </message>
    <message>
        <source>KAZURA のロゴ</source>
        <translation>KAZURA logo</translation>
    </message>
    <message>
        <source>Ver2  2009年3月14日作成</source>
        <translation>Version 2, 14 March 2009</translation>
    </message>
</context>
<context>
    <name>kazura::WebPage</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;次回に引き継ぐ設定&lt;/b&gt;&#x3000;速さ、手番の表示、読み上げを待つか、経過と推理メモが開いていたか、言語は、このブラウザーで次に開いたときも同じです。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kept for next time.&lt;/b&gt; The pace, the turn cue, Wait for Speech, whether the game log and notes were open, and the language stay the same the next time you open the page in this browser.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>宣言する数</source>
        <translation>Number to declare</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キー操作(&amp;K)</source>
        <translation>&amp;Keys</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>自分の番にその数を宣言する</source>
        <translation>Declare that number on your turn</translation>
    </message>
    <message>
        <source>ボタンやメニューの間を移動する</source>
        <translation>Move between the buttons and menus</translation>
    </message>
    <message>
        <source>フォーカスのあるボタンを押す</source>
        <translation>Press the button that has the focus</translation>
    </message>
    <message>
        <source>開いている窓やメニューを閉じる</source>
        <translation>Close the open window or menu</translation>
    </message>
    <message>
        <source>メニューを開く</source>
        <translation>Open a menu</translation>
    </message>
    <message>
        <source>成績を書き出す(&amp;E)</source>
        <translation>&amp;Export Record</translation>
    </message>
    <message>
        <source>成績を読み込む(&amp;I)</source>
        <translation>&amp;Import Record</translation>
    </message>
    <message>
        <source>成績ファイルを読み込みました。</source>
        <translation>The record file has been imported.</translation>
    </message>
    <message>
        <source>成績ファイルを読み込めませんでした。

%1
（%2）

これまでの成績はそのままです。</source>
        <translation>The record file could not be imported.

%1
(%2)

Your record is as it was.</translation>
    </message>
    <message>
        <source>このブラウザーでは成績を保存できません。ゲームはそのまま遊べます。「成績を書き出す」で成績をファイルに残せます。</source>
        <translation>This browser cannot keep your record. You can play all the same, and Export Record saves your record to a file.</translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>%1 キー</source>
        <translation>key %1</translation>
    </message>
</context>
<context>
    <name>kazura::Words</name>
    <message>
        <source>あなたの番</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>%1から</source>
        <translation>%1 goes first</translation>
    </message>
    <message numerus="yes">
        <source>%n人で開始。%1</source>
        <translation>
            <numerusform>New game with %n player. %1</numerusform>
            <numerusform>New game with %n players. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ＹＯＵが%1で上がり</source>
        <translation>You finish in %1</translation>
    </message>
    <message>
        <source>%1が%2で上がり</source>
        <translation>%1 finishes in %2</translation>
    </message>
    <message>
        <source>終了。%1</source>
        <translation>Game over. %1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>いち</source>
        <translation>one</translation>
    </message>
    <message>
        <source>に</source>
        <translation>two</translation>
    </message>
    <message>
        <source>さん</source>
        <translation>three</translation>
    </message>
    <message>
        <source>し</source>
        <translation>four</translation>
    </message>
    <message>
        <source>ご</source>
        <translation>five</translation>
    </message>
    <message>
        <source>ろく</source>
        <translation>six</translation>
    </message>
    <message>
        <source>しち</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>ＹＯＵの%1枚目（%2）が場へ</source>
        <translation>your tile %1, a %2, goes to the table</translation>
    </message>
    <message>
        <source>%1の%2枚目（%3）が場へ</source>
        <translation>%1&apos;s tile %2, a %3, goes to the table</translation>
    </message>
    <message>
        <source>当たり、%1</source>
        <translation>hit; %1</translation>
    </message>
    <message>
        <source>はずれ</source>
        <translation>miss</translation>
    </message>
    <message>
        <source>当たり</source>
        <comment>bubble</comment>
        <translation>Hit</translation>
    </message>
    <message>
        <source>はずれ</source>
        <comment>bubble</comment>
        <translation>Miss</translation>
    </message>
    <message>
        <source>伏せ</source>
        <translation>face down</translation>
    </message>
    <message>
        <source>ＹＯＵ %1枚目 %2</source>
        <translation>Your tile %1: %2</translation>
    </message>
    <message>
        <source>%1 %2枚目 %3</source>
        <translation>%1&apos;s tile %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>場 %1: %n枚</source>
        <translation>
            <numerusform>Table: %n tile numbered %1</numerusform>
            <numerusform>Table: %n tiles numbered %1</numerusform>
        </translation>
    </message>
    <message>
        <source>場: %1</source>
        <translation>Table: %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>1位</source>
        <translation>1st place</translation>
    </message>
    <message>
        <source>2位</source>
        <translation>2nd place</translation>
    </message>
    <message>
        <source>3位</source>
        <translation>3rd place</translation>
    </message>
    <message>
        <source>4位</source>
        <translation>4th place</translation>
    </message>
    <message>
        <source>5位</source>
        <translation>5th place</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>name</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1点</source>
        <translation>
            <numerusform>%1 pt</numerusform>
            <numerusform>%1 pts</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n点</source>
        <translation>
            <numerusform>%1: %n pt</numerusform>
            <numerusform>%1: %n pts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1が%n枚</source>
        <translation>
            <numerusform>%n tile of %1</numerusform>
            <numerusform>%n tiles of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>第%1局&#x3000;配り番号 %2</source>
        <translation>Game %1 · Deal number %2</translation>
    </message>
    <message>
        <source>第%1局（%2局中）&#x3000;配り番号 %3</source>
        <translation>Game %1 of %2 · Deal number %3</translation>
    </message>
    <message>
        <source>「%1」は配り番号ではありません。配り番号は 0 から %2 までの整数で、経過の見出しに書いてあります。</source>
        <translation>“%1” is not a deal number. A deal number is a whole number from 0 to %2, as written in the game log&apos;s headings.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KAZURA: コンピューターを相手に、自分のタイルの数字を推理して当てるゲームです。</source>
        <translation>KAZURA, a game of deduction against computer players: work out the numbers on your own tiles.</translation>
    </message>
    <message numerus="yes">
        <source>余分な引数があります: %1</source>
        <translation>
            <numerusform>Unexpected argument: %1</numerusform>
            <numerusform>Unexpected arguments: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--lang に指定できるのは ja か en です: %1</source>
        <translation>--lang must be ja or en (got %1)</translation>
    </message>
    <message>
        <source>表示言語: ja（日本語）または en（英語）。</source>
        <translation>Interface language: ja (Japanese) or en (English).</translation>
    </message>
</context>
</TS>
