// Draws a help picture stretched to its place, from the double-density file whenever the place is larger.
#include "ui/dialogs/HelpPicture.h"

#include <QAccessible>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

namespace kazura {

namespace {

// A reading list that, each time it takes the keyboard, tells a screen reader its current line after the list
// itself: Orca names a list and counts its lines as it gets the focus, and says a line only when told of one.
class ReadingList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        QTimer::singleShot(0, this, [this] {
            if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive())
                return;
            QAccessibleEvent line(this, QAccessible::Focus);
            line.setChild(currentRow());
            QAccessible::updateAccessibility(&line);
        });
    }
};

} // namespace

HelpPicture::HelpPicture(const QString& resourceStem, const QRect& place, QWidget* parent)
    : QWidget(parent), picture_(resourceStem)
{
    setGeometry(place);
}

QListWidget* HelpPicture::AddReading(const QStringList& lines)
{
    reading_ = new ReadingList(parentWidget());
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
