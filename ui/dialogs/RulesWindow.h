// The rules window: the title, the three rules texts, the game set and the setup table.
#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

namespace kazura {

class HelpPicture;

class RulesWindow : public QDialog {
    Q_OBJECT

public:
    explicit RulesWindow(QWidget& main);

    QLabel* titleLabel = nullptr;
    QTextEdit* progressText = nullptr;
    QTextEdit* turnsText = nullptr;
    QTextEdit* tilesText = nullptr;
    HelpPicture* gameSetPicture = nullptr;
    HelpPicture* setupTablePicture = nullptr;
};

} // namespace kazura
