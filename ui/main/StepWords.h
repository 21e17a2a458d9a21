// The words of the steps of play, in the window's language: one home for what the announcements, the game log,
// the board's accessible names, the questions and the notes say about a step.
#pragma once

#include "engine/GameTables.h"
#include "ui/main/ShownStep.h"

#include <QCoreApplication>
#include <QString>

namespace kazura {

class StepWords {
    Q_DECLARE_TR_FUNCTIONS(kazura::StepWords)

public:
    // A step as it is told, one sentence; empty for a step that is not told.
    static QString TextOf(const ShownStep& step);

    // A number as the declaration bubbles write it: "ろく".
    static QString Reading(int number);
    // A declaration, as told and as its bubble is named: "Ｄ: ろく".
    static QString Declared(int player, int number);
    // "当たり、Ｄの3枚目（7）が場へ" or "はずれ", without the player.
    static QString Outcome(const shown::HitOrMiss& result);
    // "Ｄの3枚目（7）が場へ".
    static QString TileToTable(int player, int slot, int number);
    // The hit or miss bubble's name.
    static QString Bubble(bool hit);
    // A tile in a hand, number 0 when face down: "Ｄ 3枚目 7".
    static QString TileName(int player, int slot, int number);
    // The front tile of a table column: "場 5: 3枚".
    static QString ColumnName(int number, int count);
    // Every number on the table with its count, in one sentence: "場: 1が1枚、5が3枚".
    static QString TableContents(const NumberTable& faceUpPerNumber);
    // A place 1 to 5: "1位", "1st place".
    static QString Place(int place);
};

} // namespace kazura
