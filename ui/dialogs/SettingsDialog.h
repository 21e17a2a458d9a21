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

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Opens showing the stored settings; "OK" stores the choice there, the close box nothing.
    SettingsDialog(GameSettings& settings, QWidget& main);

private:
    void CreateControls();
    void PrepareOpening(const QWidget& main);
    void StoreChoice();

    // playerOptions_(k): k + 2 players; gameOptions_(k): k + 1 games.
    std::array<QRadioButton*, 4> playerOptions_{};
    std::array<QRadioButton*, 10> gameOptions_{};
    QPushButton* okButton_ = nullptr;
    QGroupBox* playersFrame_ = nullptr;
    QGroupBox* gamesFrame_ = nullptr;

    GameSettings& settings_;
    QButtonGroup* players_ = nullptr;
    QButtonGroup* games_ = nullptr;
};

} // namespace kazura
