// The series results window: each player's points and places per game, total and rank.
#pragma once

#include "records/SeriesScoring.h"

#include <QDialog>

namespace kazura {

class SeriesResultsWindow : public QDialog {
    Q_OBJECT

public:
    // Lays out and fills the window for games 1 to gameNumber of players 1 to playerCount. Its labels are named
    // for what they hold: "pointsCell" + 10 × (player − 1) + game − 1, "rankCell" + player − 1, ...
    SeriesResultsWindow(const SeriesScoring& series, int playerCount, int gameNumber, QWidget* parent = nullptr);

    // The outer size the window takes, in twips.
    static QSize OuterSizeTwips(int gameNumber, int playerCount);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitFrame(const QSize& frame);

    QSize outer_;
};

} // namespace kazura
