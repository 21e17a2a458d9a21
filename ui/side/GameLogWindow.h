// The game log window: one line per step shown, beside the main window while the game goes on.
#pragma once

#include <QDialog>

class QListView;

namespace kazura {

class GameLogModel;

class GameLogWindow : public QDialog {
    Q_OBJECT

public:
    GameLogWindow(GameLogModel& log, QWidget& main);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LinesAdded();
    void ReadNewestLine();

    GameLogModel& log_;
    QListView* list_ = nullptr;
    // The newest line is kept in view: the player has not scrolled up from it.
    bool following_ = true;
    // Opened and not yet focused: the newest line is to be read.
    bool readNewestOnFocus_ = false;
};

} // namespace kazura
