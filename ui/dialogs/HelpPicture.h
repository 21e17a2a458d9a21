// A picture control of the help windows: one generated picture stretched to fill its place.
#pragma once

#include "ui/common/Pictures.h"

#include <QWidget>

class QListWidget;

namespace kazura {

class HelpPicture : public QWidget {
    Q_OBJECT

public:
    // resourceStem: the picture's resource path without ".png", e.g. ":/help/logo".
    HelpPicture(const QString& resourceStem, const QRect& place, QWidget* parent);

    const Picture& picture() const { return picture_; }

    // What the picture shows in words, one line each, under the picture's accessible name: a list that takes no
    // room on the window, a stop of the keyboard whose arrows read it line by line.
    QListWidget* AddReading(const QStringList& lines);
    QListWidget* reading() const { return reading_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    QListWidget* reading_ = nullptr;
};

} // namespace kazura
