// The common look of the program's windows: title bar, icon, fixed client size, colours, labels, names.
#pragma once

#include <QColor>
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

// The players' names as every window writes them; element p − 1 for player p.
inline const QString kPlayerNames[5] = {QStringLiteral("ＹＯＵ"), QStringLiteral("Ａ"), QStringLiteral("Ｂ"),
                                        QStringLiteral("Ｃ"), QStringLiteral("Ｄ")};

// A centred label with its own text and background colours.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const QColor& ink, const QColor& paper,
                  const QFont& font);

} // namespace kazura
