// Labels, lines and frame of the results windows.
#include "ResultsWindowParts.h"

#include "ui/main/Fonts.h"
#include "ui/main/Layout.h"
#include "ui/main/Pictures.h"

#include <QDialog>

namespace kazura {

void SetUpResultsWindow(QDialog& window)
{
    window.setWindowTitle(QStringLiteral("KAZURA成績"));
    // CustomizeWindowHint with only the title and close hints keeps the minimise and maximise
    // buttons off the frame.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setWindowIcon(AppIcon());
    // The palette's Window colour is painted only when the background is auto-filled.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kResultsBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(palette);
}

// The geometry is given in twips and turned into pixels by layout::TwipRect; the parent owns the
// new label.
QLabel* ResultsLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, qreal points,
                     bool centred)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(layout::TwipRect(left, top, width, height));
    label->setFont(GothicFont(points, true));
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

// A black rule: a child widget with a filled background, only one pixel high. The left, right and
// top pass through layout::Px, but the height is not scaled.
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
