// The lines of the game log: a heading before each game, one line per declaration with its outcome, and the
// deal, the places and the end on lines of their own.
#pragma once

#include "ui/main/Announcer.h"

#include <algorithm>

#include <QList>
#include <QStringListModel>

namespace kazura {

class GameLog : public QStringListModel {
    Q_OBJECT

public:
    explicit GameLog(QObject* parent = nullptr) : QStringListModel(parent) {}

    // A new game is shown: its heading line, game gameNumber of gamesPerSeries.
    void NewGame(int gameNumber, int gamesPerSeries);
    // One step as shown: a hit or miss completes its declaration's line.
    void Add(const AnnouncedStep& step);

    // The heading of game gameNumber of a series of gamesPerSeries; a single game is just its number.
    static QString Heading(int gameNumber, int gamesPerSeries);
    // A declaration's line once its outcome is shown.
    static QString DeclarationLine(const told::Declaration& declaration, const told::HitOrMiss& result);
    bool IsHeading(int row) const { return std::binary_search(headings_.begin(), headings_.end(), row); }

    // Headings are drawn bold.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void Append(const QString& line);

    // The rows of the headings, in order.
    QList<int> headings_;
    // The declaration whose line waits for its outcome; player 0 when none.
    told::Declaration open_{0, 0};
};

} // namespace kazura
