// The quick guide for a first game: a picture of the board beside one short page of how to play.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace kazura {

class HelpPicture;

class GuideWindow : public QDialog {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget& main);

    HelpPicture* picture = nullptr;
    QTextBrowser* text = nullptr;
};

} // namespace kazura
