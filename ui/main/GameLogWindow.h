// The game log window: one line per step shown, beside the main window while the game goes on.
#pragma once

#include <QDialog>

class QListView;

namespace kazura {

class GameLog;

class GameLogWindow : public QDialog {
    Q_OBJECT

public:
    GameLogWindow(GameLog& log, QWidget& main);

    QListView* list() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LinesAdded();

    GameLog& log_;
    QListView* list_ = nullptr;
    // The newest line is kept in view: the player has not scrolled up from it.
    bool following_ = true;
};

} // namespace kazura
