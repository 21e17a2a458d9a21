// Draws a help picture stretched to its place, from the double-density file whenever the place is larger.
#include "ui/dialogs/HelpPicture.h"

#include <QListWidget>
#include <QPainter>

namespace kazura {

HelpPicture::HelpPicture(const QString& resourceStem, const QRect& place, QWidget* parent)
    : QWidget(parent), picture_(resourceStem)
{
    setGeometry(place);
}

QListWidget* HelpPicture::AddReading(const QStringList& lines)
{
    reading_ = new QListWidget(parentWidget());
    reading_->setObjectName(objectName() + QStringLiteral("Reading"));
    reading_->setGeometry(QRect(geometry().topLeft(), QSize(0, 0)));
    reading_->setAccessibleName(accessibleName());
    reading_->addItems(lines);
    reading_->setCurrentRow(0);
    reading_->setFocusPolicy(Qt::StrongFocus);
    return reading_;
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
