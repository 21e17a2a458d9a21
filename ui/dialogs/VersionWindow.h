// The version window: the logo tile, the title and the version.
#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace kazura {

class HelpPicture;

class VersionWindow : public QDialog {
    Q_OBJECT

public:
    explicit VersionWindow(QWidget& main);

    HelpPicture* logoPicture = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* versionLabel = nullptr;
};

} // namespace kazura
