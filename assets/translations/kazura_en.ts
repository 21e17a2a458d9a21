<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>kazura::Announcer</name>
    <message>
        <source>あなたの番</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>%1から</source>
        <translation>%1 goes first</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>当たり</source>
        <translation>Hit</translation>
    </message>
    <message>
        <source>はずれ</source>
        <translation>Miss</translation>
    </message>
    <message>
        <source>終了。%1</source>
        <translation>Game over. %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message numerus="yes">
        <source>%n人で開始。%1</source>
        <translation>
            <numerusform>New game with %n player. %1</numerusform>
            <numerusform>New game with %n players. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ＹＯＵ %1枚目 %2 が場へ</source>
        <translation>Your tile %1, a %2, goes to the table</translation>
    </message>
    <message>
        <source>%1 %2枚目 %3 が場へ</source>
        <translation>%1&apos;s tile %2, a %3, goes to the table</translation>
    </message>
    <message>
        <source>ＹＯＵ %1で上がり</source>
        <translation>You finish in %1</translation>
    </message>
    <message>
        <source>%1 %2で上がり</source>
        <translation>%1 finishes in %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n点</source>
        <translation>
            <numerusform>%1: %n pt</numerusform>
            <numerusform>%1: %n pts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kazura::BoardAccessibility</name>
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
        <source>伏せ</source>
        <translation>face down</translation>
    </message>
    <message>
        <source>%1 %2枚目 %3</source>
        <translation>%1&apos;s tile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>当たり</source>
        <translation>Hit</translation>
    </message>
    <message>
        <source>はずれ</source>
        <translation>Miss</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ＹＯＵ %1枚目 %2</source>
        <translation>Your tile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>場 %1: %n枚</source>
        <translation>
            <numerusform>Table: %n tile numbered %1</numerusform>
            <numerusform>Table: %n tiles numbered %1</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%1が%n枚</source>
        <translation>
            <numerusform>%n tile of %1</numerusform>
            <numerusform>%n tiles of %1</numerusform>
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
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>kazura::BoardQuestions</name>
    <message>
        <source>場を聞く(&amp;T)</source>
        <translation>Tell the &amp;Table</translation>
    </message>
    <message>
        <source>手番と上がりを聞く(&amp;W)</source>
        <translation>Tell &amp;Whose Turn</translation>
    </message>
    <message>
        <source>もう一度聞く(&amp;R)</source>
        <translation>&amp;Repeat the Last Play</translation>
    </message>
    <message>
        <source>ゲームは始まっていません</source>
        <translation>No game has started</translation>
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
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>上がりはまだなし</source>
        <translation>No one has finished yet</translation>
    </message>
    <message>
        <source>上がり: %1</source>
        <translation>Finished: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1。伏せ%n枚。%2</source>
        <translation>
            <numerusform>%1. You have %n hidden tile. %2</numerusform>
            <numerusform>%1. You have %n hidden tiles. %2</numerusform>
        </translation>
    </message>
    <message>
        <source>まだ何も起きていません</source>
        <translation>Nothing has happened yet</translation>
    </message>
</context>
<context>
    <name>kazura::BoardView</name>
    <message>
        <source>場のタイル</source>
        <translation>Table</translation>
    </message>
    <message numerus="yes">
        <source>%1点</source>
        <translation>
            <numerusform>%1 pt</numerusform>
            <numerusform>%1 pts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kazura::GameLog</name>
    <message>
        <source>第%1局</source>
        <translation>Game %1</translation>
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
        <translation>Game log</translation>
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
        <translation>E&amp;xit</translation>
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
        <source>ゆっくり</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>はやい</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>とてもはやい</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>読み上げを待つ(&amp;W)</source>
        <translation>&amp;Wait for Speech</translation>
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
</context>
<context>
    <name>kazura::RecordMessages</name>
    <message>
        <source>成績を保存できませんでした。

%1
（%2）

この結果は覚えておき、次のゲームの後にもう一度保存します。</source>
        <translation>The record could not be saved.

%1
(%2)

This result is kept and will be saved again after the next game.</translation>
    </message>
    <message>
        <source>成績のファイルを読み込めませんでした。

%1
（%2）

このファイルはそのまま残し、書き換えません。読めるようになるまで、結果は覚えておきます。</source>
        <translation>The record file could not be read.

%1
(%2)

The file is left as it is and not overwritten. Results are kept until it can be read.</translation>
    </message>
    <message>
        <source>成績のファイルに読めない部分がありました。

%1
（%2）

読めた値を使います。元のファイルは、次に保存する前に %3 として残します。</source>
        <translation>Part of the record file could not be read.

%1
(%2)

The values that could be read are used. The original file will be kept as %3 before the next save.</translation>
    </message>
    <message>
        <source>成績のファイルをここに移しました。今後の成績はここに保存します。

%1

元のファイルはそのまま残してあります。
%2</source>
        <translation>The record file has been moved here; the record is saved here from now on.

%1

The original file is left as it was.
%2</translation>
    </message>
    <message>
        <source>成績はここに保存します。

%1

プログラムのフォルダーにある成績のファイルは使わず、そのまま残してあります。
%2</source>
        <translation>The record is saved here.

%1

The record file in the program&apos;s folder is not used and is left as it was.
%2</translation>
    </message>
    <message>
        <source>成績のファイルを移せませんでした。

%1
（%2）

元のファイルはそのまま残し、今後の成績はここに保存します。
%3</source>
        <translation>The record file could not be moved.

%1
(%2)

The original file is left as it was; the record is saved here from now on.
%3</translation>
    </message>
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
        <translation>Save again</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>Quit without saving</translation>
    </message>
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
        <source>同じ名前のものがすでにあります</source>
        <translation>something of that name is already there</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>使用中です</source>
        <translation>it is busy</translation>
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
        <source>ファイルが長すぎます</source>
        <translation>the file is far too long</translation>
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
        <source>%1 番目の値が数ではありません</source>
        <translation>value %1 is not a count</translation>
    </message>
    <message>
        <source>%1 番目の値が平均点の文字列ではありません</source>
        <translation>value %1 is not an average text</translation>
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
    <name>kazura::RecordWindow</name>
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
    <name>kazura::ResultsTable</name>
    <message>
        <source>空欄</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>kazura::ResultsWindow</name>
    <message>
        <source>KAZURA成績</source>
        <translation>KAZURA Results</translation>
    </message>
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
        <source>１から７までの数字のタイル２８枚と、それを立てる台</source>
        <translation>28 tiles numbered 1 to 7 and the racks that hold them</translation>
    </message>
    <message>
        <source>人数ごとのタイル枚数の表</source>
        <translation>Table of tiles by number of players</translation>
    </message>
    <message>
        <source>１人の手札枚数、場のタイル枚数、伏せタイル枚数の順に、２人：7、7、7。３人：7、0、7。４人：5、4、4。５人：4、4、4。</source>
        <translation>Tiles per hand, tiles face up on the table and tiles face down: 2 players: 7, 7, 7. 3 players: 7, 0, 7. 4 players: 5, 4, 4. 5 players: 4, 4, 4.</translation>
    </message>
    <message numerus="yes">
        <source>%n人: 手札%1枚、場%2枚、伏せ%3枚</source>
        <translation>
            <numerusform>%n player: %1 in each hand, %2 on the table, %3 face down</numerusform>
            <numerusform>%n players: %1 in each hand, %2 on the table, %3 face down</numerusform>
        </translation>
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
    <name>main</name>
    <message>
        <source>KAZURA: コンピューターを相手に、自分の手の数を当て合うゲームです。</source>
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
        <source>ウィンドウの言語: ja（日本語）または en（英語）。</source>
        <translation>Language of the windows: ja (Japanese) or en (English).</translation>
    </message>
    <message>
        <source>--lang に指定できるのは ja か en です: %1</source>
        <translation>--lang takes ja or en, not %1</translation>
    </message>
</context>
</TS>
