// Draws a picture control at the density of the screen it is on.
#include "ui/common/PictureBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kazura {

PictureBox::PictureBox(QWidget* parent, Fit fit) : QWidget(parent), fit_(fit) { setClickable(false); }

void PictureBox::setPicture(const Picture* picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    if (fit_ == Fit::OwnSize && picture)
        resize(picture->size());
    update();
    // What the place shows is its accessible name.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureBox::setDimmed(bool dimmed)
{
    if (dimmed == dimmed_)
        return;
    dimmed_ = dimmed;
    update();
}

void PictureBox::setClickable(bool clickable) { setAttribute(Qt::WA_TransparentForMouseEvents, !clickable); }

void PictureBox::setKeyboardPressable(bool pressable)
{
    // Tab only: a click declares without taking the focus or showing a frame.
    setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Dimmed, the picture lets the background through: less contrast, the same shapes.
        painter.setOpacity(dimmed_ ? 0.35 : 1.0);
        painter.drawPixmap(rect(), picture_->For(devicePixelRatioF()));
        painter.setOpacity(1.0);
    }
    if (focusFrameShown()) {
        // Yellow on black: seen on the dark green board and on the tile's own white line alike.
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
        painter.setPen(QPen(QColor(255, 255, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The mouse takes over: the keyboard goes on from here, with no frame until a key is used.
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        SetKeyboardInUse(false);
        emit clicked();
    }
    event->accept();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if (focusPolicy() == Qt::NoFocus || event->modifiers() & ~Qt::KeypadModifier)
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SetKeyboardInUse(true);
        emit clicked();
        break;
    case Qt::Key_Left:
        focusPreviousChild();
        break;
    case Qt::Key_Right:
        focusNextChild();
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    // Focus given back with the window or after a menu keeps its frame or its lack of one; focus that comes
    // with the window's first activation shows none until a key is used.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        SetKeyboardInUse(true);
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        SetKeyboardInUse(false);
    }
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::SetKeyboardInUse(bool inUse)
{
    if (inUse == keyboardInUse_)
        return;
    keyboardInUse_ = inUse;
    update();
}

} // namespace kazura
