// The common look of the program's windows: title bar, icon, fixed client size, colours, labels, names.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace kazura {

// Window flags of every secondary window: caption and close box, no minimise or maximise button.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Caption, the program's icon, a fixed client area of the given twips and its background colour.
void SetUpWindow(QDialog& window, const QString& caption, int widthTwips, int heightTwips, const QColor& background);

// Player p's name in the window's language, as every window writes it.
QString PlayerName(int player);

// The numbers of players 2 to 5 as every window writes them; element n − 2 for n players.
inline const char* const kPlayerCounts[4] = {
    QT_TRANSLATE_NOOP("kazura::Players", "２人"), QT_TRANSLATE_NOOP("kazura::Players", "３人"),
    QT_TRANSLATE_NOOP("kazura::Players", "４人"), QT_TRANSLATE_NOOP("kazura::Players", "５人")};
// "n players" in the window's language.
inline QString PlayerCountName(int players)
{
    return QCoreApplication::translate("kazura::Players", kPlayerCounts[players - 2]);
}

// A centred label with its own text and background colours.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const QColor& ink, const QColor& paper,
                  const QFont& font);

} // namespace kazura
