// The record window: the human's games, places, total and average points for 2 to 5 players.
#pragma once

#include "records/RecordStatistics.h"

#include <QDialog>

namespace kazura {

class RecordWindow : public QDialog {
    Q_OBJECT

public:
    // Its labels are named for what they hold: "gamesCell" + row 0 to 3, "placeCell" + 5 × row + column, ...
    // The keyboard starts on the row of `playerCount` players, the number the next game is dealt for.
    explicit RecordWindow(const RecordStatistics& stats, int playerCount = 2, QWidget* parent = nullptr);
};

} // namespace kazura
