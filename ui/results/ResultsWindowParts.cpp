// Labels, lines and frame of the results windows.
#include "ui/results/ResultsWindowParts.h"

#include "ui/results/ResultsTableAccessibility.h"

#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/common/WindowLook.h"

#include <QCoreApplication>
#include <QDialog>

#include <algorithm>

namespace kazura {

void SetUpResultsWindow(QDialog& window, int widthTwips, int heightTwips, ResultsKind kind)
{
    // Installed before any label is made, so the first question about this window already finds
    // the factory.
    InstallResultsAccessibility();
    // Both windows share the same source text; the disambiguation lets each window's caption be
    // translated on its own.
    const QString caption = kind == ResultsKind::Record
                                ? QCoreApplication::translate("kazura::ResultsWindow", "KAZURA成績", "record window")
                                : QCoreApplication::translate("kazura::ResultsWindow", "KAZURA成績", "series window");
    SetUpWindow(window, caption, widthTwips, heightTwips, kResultsBackground);
}

QLabel* ResultsLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, qreal points,
                     bool centred)
{
    // All positions and sizes here are in twips and are converted by TwipRect; every label is
    // bold, in black on the results background.
    QLabel* label = MakeLabel(parent, text, layout::TwipRect(left, top, width, height), Qt::black, kResultsBackground,
                              GothicFont(points, true));
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    SetFittedText(*label, text);
    return label;
}

// Shrinks the font one pixel at a time until the text fits or the size reaches 8. Sizes of 8 or
// less, including −1 for a font sized in points, are left as they are.
void SetFittedText(QLabel& label, const QString& text)
{
    label.setText(text);
    QFont font = label.font();
    const QRect room = label.contentsRect();
    const auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(room, int(label.alignment()), text);
        // Text of several lines must fit the height too; one line may overhang into the label's margins.
        return needed.width() <= room.width() && (!text.contains(u'\n') || needed.height() <= room.height());
    };
    while (font.pixelSize() > 8 && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
}

// Gives every label the smallest pixel size among them, so that a group fitted one by one looks
// uniform. An empty list changes nothing.
void MatchFittedSizes(const QList<QLabel*>& labels)
{
    int smallest = 0;
    for (const QLabel* label : labels)
        smallest = smallest == 0 ? label->font().pixelSize() : std::min(smallest, label->font().pixelSize());
    for (QLabel* label : labels) {
        QFont font = label->font();
        font.setPixelSize(smallest);
        label->setFont(font);
    }
}

QWidget* ResultsLine(QWidget* parent, int left, int right, int top)
{
    auto* line = new QWidget(parent);
    // A horizontal rule one pixel high, from left to right at top; all three are in twips.
    line->setGeometry(layout::Px(left), layout::Px(top), layout::Px(right - left), 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    return line;
}

} // namespace kazura
