// Building blocks shared by the two results windows: their labels, lines and number texts.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

class QDialog;
class QWidget;

namespace kazura {

inline const QColor kResultsBackground(255, 224, 192);

// One blank, the decimal digits, then the unit if any: " 12点", " 2位", " 3".
inline QString NumberText(int value, const QString& unit = {})
{
    return QStringLiteral(" %1").arg(value) + unit;
}

// Prepares a results window of the given client size: caption "KAZURA成績", colour, icon, close box only.
void SetUpResultsWindow(QDialog& window, int widthTwips, int heightTwips);

// A label in twips with the bold Japanese face on the window's colour; centred or left-aligned.
QLabel* ResultsLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, qreal points,
                     bool centred);

// A horizontal line in twips, from left to right at top.
QWidget* ResultsLine(QWidget* parent, int left, int right, int top);

} // namespace kazura
