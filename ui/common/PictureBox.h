// A picture control: shows a picture or nothing, stretched to its place or at the picture's own size.
#pragma once

#include "ui/common/Pictures.h"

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

    // A dimmed control draws its picture at reduced contrast.
    void setDimmed(bool dimmed);
    bool isDimmed() const { return dimmed_; }

    // Only clickable controls report clicks; the others let the mouse through.
    void setClickable(bool clickable);

    // A pressable control: Tab and the arrow keys reach it, Space and Enter press it.
    void setKeyboardPressable(bool pressable);
    // The focus frame is drawn: the control has focus and the keyboard brought it there or used it.
    bool focusFrameShown() const { return hasFocus() && keyboardInUse_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetKeyboardInUse(bool inUse);

    const Picture* picture_ = nullptr;
    Fit fit_;
    bool keyboardInUse_ = false;
    bool dimmed_ = false;
};

} // namespace kazura
