// A picture control: shows a picture or nothing, stretched to its place or at the picture's own size.
#pragma once

#include "ui/main/Pictures.h"

#include <QWidget>

namespace kazura {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum class Fit { Stretch, OwnSize };

    explicit PictureBox(QWidget* parent, Fit fit = Fit::Stretch);

    // nullptr: no picture (the place draws nothing).
    void setPicture(const Picture* picture);
    const Picture* picture() const { return picture_; }

    // Only clickable controls report clicks; the others let the mouse through.
    void setClickable(bool clickable);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Picture* picture_ = nullptr;
    Fit fit_;
};

} // namespace kazura
