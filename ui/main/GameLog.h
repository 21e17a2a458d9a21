// The lines of the game log: a heading before each game, one line per declaration with its outcome, and the
// deal, the places and the end on lines of their own.
#pragma once

#include "ui/main/ShownStep.h"

#include <algorithm>
#include <functional>

#include <QList>
#include <QStringListModel>

namespace kazura {

class GameLog : public QStringListModel {
    Q_OBJECT

public:
    // heading: the heading line of a new game, asked as its board is shown.
    explicit GameLog(std::function<QString()> heading, QObject* parent = nullptr)
        : QStringListModel(parent), heading_(std::move(heading))
    {
    }

    // One step as shown: a new game's heading, a declaration's line that its hit or miss completes, or a line of
    // its own.
    void Add(const ShownStep& step);

    // The heading of game gameNumber of a series of gamesPerSeries; a single game is just its number.
    static QString Heading(int gameNumber, int gamesPerSeries);
    // A declaration's line once its outcome is shown.
    static QString DeclarationLine(const shown::Declaration& declaration, const shown::HitOrMiss& result);
    bool IsHeading(int row) const { return std::binary_search(headings_.begin(), headings_.end(), row); }

    // Headings are drawn bold.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void Append(const QString& line);

    std::function<QString()> heading_;
    // The rows of the headings, in order.
    QList<int> headings_;
    // The declaration whose line waits for its outcome; player 0 when none.
    shown::Declaration open_{0, 0};
};

} // namespace kazura
