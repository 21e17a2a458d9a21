// The English translation and the choice of language: every window in both languages keeps its texts inside
// their controls, the English windows carry no Japanese, Qt's own texts and the pictures follow the language.
#include "harness/ManualClock.h"
#include "harness/WindowParts.h"
#include "play/GameSession.h"
#include "play/Questions.h"
#include "play/Words.h"
#include "players/HumanPolicy.h"
#include "tools/screenshot/WindowGallery.h"
#include "ui/common/FileReasons.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Pictures.h"
#include "ui/game/QtWords.h"
#include "ui/main/RecordMessages.h"
#include "ui/results/ResultsWindowParts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QXmlStreamReader>

#include <cerrno>
#include <vector>

using namespace kazura;

namespace {

// Kana, CJK ideographs and punctuation, and the full-width forms the Japanese texts use for Latin letters.
bool HasJapanese(const QString& text)
{
    // Checks UTF-16 code units against the Unicode blocks for CJK punctuation, kana, CJK
    // ideographs, compatibility ideographs and half/full-width forms. The ideographic space U+3000
    // also counts as Japanese.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff) ||
            (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    // An empty text holds no Japanese, so empty titles and names never add a finding.
    return false;
}

// What a control shows, where it shows it: problems are collected as readable lines.
struct Findings {
    // Texts that do not fit their control; the windows test fails if any are found.
    QStringList clipped;
    // Texts with Japanese characters; these must be absent in English and present in Japanese.
    QStringList japanese;
    QStringList brokenNames; // a spoken name with a line break in it (a header written on two lines)
};

// Records the location and the text unchanged, '&' included, so the line can be found in the
// source.
void CheckText(Findings& findings, const QString& where, const QString& text)
{
    if (HasJapanese(QString(text).remove(u'&')))
        findings.japanese << where + QStringLiteral(": ") + text;
}

// Builds "window/ClassName/objectName". For example, an unnamed button in the window named "end"
// gives "end/QPushButton/".
QString Where(const QWidget& window, const QWidget& control)
{
    return window.objectName() + u'/' + control.metaObject()->className() + u'/' + control.objectName();
}

// Every name a screen reader reads in the window, down its whole accessible tree.
void CheckSpokenNames(Findings& findings, const QString& where, QAccessibleInterface* node, int depth = 0)
{
    // A null node (a child without an interface) ends that branch, and the depth limit of 12 stops
    // a runaway or cyclic tree.
    if (!node || depth > 12)
        return;
    const QString name = node->text(QAccessible::Name);
    CheckText(findings, where + QStringLiteral(" (spoken)"), name);
    // A spoken name must fit on one line. A header written on two lines would be read with a break
    // in it.
    if (name.contains(u'\n'))
        findings.brokenNames << where + QStringLiteral(": ") + name;
    for (int i = 0; i < node->childCount(); ++i)
        CheckSpokenNames(findings, where, node->child(i), depth + 1);
}

void Examine(Findings& findings, QWidget& window)
{
    // Walks the whole accessible tree first, so names a screen reader reads but no widget property
    // shows are also checked.
    CheckSpokenNames(findings, window.objectName(), QAccessible::queryAccessibleInterface(&window));
    CheckText(findings, QStringLiteral("title"), window.windowTitle());
    // findChildren searches every descendant. Names and descriptions are checked even on hidden
    // controls, because a screen reader may still reach them.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        CheckText(findings, Where(window, *control) + QStringLiteral(" (name)"), control->accessibleName());
        CheckText(findings, Where(window, *control) + QStringLiteral(" (description)"),
                  control->accessibleDescription());
        // Only controls that would be visible are measured for fit, since a hidden control's size
        // says nothing about what is shown.
        if (!control->isVisibleTo(&window))
            continue;
        // Labels without text, such as picture labels, are skipped entirely.
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
            CheckText(findings, Where(window, *label), label->text());
            // contentsRect excludes the frame and margins, leaving the room the text itself has.
            const QRect room = label->contentsRect();
            // Passes the label's own alignment and, when it wraps, Qt::TextWordWrap, so the
            // measured rectangle breaks lines as the label does.
            const int flags = label->alignment() | (label->wordWrap() ? Qt::TextWordWrap : 0);
            // Laid out in the label's width, a wrapping text grows in height when it needs more
            // lines. A one-line text grows in width instead.
            QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
            // One line needs the height of its inked glyphs; the font's line spacing may overhang.
            if (!label->wordWrap() && !label->text().contains(u'\n'))
                needed.setHeight(label->fontMetrics().tightBoundingRect(label->text()).height());
            // Fails on either side. A finding reads, for example, "... needs 120 x 18 in 100 x 18"
            // to show which side is short.
            if (needed.width() > room.width() || needed.height() > room.height())
                findings.clipped << Where(window, *label) + QStringLiteral(": ") + label->text() +
                                        QStringLiteral(" needs %1 x %2 in %3 x %4")
                                            .arg(needed.width())
                                            .arg(needed.height())
                                            .arg(room.width())
                                            .arg(room.height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            CheckText(findings, Where(window, *button), button->text());
            // A button narrower than its size hint cuts its text; height is not compared.
            if (button->sizeHint().width() > button->width())
                findings.clipped << Where(window, *button) + QStringLiteral(": ") + button->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            CheckText(findings, Where(window, *frame), frame->title());
            // Fills a style option the way the group box paints its title, so the style returns
            // the same title rectangle the box uses.
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title =
                frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            // Fails if the title's width exceeds the rectangle the style gives it, or if that
            // rectangle reaches past the box's right edge.
            if (frame->fontMetrics().horizontalAdvance(frame->title()) > title.width() ||
                title.right() > frame->width())
                findings.clipped << Where(window, *frame) + QStringLiteral(": ") + frame->title();
        } else if (auto* box = qobject_cast<QTextEdit*>(control)) {
            CheckText(findings, Where(window, *box), box->toPlainText());
            // The lines are never wrapped: each must fit the width, and all of them the height.
            const QSizeF text = box->document()->size();
            // idealWidth is the widest unwrapped line, and the document height must fit the
            // viewport. Either overflow would need a scroll bar, so only the first line is kept to
            // name the box.
            if (box->document()->idealWidth() > box->viewport()->width() || text.height() > box->viewport()->height())
                findings.clipped << Where(window, *box) + QStringLiteral(": ") +
                                        box->toPlainText().section(u'\n', 0, 0);
        }
    }
    // Menus are checked only for language. They size themselves to their entries, so there is
    // nothing to clip.
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        CheckText(findings, Where(window, *menu), menu->title());
        for (QAction* action : menu->actions())
            CheckText(findings, Where(window, *menu) + u'/' + action->objectName(), action->text());
    }
    // A menu bar whose hint is wider than the window could not show all its menus.
    if (auto* bar = window.findChild<QMenuBar*>(); bar && bar->sizeHint().width() > window.width())
        findings.clipped << QStringLiteral("menu bar");
}

// Draws the windows in the given faces alone, as where only their packages are installed; empty: the game's own
// substitutes.
void UseFaces(const QString& gothic, const QString& script)
{
    // Clears both faces before registering the game's substitutes, so every call, including the
    // one in cleanup, starts from the same list.
    QFont::removeSubstitutions(kGothicFace);
    QFont::removeSubstitutions(kScriptFace);
    RegisterFontSubstitutes();
    // A given face replaces the whole list, so no other installed family can stand in for it and
    // hide a text that does not fit.
    if (!gothic.isEmpty()) {
        QFont::removeSubstitutions(kGothicFace);
        QFont::insertSubstitution(kGothicFace, gothic);
    }
    if (!script.isEmpty()) {
        QFont::removeSubstitutions(kScriptFace);
        QFont::insertSubstitution(kScriptFace, script);
    }
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    // Sets the application font before any window is built, so every test measures in the game's
    // Gothic face.
    void initTestCase()
    {
        RegisterFontSubstitutes();
        QApplication::setFont(GothicFont(9, false));
    }
    // Runs after each test function, so a function that switched to English or other faces cannot
    // leave them set for the next one.
    void cleanup()
    {
        InstallLanguage(QStringLiteral("ja"));
        UseFaces({}, {});
    }

    // Japanese where the user lists it before English and under the C locale; English otherwise, also for a
    // user who lists neither.
    void chooseLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("languageOverride");
        QTest::addColumn<QString>("expected");
        const QString none;
        QTest::newRow("English user") << QStringList{"en-US", "en"} << none << "en";
        QTest::newRow("Japanese user") << QStringList{"ja-JP", "ja"} << none << "ja";
        QTest::newRow("English before Japanese") << QStringList{"de-DE", "en-GB", "ja-JP"} << none << "en";
        QTest::newRow("Japanese before English") << QStringList{"fr-FR", "ja", "en-US"} << none << "ja";
        QTest::newRow("neither") << QStringList{"de-DE", "fr-FR"} << none << "en";
        QTest::newRow("German, then Japanese") << QStringList{"de-DE", "ja-JP", "en-US"} << none << "ja";
        // An empty list behaves like the C locale and gives Japanese.
        QTest::newRow("empty list") << QStringList{} << none << "ja";
        // A tag carrying the POSIX variant is taken as the C locale, though it begins with "en".
        QTest::newRow("POSIX tag") << QStringList{"en-US-u-va-posix"} << none << "ja";
        QTest::newRow("C tag") << QStringList{"C"} << none << "ja";
        // Uses whatever list QLocale::c() really reports, not a hand-written copy.
        QTest::newRow("the C locale") << QLocale::c().uiLanguages() << none << "ja";
        // A tag written with an underscore is still recognised as English.
        QTest::newRow("underscore tag") << QStringList{"en_GB"} << none << "en";
        QTest::newRow("--lang ja for an English user") << QStringList{"en-US"} << "ja"
                                                       << "ja";
        QTest::newRow("--lang en for a Japanese user") << QStringList{"ja-JP"} << "en"
                                                       << "en";
        // An override that names no known language is ignored, and the list decides.
        QTest::newRow("unknown override ignored") << QStringList{"en-US"} << "xx"
                                                  << "en";
    }
    void chooseLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, languageOverride);
        QFETCH(QString, expected);
        QCOMPARE(ChooseLanguage(uiLanguages, languageOverride), expected);
    }

    // Every window, both languages, with each face the package accepts (the Gothic of every text and the script
    // face of the titles, given by the build as "package=Family|..."): no text outside its control, no line cut and
    // nothing to scroll; no Japanese left in the English windows.
    void windows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("gothic");
        QTest::addColumn<QString>("script");
        // Turns "package=Family|package=Family" into pairs. section(u'=', 1) keeps everything
        // after the first '=', so "fonts-x=Some Face" gives ("fonts-x", "Some Face").
        const auto faces = [](const char* accepted) {
            QList<QPair<QString, QString>> all; // package, family
            for (const QString& font : QString::fromUtf8(accepted).split(u'|'))
                all.append({font.section(u'=', 0, 0), font.section(u'=', 1)});
            return all;
        };
        // One row for each language, Gothic face and script face: two languages times every
        // accepted pair.
        for (const char* language : {"ja", "en"})
            for (const auto& [gothicPackage, gothic] : faces(KAZURA_GOTHIC_FONTS))
                for (const auto& [scriptPackage, script] : faces(KAZURA_SCRIPT_FONTS))
                    QTest::addRow("%s, %s (%s), %s (%s)", language, qPrintable(gothic), qPrintable(gothicPackage),
                                  qPrintable(script), qPrintable(scriptPackage))
                        << language << gothic << script;
    }
    void windows()
    {
        QFETCH(QString, language);
        QFETCH(QString, gothic);
        QFETCH(QString, script);
        UseFaces(gothic, script);
        // Confirms the substitution took effect, since measuring in a fallback family would prove
        // nothing about this face. For the script face only the start of the resolved family must
        // match.
        QVERIFY2(QFontInfo(GothicFont(18, true)).family() == gothic,
                 qPrintable(gothic + QStringLiteral(" is not installed (bash scripts/test.sh installs it)")));
        QVERIFY2(QFontInfo(ScriptFont(36)).family().startsWith(script),
                 qPrintable(script + QStringLiteral(" is not installed (bash scripts/test.sh installs it)")));
        // The language is installed after the faces and before any window is built, so each window
        // is created in it.
        InstallLanguage(language);
        // The records go to a temporary folder that is deleted when the test ends.
        QTemporaryDir records;
        Findings findings;
        const auto main = MainWindowInPlay(records.path());
        main->setObjectName(QStringLiteral("main"));
        // The points show at the end of a game: the widest a points label holds.
        const PlayerTable widest{0, 100, 88, 0, 7, 65};
        for (int p = 1; p <= 5; ++p) {
            // The labels are stored from 0, so player p's label is at p - 1.
            QLabel* points = BoardOf(*main).controls().pointsLabels[p - 1];
            points->setText(Text(GameOf(*main).words().PointsText(widest[p])));
            // Shown so that the visibility check in Examine lets the label be measured.
            points->show();
        }
        Examine(findings, *main);
        const auto end = MainWindowAtEnd(records.path());
        // Confirms the window really reached the end of the game before its controls are examined.
        QVERIFY(GameOverShown(*end));
        end->setObjectName(QStringLiteral("end"));
        Examine(findings, *end);
        QStringList seen;
        QMap<QString, QString> titles;
        // Each secondary window is named by the callback's name, so both the findings and the
        // title checks can refer to it.
        ForEachSecondaryWindow(*main, [&](const QString& name, QDialog& window) {
            window.setObjectName(name);
            Examine(findings, window);
            seen << name;
            titles[name] = window.windowTitle();
        });
        // Nine windows are expected, so dropping one from the gallery cannot silently shrink what
        // is checked.
        QCOMPARE(seen.size(), 9);
        // The record and the series windows share their Japanese caption; in English each has its own name.
        const bool english = language == QStringLiteral("en");
        QCOMPARE(titles[QStringLiteral("record")],
                 english ? QStringLiteral("KAZURA Record") : QStringLiteral("KAZURA成績"));
        QCOMPARE(titles[QStringLiteral("series")],
                 english ? QStringLiteral("KAZURA Results") : QStringLiteral("KAZURA成績"));
        QVERIFY2(findings.clipped.isEmpty(), qPrintable(findings.clipped.join(u'\n')));
        QVERIFY2(findings.brokenNames.isEmpty(), qPrintable(findings.brokenNames.join(u'\n')));
        if (language == QStringLiteral("en"))
            QVERIFY2(findings.japanese.isEmpty(), qPrintable(findings.japanese.join(u'\n')));
        else
            QVERIFY(!findings.japanese.isEmpty()); // the Japanese source texts are shown as they are
    }

    // Counts and places read as English (one tile, two tiles; "You finish", "A finishes"); the told steps and
    // the log's lines in each language.
    void countedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // Adds the same case twice, as "kind player count ja" and "kind player count en", each
        // with its own expected text.
        const auto both = [](const char* kind, int player, int count, const char* ja, const char* en) {
            QTest::addRow("%s %d %d ja", kind, player, count)
                << "ja" << kind << player << count << QString::fromUtf8(ja);
            QTest::addRow("%s %d %d en", kind, player, count)
                << "en" << kind << player << count << QString::fromUtf8(en);
        };
        both("board points", 1, 1, " 1点", " 1 pt");
        // Zero takes the plural form in English ("0 pts"), as every count but 1 does.
        both("board points", 1, 0, " 0点", " 0 pts");
        both("board points", 1, 23, "23点", "23 pts");
        both("results points", 1, 1, " 1点", " 1 pt");
        both("results points", 1, 12, " 12点", " 12 pts");
        both("average", 1, 1, " 1点", " 1 pt");
        both("average", 1, 13, " 13点", " 13 pts");
        both("column", 5, 1, "場 5: 1枚", "Table: 1 tile numbered 5");
        both("column", 5, 3, "場 5: 3枚", "Table: 3 tiles numbered 5");
        // countedTexts passes 0 as the tile's number for player 1 and 5 for everyone else. Player
        // 1's tile reads as face down, another player's tile shows its 5.
        both("tile", 1, 3, "ＹＯＵ 3枚目 伏せ", "Your tile 3: face down");
        both("tile", 2, 2, "Ａ 2枚目 5", "A's tile 2: 5");
        // Told, for the ear: no mark a screen reader names; English puts a comma after a letter's name.
        both("finish told", 1, 3, "あなたが3位で上がり", "You finish in 3rd place");
        both("finish told", 2, 1, "Ａが1位で上がり", "A, 1st place");
        both("finish told", 5, 2, "Ｄが2位で上がり", "D, 2nd place");
        both("hit told", 1, 3, "3枚目が当たり", "Hit, tile 3");
        both("miss told", 5, 0, "はずれ", "Miss");
        // End with PlayerTable{0, 1, 0} and 2 players: player 1 has 1 point and A has 0, so
        // singular and plural appear in one line.
        both("points told", 1, 1, "終了　あなた1点　Ａ0点", "Game over. You, 1 point, A, 0 points");
        both("deal told", 2, 3, "3人で開始", "New game, 3 players");
        both("deal told", 1, 2, "2人で開始　あなたの番", "New game, 2 players. Your turn");
        both("hint told", 5, 3, "ヒントは5　見えていない5が3枚", "Hint, 5. 3 still unseen");
        both("notes cell", 1, 2, "全部で2枚", "2 in all");
        both("notes cell", 3, 0, "見えていない0枚", "0 unseen");
        // Written in the log and the windows, numbers in digits.
        both("finish logged", 1, 3, "ＹＯＵが3位で上がり", "You finish in 3rd place");
        both("finish logged", 2, 1, "Ａが1位で上がり", "A finishes in 1st place");
        both("finish logged", 5, 2, "Ｄが2位で上がり", "D finishes in 2nd place");
        both("hit logged", 5, 3, "Ｄ: 5 → 当たり、Ｄの3枚目（5）が場へ",
             "D: 5 — hit; D's tile 3, a 5, goes to the table");
        both("miss logged", 1, 0, "ＹＯＵ: 5 → はずれ", "YOU: 5 — miss");
        // Heading takes (game, games in the series, deal number). With 3 games it reads "Game 2 of
        // 3"; with 1 game the "of" part is left out, as the next row shows.
        both("heading", 3, 2, "第2局（3局中）　配り番号 20261212", "Game 2 of 3 · Deal number 20261212");
        both("heading", 1, 1, "第1局　配り番号 20261212", "Game 1 · Deal number 20261212");
        both("points logged", 1, 1, "終了。ＹＯＵ 1点、Ａ 0点", "Game over. YOU: 1 pt, A: 0 pts");
        both("deal logged", 2, 3, "3人で開始。Ａから", "New game with 3 players. A goes first");
        // The unit follows the count and spells the number's name: 3 gives "fives", while 1 gives
        // "six" in the next row.
        both("hint", 5, 3, "ヒント: 5（見えていない5が3枚）", "Hint: 5 (3 fives still unseen)");
        both("hint", 6, 1, "ヒント: 6（見えていない6が1枚）", "Hint: 6 (1 six still unseen)");
        both("hint", 7, 3, "ヒント: 7（見えていない7が3枚）", "Hint: 7 (3 sevens still unseen)");
        both("notes summary", 2, 4, "あなたの伏せたタイル: 4 枚。ありうる数: 3、4",
             "You have 4 hidden tiles. Possible numbers: 3, 4");
        both("notes headers", 0, 0, "数 総数 見えている 見えていない はずれ（宣言済み）",
             "Number Total Seen by you Still unseen Missed by you");
        both("hint words", 0, 0, "ヒントは自分の番に使えます。 このゲームは終わりました。",
             "Hints are available on your turn. This game is over.");
    }
    // Over whole seeded games in both languages, everything told to a screen reader (the steps, T, W and R, the
    // hint) is made for the ear: no mark that a screen reader names at its default punctuation level, and a space
    // at the end, so that it adds no full stop of its own; the game log keeps its written sentences.
    void spokenWordsNameNoMark_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Japanese") << "ja";
        QTest::newRow("English") << "en";
    }
    void spokenWordsNameNoMark()
    {
        QFETCH(QString, language);
        InstallLanguage(language);
        // Keeps every text told to the screen reader and ignores the shown steps; only the told
        // words are checked here.
        struct Listener final : PlaybackListener {
            QStringList all;
            void StepShown(const ShownStep&) override {}
            void Told(const std::string& words, bool) override { all << QString::fromStdString(words); }
        };
        const Words words(QtTranslate);
        // Colons, semicolons, parentheses and the ideographic comma and full stop, in ASCII and
        // full-width forms. It is static, so it is compiled once for both rows.
        static const QRegularExpression named(QStringLiteral("[:;()、（）。：；]"));
        int said = 0;
        for (int players = 2; players <= 5; ++players) {
            ManualClock clock;
            Listener told;
            // A generator seeded with the player count keeps each of the four games the same from
            // run to run.
            GameSession session(std::make_unique<SplitMix64>(players), words, clock, told);
            session.settings().playerCount = players;
            session.playback().SetPacedForSpeech(true);
            session.StartGame();
            HumanPolicy human;
            // The 500-declaration cap turns a game that never ends into a failure rather than a
            // hang.
            for (int declarations = 0; declarations < 500 && !session.board().over(); ++declarations) {
                // Lets the clock run out every pending timed step; a false result fails the test.
                QVERIFY(clock.RunOut());
                if (session.board().over())
                    break;
                // Asks all four questions on every turn, so their spoken answers are checked in
                // every state the game passes through.
                for (auto answer : {&TableAnswer, &TurnAnswer, &RepeatAnswer, &HintAnswer})
                    session.playback().Answer(answer(session.playback(), words));
                session.Declare(human.Next(session.game()));
            }
            QVERIFY(session.board().over());
            // One more turn answer after the end covers what is said once the game is over.
            session.playback().Answer(TurnAnswer(session.playback(), words));
            for (const QString& text : told.all) {
                QVERIFY2(!text.contains(named), qPrintable(text));
                // Ends in exactly one space: none would let the screen reader add a full stop, and
                // two would be a stray join.
                QVERIFY2(text.endsWith(u' ') && !text.endsWith(QStringLiteral("  ")), qPrintable(text));
            }
            said += told.all.size();
        }
        // Requires over 100 told texts across the four games, so the checks cannot pass on an
        // almost silent run.
        QVERIFY(said > 100);
        // The written forms keep their marks: "場: ", "Table: ".
        QVERIFY(QString::fromStdString(words.TableContents(NumberTable{0, 1})).contains(u':'));
        InstallLanguage(QStringLiteral("ja"));
    }

    // A record with no games keeps no average: the window shows nothing there rather than cut a character.
    void averageWithoutNumberShownAsStored()
    {
        InstallLanguage(QStringLiteral("en"));
        // A record with no games stores nothing, and nothing is shown. A bare unit stays as
        // stored, and only a number with "点" becomes " 7 pts".
        QCOMPARE(AverageShown(QString()), QString());
        QCOMPARE(AverageShown(QStringLiteral("点")), QStringLiteral("点"));
        QCOMPARE(AverageShown(QStringLiteral(" 7点")), QStringLiteral(" 7 pts"));
    }

    void countedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(int, player);
        QFETCH(int, count);
        QFETCH(QString, expected);
        InstallLanguage(language);
        const Words words(QtTranslate);
        std::string told;
        QString shown;
        // Each kind calls one method. The Words methods return std::string into told, while the
        // results and average helpers return a QString into shown.
        if (kind == QStringLiteral("board points"))
            told = words.PointsText(count);
        else if (kind == QStringLiteral("results points"))
            shown = PointsText(count);
        else if (kind == QStringLiteral("average"))
            shown = AverageShown(QStringLiteral(" %1点").arg(count));
        else if (kind == QStringLiteral("column"))
            told = words.ColumnName(player, count);
        else if (kind == QStringLiteral("tile"))
            told = words.TileName(player, count, player == 1 ? 0 : 5);
        else if (kind == QStringLiteral("finish told"))
            told = words.Told(step::Place{player, count, 0});
        else if (kind == QStringLiteral("finish logged"))
            told = words.Written(step::Place{player, count, 0});
        else if (kind == QStringLiteral("hit told"))
            told = words.Told(step::Hit{player, 5, 1, count});
        else if (kind == QStringLiteral("miss told"))
            told = words.Told(step::Miss{player, 5});
        else if (kind == QStringLiteral("hit logged"))
            told = words.DeclarationLine({player, 5, ""}, words.Outcome(step::Hit{player, 5, 1, count}));
        else if (kind == QStringLiteral("miss logged"))
            told = words.DeclarationLine({player, 5, ""}, words.Outcome(step::Miss{player, 5}));
        else if (kind == QStringLiteral("heading"))
            told = words.Heading(count, player, 20261212);
        else if (kind == QStringLiteral("points told"))
            told = words.Told(step::End{PlayerTable{0, count, 0}, 2});
        else if (kind == QStringLiteral("points logged"))
            told = words.Written(step::End{PlayerTable{0, count, 0}, 2});
        else if (kind == QStringLiteral("deal told"))
            told = words.Told(shown::Deal{count, player, 0, {}, {}});
        else if (kind == QStringLiteral("deal logged"))
            told = words.Written(shown::Deal{count, player, 0, {}, {}});
        else if (kind == QStringLiteral("hint"))
            told = words.Hint(player, count);
        else if (kind == QStringLiteral("hint told"))
            told = words.HintSpoken(player, count);
        else if (kind == QStringLiteral("notes cell"))
            told = words.NotesCellSpoken(player, count, false);
        else if (kind == QStringLiteral("notes summary"))
            told = words.NotesSummary(count, {3, 4});
        else if (kind == QStringLiteral("notes headers"))
            told = words.NotesHeader(0) + " " + words.NotesHeader(1) + " " + words.NotesHeader(2) + " " +
                   words.NotesHeader(3) + " " + words.NotesHeader(4);
        else if (kind == QStringLiteral("hint words"))
            told = words.HintOnYourTurn() + " " + words.HintAfterEnd();
        // Kinds that filled only told are converted here; shown already holds the results and
        // average texts.
        if (shown.isEmpty())
            shown = Text(told);
        QCOMPARE(shown, expected);
    }

    // Every English text that puts a unit after a number it is given carries the numerus forms; a plain
    // "%1 tiles" would read "1 tiles".
    void numerusWhereCounted()
    {
        // Reads the translation source file named by the build.
        QFile file(QStringLiteral(KAZURA_TS_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(&file);
        // Matches a placeholder (%1 to %9 or %n) followed by a unit word, e.g. "%1 tiles". Such a
        // text in a plain, non-numerus translation would read "1 tiles".
        const QRegularExpression counted(
            QStringLiteral(R"(%(\d|n)\s*(tiles?|pts?|points?|players?|games?|places?|arguments?)\b)"),
            QRegularExpression::CaseInsensitiveOption);
        // A translation that is only a unit, such as " pts", would be joined after a number with
        // no numerus form, so it is reported too.
        const QRegularExpression unit(QStringLiteral(R"(^\s*(pts?|points?|tiles?)\s*$)"));
        QStringList wrong;
        int numerus = 0;
        QString source;
        bool isNumerus = false;
        QStringList forms;
        while (!ts.atEnd()) {
            ts.readNext();
            // A new message resets the collected forms and records whether it is numerus.
            if (ts.isStartElement() && ts.name() == QStringLiteral("message")) {
                isNumerus = ts.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
                forms.clear();
            } else if (ts.isStartElement() && ts.name() == QStringLiteral("source")) {
                source = ts.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (ts.isStartElement() && (ts.name() == QStringLiteral("numerusform") ||
                                               (ts.name() == QStringLiteral("translation") && !isNumerus))) {
                // Collects each numerus form, or the single translation of a plain message.
                forms << ts.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (ts.isEndElement() && ts.name() == QStringLiteral("message")) {
                // At the message's end the collected forms are judged: a numerus message needs two
                // distinct forms, and a plain one must match neither pattern.
                if (isNumerus) {
                    ++numerus;
                    // English has two forms, one for 1 and one for every other count, and they differ.
                    if (forms.size() != 2 || forms[0] == forms[1])
                        wrong << source + QStringLiteral(" -> ") + forms.join(u'|');
                } else if (forms.join(u' ').contains(counted) || unit.match(forms.join(u' ')).hasMatch()) {
                    wrong << source + QStringLiteral(" -> ") + forms.join(u' ');
                }
            }
        }
        QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
        // At least one numerus message must exist, or the walk could pass without reading the
        // file.
        QVERIFY(numerus > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The messages about the record file are translated whole; the paths and reasons stay as given.
    void recordMessages()
    {
        InstallLanguage(QStringLiteral("en"));
        using Kind = RecordProblem::Kind;
        QTemporaryDir folder;
        RecordBook book(folder.path());
        // The quit question is checked too, alongside the six kinds of record problem.
        QStringList texts{RecordMessages::QuitQuestion(book)};
        for (Kind kind :
             {Kind::SaveFailed, Kind::Unreadable, Kind::Damaged, Kind::Moved, Kind::KeptUserRecord, Kind::NotCarried})
            texts << RecordMessages::Text({kind,
                                           QStringLiteral("/records/KIROKU.txt"),
                                           {RecordReason::Code::System, ENOSPC},
                                           QStringLiteral("/old/KIROKU.txt")});
        for (const QString& text : texts) {
            QVERIFY2(!HasJapanese(text), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("KIROKU.txt")), qPrintable(text));
        }
        // The last text is the NotCarried message, which must carry the system reason for ENOSPC
        // in English.
        QVERIFY(texts.last().contains(QStringLiteral("no space left on the device")));

        // Every reason, from the system's error numbers to the damage found in a file, in the window's language.
        using Code = RecordReason::Code;
        std::vector<RecordReason> reasons;
        // Steps through every code from NotAFile to NotAPlainText by its integer value, each with
        // 7 as its number.
        for (int code = static_cast<int>(Code::NotAFile); code <= static_cast<int>(Code::NotAPlainText); ++code)
            reasons.emplace_back(static_cast<Code>(code), 7);
        // 12345 is no system error number, so it tests the fallback text, which 829 requires to
        // show the number itself.
        for (int error : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, EIO, ENOENT, ELOOP, EISDIR, ENOTDIR, ENAMETOOLONG,
                          EFBIG, EEXIST, EMFILE, EBUSY, 12345})
            reasons.emplace_back(Code::System, error);
        RecordReason backup(Code::System, ENOSPC, QStringLiteral("/records/KIROKU.txt.bak"));
        // The same system error flagged as a backup, so the wording for a backup file is covered
        // in both languages.
        backup.backup = true;
        reasons.push_back(backup);
        for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")}) {
            InstallLanguage(language);
            for (const RecordReason& reason : reasons) {
                const QString text = FileReasons::Reason(reason);
                QVERIFY(!text.isEmpty());
                // Every reason is non-empty and holds Japanese exactly when Japanese is installed.
                QCOMPARE(HasJapanese(text), language == QStringLiteral("ja"));
            }
        }
        QVERIFY(FileReasons::SystemReason(12345).contains(QStringLiteral("12345")));
        QCOMPARE(FileReasons::Reason({Code::NotShiftJis}), QStringLiteral("bytes that are not Shift_JIS text"));
        InstallLanguage(QStringLiteral("ja"));
        QCOMPARE(FileReasons::SystemReason(ENOSPC), QStringLiteral("空き容量がありません"));
    }

    // The pictures with writing come in both languages, each at both densities, and differ.
    void writtenPictures_data()
    {
        QTest::addColumn<QString>("path");
        // Seven bubbles, hit, miss, five badges and two help pictures: 16 rows.
        for (int n = 1; n <= 7; ++n)
            QTest::addRow("bubble %d", n) << QStringLiteral("bubbles/bubble%1").arg(n);
        QTest::newRow("hit") << "bubbles/hit";
        QTest::newRow("miss") << "bubbles/miss";
        for (int place = 1; place <= 5; ++place)
            QTest::addRow("badge %d", place) << QStringLiteral("badges/place%1").arg(place);
        QTest::newRow("setup table") << "help/setup-table";
        QTest::newRow("operation") << "help/operation";
    }
    void writtenPictures()
    {
        QFETCH(QString, path);
        for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral("@2x.png")}) {
            // WrittenPicture resolves the path for the installed language. Japanese is reinstalled
            // after each English load, so the next pass starts in Japanese.
            const QImage japanese(WrittenPicture(path) + suffix);
            InstallLanguage(QStringLiteral("en"));
            const QImage english(WrittenPicture(path) + suffix);
            InstallLanguage(QStringLiteral("ja"));
            QVERIFY(!japanese.isNull());
            QVERIFY(!english.isNull());
            QCOMPARE(english.size(), japanese.size());
            // Same size, but different pixels: an English picture that merely copied the Japanese
            // one fails here.
            QVERIFY(english != japanese);
        }
    }

    // The board's bubbles and badges are the installed language's pictures.
    void boardPictures()
    {
        // Keeps the address of the Japanese hit bubble before switching, so the two sets can be
        // told apart.
        const Picture* japanese = &Pictures::Get().HitBubble();
        InstallLanguage(QStringLiteral("en"));
        const Pictures& english = Pictures::Get();
        QVERIFY(&english.HitBubble() != japanese);
        // The resource is converted to the format of the loaded picture first, since QImage
        // equality also compares formats.
        QCOMPARE(english.HitBubble().For(1.0).toImage(),
                 QImage(QStringLiteral(":/en/bubbles/hit.png"))
                     .convertToFormat(english.HitBubble().For(1.0).toImage().format()));
        // The English tile is 60 x 80, the same size as in Japanese.
        QCOMPARE(english.Tile(1).size(), QSize(60, 80));
    }

    // Qt's own texts (the text boxes' context menu) are in the window's language.
    void qtTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("japanese");
        QTest::newRow("Japanese") << "ja" << true;
        QTest::newRow("English") << "en" << false;
    }
    void qtTexts()
    {
        QFETCH(QString, language);
        QFETCH(bool, japanese);
        InstallLanguage(language);
        QTextEdit box;
        box.setPlainText(QStringLiteral("KAZURA"));
        box.selectAll();
        // createStandardContextMenu gives the caller a new menu; the unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        // Separators have no text, so they are left out before each text is checked for Japanese.
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts)
            QVERIFY2(HasJapanese(text) == japanese, qPrintable(text));
    }
};

// Needs a full QApplication, since these tests build widgets and menus.
QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
