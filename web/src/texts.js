// Every text of the page, by its catalogue context and Japanese source text. lupdate reads this file as a script
// (so it has no import or export): the page's own texts, marked QT_TRANSLATE_NOOP, land in
// assets/translations/kazura_en.ts with `cmake --build build --target kazura-ui_lupdate`; text() names one that
// the desktop's sources already bring. The page looks each one up in the window's language (catalogue.ts).

// A text of the catalogue: kept as its context and source, translated when shown.
function QT_TRANSLATE_NOOP(context, source) {
    return { context, source };
}
function text(context, source, disambiguation) {
    return { context, source, disambiguation };
}

const MainWindow = {
    gameMenu: text('kazura::MainWindow', 'ゲーム(&G)'),
    start: text('kazura::MainWindow', '開始(&S)'),
    log: text('kazura::MainWindow', '経過(&L)'),
    notes: text('kazura::MainWindow', '推理メモ(&D)'),
    hint: text('kazura::MainWindow', 'ヒント(&H)'),
    tellTable: text('kazura::MainWindow', '場を読み上げる(&T)'),
    tellTurn: text('kazura::MainWindow', '手番と上がりを読み上げる(&W)'),
    repeat: text('kazura::MainWindow', 'もう一度読み上げる(&R)'),
    optionsMenu: text('kazura::MainWindow', 'オプション(&O)'),
    settings: text('kazura::MainWindow', '設定変更(&N)'),
    pace: text('kazura::MainWindow', '速さ(&P)'),
    slow: text('kazura::MainWindow', 'ゆっくり(&S)'),
    normal: text('kazura::MainWindow', 'ふつう(&N)'),
    fast: text('kazura::MainWindow', 'はやい(&F)'),
    veryFast: text('kazura::MainWindow', 'とてもはやい(&V)'),
    waitForSpeech: text('kazura::MainWindow', '読み上げを待つ(&W)'),
    turnCue: text('kazura::MainWindow', '手番を表示(&T)'),
    showRecord: text('kazura::MainWindow', '成績表示(&M)'),
    clearRecord: text('kazura::MainWindow', '成績リセット(&C)'),
    helpMenu: text('kazura::MainWindow', 'ヘルプ(&H)'),
    guide: text('kazura::MainWindow', '遊び方ガイド(&G)'),
    rules: text('kazura::MainWindow', 'ルールの説明(&R)'),
    operation: text('kazura::MainWindow', '操作の説明(&T)'),
    version: text('kazura::MainWindow', 'バージョン情報(&A)'),
};

const Board = {
    table: text('kazura::BoardView', '場のタイル'),
};

const Side = {
    logTitle: text('kazura::GameLogWindow', 'KAZURA経過'),
    logName: text('kazura::GameLogWindow', '経過'),
    notesTitle: text('kazura::NotesWindow', 'KAZURA推理メモ'),
    notesName: text('kazura::NotesWindow', '推理メモ'),
};

const Settings = {
    title: text('kazura::SettingsDialog', '設定変更'),
    players: text('kazura::SettingsDialog', 'プレイヤー人数'),
    games: text('kazura::SettingsDialog', 'プレイ回数'),
    playerCounts: [
        text('kazura::Players', '２人'),
        text('kazura::Players', '３人'),
        text('kazura::Players', '４人'),
        text('kazura::Players', '５人'),
    ],
    gameCounts: [
        text('kazura::SettingsDialog', '１回'),
        text('kazura::SettingsDialog', '２回'),
        text('kazura::SettingsDialog', '３回'),
        text('kazura::SettingsDialog', '４回'),
        text('kazura::SettingsDialog', '５回'),
        text('kazura::SettingsDialog', '６回'),
        text('kazura::SettingsDialog', '７回'),
        text('kazura::SettingsDialog', '８回'),
        text('kazura::SettingsDialog', '９回'),
        text('kazura::SettingsDialog', '10回'),
    ],
};

const Results = {
    recordTitle: text('kazura::ResultsWindow', 'KAZURA成績', 'record window'),
    seriesTitle: text('kazura::ResultsWindow', 'KAZURA成績', 'series window'),
    placeSuffix: [1, 2, 3, 4, 5].map((n) => text('kazura::ResultsWindow', '位', `after ${n}`)),
    points: text('kazura::ResultsWindow', '点'),
    empty: text('kazura::ResultsTable', '空欄'),
    seriesName: text('kazura::SeriesResultsWindow', 'シリーズの成績'),
    gameHeaders: [
        text('kazura::SeriesResultsWindow', '１'),
        text('kazura::SeriesResultsWindow', '２'),
        text('kazura::SeriesResultsWindow', '３'),
        text('kazura::SeriesResultsWindow', '４'),
        text('kazura::SeriesResultsWindow', '５'),
        text('kazura::SeriesResultsWindow', '６'),
        text('kazura::SeriesResultsWindow', '７'),
        text('kazura::SeriesResultsWindow', '８'),
        text('kazura::SeriesResultsWindow', '９'),
        text('kazura::SeriesResultsWindow', '10'),
    ],
    total: text('kazura::SeriesResultsWindow', '合計点'),
    rank: text('kazura::SeriesResultsWindow', '順位'),
    places: [
        text('kazura::RecordWindow', '１位'),
        text('kazura::RecordWindow', '２位'),
        text('kazura::RecordWindow', '３位'),
        text('kazura::RecordWindow', '４位'),
        text('kazura::RecordWindow', '５位'),
    ],
    playersHeader: text('kazura::RecordWindow', '人数'),
    gamesHeader: text('kazura::RecordWindow', '回数'),
    pointsHeader: text('kazura::RecordWindow', '合計得点'),
    averageHeader: text('kazura::RecordWindow', '平均得点'),
};

const Help = {
    guideTitle: text('kazura::GuideWindow', '遊び方ガイド'),
    boardPicture: text('kazura::GuideWindow', '盤面の絵'),
    boardPictureText: text('kazura::GuideWindow', '上の段に相手のタイル、中央の緑に場のタイル、下の段にあなたの伏せたタイル、右下に１から７の宣言ボタン。'),
    // What the page keeps for the next visit: the guide's last paragraph (the others are the core's).
    kept: QT_TRANSLATE_NOOP('kazura::WebPage', '<p><b>次回に引き継ぐ設定</b>　速さ、手番の表示、読み上げを待つか、経過と推理メモが開いていたか、言語は、このブラウザーで次に開いたときも同じです。</p>'),
    // A letter key as the guide names it: "N キー".
    letterKey: QT_TRANSLATE_NOOP('kazura::WebPage', '%1 キー'),
    rulesTitle: text('kazura::RulesWindow', 'ルールの説明'),
    rulesNames: [
        text('kazura::RulesWindow', 'ゲームの進め方'),
        text('kazura::RulesWindow', '人数による手番の違い'),
        text('kazura::RulesWindow', 'タイルの枚数'),
    ],
    gameSet: text('kazura::RulesWindow', 'ゲームセットの絵'),
    gameSetText: text('kazura::RulesWindow', '1から7までの数字のタイル28枚と、それを立てる台'),
    setupTable: text('kazura::RulesWindow', '人数ごとのタイル枚数の表'),
    setupRow: text('kazura::RulesWindow', '%n人: 手札%1枚、場%2枚、伏せ%3枚'),
    operationTitle: text('kazura::OperationWindow', '操作の説明'),
    operationPicture: text('kazura::OperationWindow', '操作の説明の絵'),
    versionTitle: text('kazura::VersionWindow', 'バージョン情報'),
    logo: text('kazura::VersionWindow', 'KAZURA のロゴ'),
    versionLine: text('kazura::VersionWindow', 'Ver2  2009年3月14日作成'),
};

// The record's problems, as the desktop words them.
const RecordProblems = {
    tooLong: text('kazura::FileReasons', 'ファイルが大きすぎます'),
    notShiftJis: text('kazura::FileReasons', 'Shift_JIS の文字ではないバイトがあります'),
    quoteNotClosed: text('kazura::FileReasons', '引用符で始まる文字列が閉じていません'),
    textAfterQuote: text('kazura::FileReasons', '閉じる引用符の後に文字があります'),
    tooFewValues: text('kazura::FileReasons', '値が 32 個に足りません'),
    tooManyValues: text('kazura::FileReasons', '値が 32 個より多くあります'),
    notACount: text('kazura::FileReasons', '%1 番目の値が整数ではありません'),
    notAPlainText: text('kazura::FileReasons', '%1 番目の値が平均点の文字列ではありません'),
    notTheAverage: text('kazura::FileReasons', '%1 番目の値が回数と点数から求めた平均点と合いません'),
};

// The page's own words: what only a browser has (the language switch, the keys, the record's export and import).
const WebPage = {
    language: QT_TRANSLATE_NOOP('kazura::WebPage', '言語'),
    japanese: QT_TRANSLATE_NOOP('kazura::WebPage', '日本語'),
    english: QT_TRANSLATE_NOOP('kazura::WebPage', 'English'),
    menu: QT_TRANSLATE_NOOP('kazura::WebPage', 'メニュー'),
    board: QT_TRANSLATE_NOOP('kazura::WebPage', '盤面'),
    numberButtons: QT_TRANSLATE_NOOP('kazura::WebPage', '宣言する数'),
    close: QT_TRANSLATE_NOOP('kazura::WebPage', '閉じる'),
    ok: QT_TRANSLATE_NOOP('kazura::WebPage', 'OK'),
    cancel: QT_TRANSLATE_NOOP('kazura::WebPage', 'キャンセル'),
    keys: QT_TRANSLATE_NOOP('kazura::WebPage', 'キー操作(&K)'),
    keysTitle: QT_TRANSLATE_NOOP('kazura::WebPage', 'キー操作'),
    keyColumn: QT_TRANSLATE_NOOP('kazura::WebPage', 'キー'),
    actionColumn: QT_TRANSLATE_NOOP('kazura::WebPage', '操作'),
    keyDeclare: QT_TRANSLATE_NOOP('kazura::WebPage', '自分の番にその数を宣言する'),
    keyMove: QT_TRANSLATE_NOOP('kazura::WebPage', 'ボタンやメニューの間を移動する'),
    keyPress: QT_TRANSLATE_NOOP('kazura::WebPage', 'フォーカスのあるボタンを押す'),
    keyEscape: QT_TRANSLATE_NOOP('kazura::WebPage', '開いている窓やメニューを閉じる'),
    keyMenu: QT_TRANSLATE_NOOP('kazura::WebPage', 'メニューを開く'),
    exportRecord: QT_TRANSLATE_NOOP('kazura::WebPage', '成績を書き出す(&E)'),
    importRecord: QT_TRANSLATE_NOOP('kazura::WebPage', '成績を読み込む(&I)'),
    imported: QT_TRANSLATE_NOOP('kazura::WebPage', '成績ファイルを読み込みました。'),
    importRefused: QT_TRANSLATE_NOOP('kazura::WebPage', '成績ファイルを読み込めませんでした。\n\n%1\n（%2）\n\nこれまでの成績はそのままです。'),
    notStored: QT_TRANSLATE_NOOP('kazura::WebPage', 'このブラウザーでは成績を保存できません。ゲームはそのまま遊べます。「成績を書き出す」で成績をファイルに残せます。'),
    message: QT_TRANSLATE_NOOP('kazura::WebPage', 'お知らせ'),
};

globalThis.kazuraTexts = { MainWindow, Board, Side, Settings, Results, Help, RecordProblems, WebPage };
