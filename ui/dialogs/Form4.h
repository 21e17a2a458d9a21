// The operation window: an annotated picture of the main window.
#pragma once

#include <QDialog>

namespace kazura {

class HelpPicture;

class Form4 : public QDialog {
    Q_OBJECT

public:
    explicit Form4(QWidget& main);

    HelpPicture* Image1 = nullptr;

private:
    void Form_Load(const QWidget& main);
};

} // namespace kazura
