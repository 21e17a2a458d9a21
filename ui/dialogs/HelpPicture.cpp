// Draws a help picture stretched to its place, from the double-density file whenever the place is larger.
#include "ui/dialogs/HelpPicture.h"

#include <QPainter>

namespace kazura {

HelpPicture::HelpPicture(const QString& resourceStem, const QRect& place, QWidget* parent)
    : QWidget(parent), picture_(resourceStem)
{
    setGeometry(place);
}

void HelpPicture::paintEvent(QPaintEvent*)
{
    // Enlarging the 1x file would blur its text; reducing the @2x file keeps it sharp.
    const QSizeF device = QSizeF(size()) * devicePixelRatioF();
    const QSize single = picture_.size();
    const bool enlarged = device.width() > single.width() || device.height() > single.height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_.For(enlarged ? 2.0 : devicePixelRatioF()));
}

} // namespace kazura
