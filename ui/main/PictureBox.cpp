// Draws a picture control at the density of the screen it is on.
#include "ui/main/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace kazura {

// Starts unclickable, so the mouse passes through to whatever lies below until setClickable(true).
PictureBox::PictureBox(QWidget* parent, Fit fit) : QWidget(parent), fit_(fit)
{
    setClickable(false);
}

void PictureBox::setPicture(const Picture* picture)
{
    // Compares pointers, not contents, so setting the same picture again neither resizes nor
    // repaints.
    if (picture == picture_)
        return;
    picture_ = picture;
    // Only OwnSize takes the picture's size; Stretch, and a null picture, keep the current
    // geometry.
    if (fit_ == Fit::OwnSize && picture)
        resize(picture->size());
    update();
}

void PictureBox::setClickable(bool clickable)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Asks the picture for its pixmap at this screen's pixel ratio and scales it smoothly into the
    // whole widget.
    painter.drawPixmap(rect(), picture_->For(devicePixelRatioF()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // Every press is accepted, whatever its button, so none goes on to the parent.
    event->accept();
}

} // namespace kazura
