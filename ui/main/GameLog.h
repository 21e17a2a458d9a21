// The lines of the game log: every step shown since the program started, a heading before each game.
#pragma once

#include <algorithm>

#include <QList>
#include <QStringListModel>

namespace kazura {

class GameLog : public QStringListModel {
    Q_OBJECT

public:
    explicit GameLog(QObject* parent = nullptr) : QStringListModel(parent) {}

    // A new game is shown: its heading line.
    void NewGame();
    // One step as shown, in the words of its announcement.
    void Add(const QString& line);

    // The heading of the n-th game since the program started.
    static QString Heading(int game);
    bool IsHeading(int row) const { return std::binary_search(headings_.begin(), headings_.end(), row); }

    // Headings are drawn bold.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int games_ = 0;
    // The rows of the headings, in order.
    QList<int> headings_;
};

} // namespace kazura
