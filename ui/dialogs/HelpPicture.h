// A picture control of the help windows: one generated picture stretched to fill its place.
#pragma once

#include "ui/common/Pictures.h"

#include <QWidget>

namespace kazura {

class HelpPicture : public QWidget {
    Q_OBJECT

public:
    // resourceStem: the picture's resource path without ".png", e.g. ":/help/logo".
    HelpPicture(const QString& resourceStem, const QRect& place, QWidget* parent);

    const Picture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

} // namespace kazura
