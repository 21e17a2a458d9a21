// The operation window: an annotated picture of the main window.
#pragma once

#include <QDialog>

namespace kazura {

class HelpPicture;

class OperationWindow : public QDialog {
    Q_OBJECT

public:
    explicit OperationWindow(QWidget& main);

    HelpPicture* picture = nullptr;
};

} // namespace kazura
