// The game log's lines as a list a view shows and a screen reader reads line by line; headings drawn bold.
#pragma once

#include "play/GameLog.h"

#include <QAbstractListModel>

namespace kazura {

class GameLogModel : public QAbstractListModel {
    Q_OBJECT

public:
    GameLogModel(const Words& words, GameLog::GameInSeries gameInSeries, QObject* parent = nullptr)
        : QAbstractListModel(parent), log_(words, std::move(gameInSeries))
    {
    }

    // A step as shown: its lines join the log.
    void Add(const ShownStep& step);

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(log_.lines().size());
    }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    GameLog log_;
};

} // namespace kazura
