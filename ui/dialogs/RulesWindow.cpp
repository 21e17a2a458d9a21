// The rules window's fixed texts and pictures.
#include "ui/dialogs/RulesWindow.h"

#include "engine/GameTables.h"
#include "play/HelpTexts.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/Layout.h"
#include "ui/common/Placement.h"
#include "ui/common/WindowLook.h"
#include "ui/dialogs/HelpPicture.h"
#include "ui/game/QtWords.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace kazura {

using layout::TwipRect;

namespace {

const QColor kBackground(255, 255, 192);

// A read-only text box in the window's colour; its lines are broken where the text breaks them, and each
// line is as high as the font's size, so the listed lines fit their box.
QTextEdit* MakeTextBox(QWidget* parent, const QString& text, const QRect& place, const QString& name)
{
    auto* box = new QTextEdit(parent);
    box->setGeometry(place);
    const QFont font = GothicFont(18, true);
    box->setFont(font);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(2);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kBackground);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    box->setPlainText(text);
    QTextBlockFormat lines;
    lines.setLineHeight(font.pixelSize(), QTextBlockFormat::FixedHeight);
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
    // The empty line after the last break takes no room, so the box has nothing to scroll.
    QTextBlockFormat none;
    none.setLineHeight(0, QTextBlockFormat::FixedHeight);
    QTextCursor(box->document()->lastBlock()).mergeBlockFormat(none);
    box->setAccessibleName(name);
    // The keyboard moves an unseen caret, so a screen reader reads the text line by line with the arrows.
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    box->setCursorWidth(0);
    box->setTabChangesFocus(true);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

} // namespace

RulesWindow::RulesWindow(QWidget& main) : QDialog(&main)
{
    SetUpWindow(*this, tr("ルールの説明"), 10590, 7605, kBackground);
    titleLabel = MakeLabel(this, QStringLiteral("KAZURA"), TwipRect(840, 240, 3495, 855), Qt::black,
                           QColor(255, 255, 0), ScriptFont(36));
    const std::array<std::string, 3> texts = RulesTexts(QtTranslate);
    progressText = MakeTextBox(this, Text(texts[0]), TwipRect(240, 1320, 5295, 1935), tr("ゲームの進め方"));
    turnsText = MakeTextBox(this, Text(texts[1]), TwipRect(240, 3720, 5055, 2295), tr("人数による手番の違い"));
    tilesText = MakeTextBox(this, Text(texts[2]), TwipRect(240, 6120, 5055, 855), tr("タイルの枚数"));
    gameSetPicture = new HelpPicture(QStringLiteral(":/help/gameset"), TwipRect(5760, 240, 4500, 3000), this);
    gameSetPicture->setAccessibleName(tr("ゲームセットの絵"));
    gameSetPicture->setAccessibleDescription(tr("1から7までの数字のタイル28枚と、それを立てる台"));
    setupTablePicture =
        new HelpPicture(WrittenPicture(QStringLiteral("help/setup-table")), TwipRect(5760, 3480, 4455, 3855), this);
    setupTablePicture->setAccessibleName(tr("人数ごとのタイル枚数の表"));
    // The table in one sentence and read row by row, its numbers from the deal's own tables.
    QString table = tr("1人の手札枚数、場のタイル枚数、伏せタイル枚数の順に、"
                       "2人：%1、%2、%3。3人：%4、%5、%6。4人：%7、%8、%9。5人：%10、%11、%12。");
    QStringList rows;
    for (int players = 2; players <= kMaxPlayers; ++players) {
        const int hand = handSizeByPlayers[players];
        const int faceUp = faceUpByPlayers[players];
        const int faceDown = FaceDownByPlayers(players);
        table = table.arg(hand).arg(faceUp).arg(faceDown);
        rows << tr("%n人: 手札%1枚、場%2枚、伏せ%3枚", nullptr, players).arg(hand).arg(faceUp).arg(faceDown);
    }
    setupTablePicture->setAccessibleDescription(table);
    gameSetPicture->AddReading({gameSetPicture->accessibleDescription()});
    setupTablePicture->AddReading(rows);
    PlaceBesideMain(*this, main);
}

} // namespace kazura
