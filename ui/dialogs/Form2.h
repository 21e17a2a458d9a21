// The settings dialog: the number of players and the number of games in a series.
#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kazura {

struct GameSettings;

class Form2 : public QDialog {
    Q_OBJECT

public:
    // Opens showing the stored settings; "OK" stores the choice there, the close box nothing.
    Form2(GameSettings& settings, QWidget& main);

    // Option1(k): k + 2 players; Option2(k): k + 1 games.
    std::array<QRadioButton*, 4> Option1{};
    std::array<QRadioButton*, 10> Option2{};
    QPushButton* Command1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;

    void Command1_Click();

private:
    void CreateControls();
    void Form_Load(const QWidget& main);

    GameSettings& settings_;
    QButtonGroup* players_ = nullptr;
    QButtonGroup* games_ = nullptr;
};

} // namespace kazura
