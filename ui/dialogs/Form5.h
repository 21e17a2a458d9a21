// The version window: the logo tile, the title and the version.
#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace kazura {

class HelpPicture;

class Form5 : public QDialog {
    Q_OBJECT

public:
    explicit Form5(QWidget& main);

    HelpPicture* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 1> Label2{};

private:
    void Form_Load(const QWidget& main);
};

} // namespace kazura
