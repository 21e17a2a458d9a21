// The series results window: each player's points and places per game, total and rank.
#pragma once

#include "SeriesScoring.h"

#include <QDialog>
#include <QLabel>

#include <array>

namespace kazura {

class Form7 : public QDialog {
    Q_OBJECT

public:
    // Lays out and fills the window for games 1 to gameNumber of players 1 to playerCount.
    Form7(const SeriesScoring& series, int playerCount, int gameNumber, QWidget* parent = nullptr);

    // The outer size the window takes, in twips.
    static QSize OuterSizeTwips(int gameNumber, int playerCount);

    std::array<QLabel*, 5> Label1{};
    std::array<QLabel*, 10> Label2{};
    std::array<QLabel*, 50> Label3{};
    std::array<QLabel*, 50> Label4{};
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    std::array<QLabel*, 5> Label7{};
    std::array<QLabel*, 5> Label8{};
    std::array<QWidget*, 6> Line1{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitFrame(const QSize& frame);

    QSize outer_;
};

} // namespace kazura
