// The series results window: each player's points and places per game, total and rank.
#pragma once

#include "records/SeriesScoring.h"

#include <QDialog>
#include <QLabel>

#include <array>

namespace kazura {

class SeriesResultsWindow : public QDialog {
    Q_OBJECT

public:
    // Lays out and fills the window for games 1 to gameNumber of players 1 to playerCount.
    SeriesResultsWindow(const SeriesScoring& series, int playerCount, int gameNumber, QWidget* parent = nullptr);

    // The outer size the window takes, in twips.
    static QSize OuterSizeTwips(int gameNumber, int playerCount);

    std::array<QLabel*, 5> playerNames{};
    std::array<QLabel*, 10> gameHeaders{};
    std::array<QLabel*, 50> pointsCells{};
    std::array<QLabel*, 50> placeCells{};
    QLabel* totalsHeader = nullptr;
    QLabel* rankHeader = nullptr;
    std::array<QLabel*, 5> totalCells{};
    std::array<QLabel*, 5> rankCells{};
    std::array<QWidget*, 6> lines{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitFrame(const QSize& frame);

    QSize outer_;
};

} // namespace kazura
