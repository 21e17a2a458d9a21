// The rules window: the title, the three rules texts, the game set and the setup table.
#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

namespace kazura {

class HelpPicture;

class Form3 : public QDialog {
    Q_OBJECT

public:
    explicit Form3(QWidget& main);

    QLabel* Label1 = nullptr;
    QTextEdit* Text1 = nullptr;
    QTextEdit* Text2 = nullptr;
    QTextEdit* Text3 = nullptr;
    HelpPicture* Image1 = nullptr;
    HelpPicture* Image2 = nullptr;

private:
    void Form_Load(const QWidget& main);
};

} // namespace kazura
