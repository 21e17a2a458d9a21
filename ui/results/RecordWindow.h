// The record window: the human's games, places, total and average points for 2 to 5 players.
#pragma once

#include "records/RecordStatistics.h"

#include <QDialog>
#include <QLabel>

#include <array>

namespace kazura {

class RecordWindow : public QDialog {
    Q_OBJECT

public:
    explicit RecordWindow(const RecordStatistics& stats, QWidget* parent = nullptr);

    QLabel* playersHeader = nullptr;
    std::array<QLabel*, 4> playerCountLabels{};
    QLabel* gamesHeader = nullptr;
    std::array<QLabel*, 4> gamesCells{};
    std::array<QLabel*, 5> placeHeaders{};
    std::array<QLabel*, 20> placeCells{};
    QLabel* pointsHeader = nullptr;
    std::array<QLabel*, 4> pointsCells{};
    QLabel* averageHeader = nullptr;
    std::array<QLabel*, 4> averageCells{};
    std::array<QWidget*, 6> lines{};
};

} // namespace kazura
