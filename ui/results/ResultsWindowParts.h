// Building blocks shared by the two results windows: their labels, lines and number texts.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QString>

class QDialog;
class QWidget;

namespace kazura {

inline const QColor kResultsBackground(255, 224, 192);

// One blank, the decimal digits, then the unit if any: " 12点", " 2位", " 3".
inline QString NumberText(int value, const QString& unit = {}) { return QStringLiteral(" %1").arg(value) + unit; }

// " 2位": a place; English writes the ordinal (" 2nd"), so the unit is translated with its number.
inline QString PlaceText(int place)
{
    struct Unit {
        const char* source;
        const char* comment;
    };
    static const Unit units[5] = {QT_TRANSLATE_NOOP3("kazura::ResultsWindow", "位", "after 1"),
                                  QT_TRANSLATE_NOOP3("kazura::ResultsWindow", "位", "after 2"),
                                  QT_TRANSLATE_NOOP3("kazura::ResultsWindow", "位", "after 3"),
                                  QT_TRANSLATE_NOOP3("kazura::ResultsWindow", "位", "after 4"),
                                  QT_TRANSLATE_NOOP3("kazura::ResultsWindow", "位", "after 5")};
    if (place < 1 || place > 5)
        return NumberText(place, QStringLiteral("位"));
    return NumberText(
        place, QCoreApplication::translate("kazura::ResultsWindow", units[place - 1].source, units[place - 1].comment));
}

// " 12点": points, the unit in the window's language (" 1 pt", " 12 pts").
inline QString PointsText(int value)
{
    return NumberText(value, QCoreApplication::translate("kazura::ResultsWindow", "点", nullptr, value));
}

// The record file keeps its averages as " 13点"; the window writes the unit in its own language.
inline QString AverageShown(const QString& stored)
{
    if (!stored.endsWith(u'点'))
        return stored;
    // An empty or odd text is shown as it is; chopping it first would cut a character that is not there.
    bool number = false;
    const int value = stored.chopped(1).trimmed().toInt(&number);
    if (!number)
        return stored;
    return stored.chopped(1) + QCoreApplication::translate("kazura::ResultsWindow", "点", nullptr, value);
}

// Prepares a results window of the given client size: caption "KAZURA成績", colour, icon, close box only.
// The one Japanese caption is two in English: "KAZURA Record" and "KAZURA Results".
enum class ResultsKind { Record, Series };
void SetUpResultsWindow(QDialog& window, int widthTwips, int heightTwips, ResultsKind kind);

// A label in twips with the bold Japanese face on the window's colour; centred or left-aligned.
QLabel* ResultsLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, qreal points,
                     bool centred);

// Sets the text, in a smaller size of the label's font where it would not fit its width (longer English words).
void SetFittedText(QLabel& label, const QString& text);

// Gives labels of one kind the smallest of their fitted sizes, so that a row or a column reads evenly.
void MatchFittedSizes(const QList<QLabel*>& labels);

// A horizontal line in twips, from left to right at top.
QWidget* ResultsLine(QWidget* parent, int left, int right, int top);

// Names each part of a row or a column `name` followed by its index from 0, so it can be found by name.
template <typename Parts> void NameParts(const Parts& parts, const QString& name)
{
    for (qsizetype i = 0; i < qsizetype(parts.size()); ++i)
        parts[i]->setObjectName(name + QString::number(i));
}

} // namespace kazura
