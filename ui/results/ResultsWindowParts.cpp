// Labels, lines and frame of the results windows.
#include "ui/results/ResultsWindowParts.h"

#include "ui/common/Fonts.h"
#include "ui/common/Layout.h"
#include "ui/common/WindowLook.h"

#include <QCoreApplication>
#include <QDialog>

namespace kazura {

void SetUpResultsWindow(QDialog& window, int widthTwips, int heightTwips)
{
    SetUpWindow(window, QCoreApplication::translate("kazura::ResultsWindow", "KAZURA成績"), widthTwips, heightTwips, kResultsBackground);
}

QLabel* ResultsLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, qreal points,
                     bool centred)
{
    QLabel* label = MakeLabel(parent, text, layout::TwipRect(left, top, width, height), Qt::black, kResultsBackground,
                              GothicFont(points, true));
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

QWidget* ResultsLine(QWidget* parent, int left, int right, int top)
{
    auto* line = new QWidget(parent);
    line->setGeometry(layout::Px(left), layout::Px(top), layout::Px(right - left), 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    return line;
}

} // namespace kazura
