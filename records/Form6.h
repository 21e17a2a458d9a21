// The record window: the human's games, places, total and average points for 2 to 5 players.
#pragma once

#include "RecordStatistics.h"

#include <QDialog>
#include <QLabel>

#include <array>

namespace kazura {

class Form6 : public QDialog {
    Q_OBJECT

public:
    explicit Form6(const RecordStatistics& stats, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    std::array<QLabel*, 4> Label1{};
    QLabel* Label9 = nullptr;
    std::array<QLabel*, 4> Label10{};
    std::array<QLabel*, 5> Label3{};
    std::array<QLabel*, 20> Label6{};
    QLabel* Label4 = nullptr;
    std::array<QLabel*, 4> Label7{};
    QLabel* Label5 = nullptr;
    std::array<QLabel*, 4> Label8{};
    std::array<QWidget*, 6> Line1{};
};

} // namespace kazura
