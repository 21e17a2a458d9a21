// Fills the record window from the statistics every time it opens.
#include "ui/results/RecordWindow.h"

#include "ui/common/WindowLook.h"
#include "ui/results/ResultsTableAccessibility.h"
#include "ui/results/ResultsWindowParts.h"

#include <QLabel>

#include <array>

namespace kazura {

namespace {

// Translated where used, as tr(kPlaces[c]) in the same context; the macro only marks the words for
// extraction. Element c is place c + 1.
const char* const kPlaces[5] = {
    QT_TRANSLATE_NOOP("kazura::RecordWindow", "１位"), QT_TRANSLATE_NOOP("kazura::RecordWindow", "２位"),
    QT_TRANSLATE_NOOP("kazura::RecordWindow", "３位"), QT_TRANSLATE_NOOP("kazura::RecordWindow", "４位"),
    QT_TRANSLATE_NOOP("kazura::RecordWindow", "５位")};
// Only the place headers' text takes these colours, one per place; the count cells under them stay
// black.
const QColor kPlaceColours[5] = {QColor(192, 0, 192), QColor(192, 64, 0), QColor(192, 192, 0), QColor(0, 192, 0),
                                 QColor(0, 192, 192)};
// Every label here uses this size in points and this height in twips.
constexpr qreal kPoints = 15.75;
constexpr int kHeight = 375;

// Twips from the top to data row `row`: each row is 960 lower than the one above, so row 3 starts
// at 4440. The rules at 1200 + 960 × i fall between them: 1200 lies between the headers (600 to
// 975) and row 0 (1560 to 1935).
int RowTop(int row) { return 1560 + 960 * row; }

} // namespace

RecordWindow::RecordWindow(const RecordStatistics& stats, int playerCount, QWidget* parent) : QDialog(parent)
{
    // The client area is 10965 × 5310 twips.
    SetUpResultsWindow(*this, 10965, 5310, ResultsKind::Record);

    // These arrays keep the labels only so that they can be named and handed to the accessible
    // table below.
    std::array<QLabel*, 4> playerCountLabels{};
    std::array<QLabel*, 4> gamesCells{};
    std::array<QLabel*, 5> placeHeaders{};
    std::array<QLabel*, 20> placeCells{};
    std::array<QLabel*, 4> pointsCells{};
    std::array<QLabel*, 4> averageCells{};
    std::array<QWidget*, 6> lines{};
    QLabel* playersHeader = ResultsLabel(this, tr("人数"), 360, 600, 975, kHeight, kPoints, true);
    QLabel* gamesHeader = ResultsLabel(this, tr("回数"), 1560, 600, 735, kHeight, kPoints, false);
    // The header for place c + 1 sits at 2520 + 960 × c; for example, c = 4 gives 6360, ending at
    // 7095, before the points header at 7440.
    for (int c = 0; c < 5; ++c) {
        placeHeaders[c] = ResultsLabel(this, tr(kPlaces[c]), 2520 + 960 * c, 600, 735, kHeight, kPoints, true);
        QPalette palette = placeHeaders[c]->palette();
        palette.setColor(QPalette::WindowText, kPlaceColours[c]);
        placeHeaders[c]->setPalette(palette);
    }
    QLabel* pointsHeader = ResultsLabel(this, tr("合計得点"), 7440, 600, 1575, kHeight, kPoints, true);
    QLabel* averageHeader = ResultsLabel(this, tr("平均得点"), 9240, 600, 1335, kHeight, kPoints, true);

    // Row r shows games with r + 2 players, and the statistics are indexed by slot r + 1, so 2
    // players read slot 1 and 5 players read slot 4.
    for (int r = 0; r < 4; ++r) {
        const int slot = r + 1;
        playerCountLabels[r] = ResultsLabel(this, PlayerCountName(r + 2), 360, RowTop(r), 975, kHeight, kPoints, true);
        gamesCells[r] =
            ResultsLabel(this, NumberText(stats.recordGames[slot]), 1560, RowTop(r), 735, kHeight, kPoints, true);
        for (int c = 0; c < 5; ++c) {
            // Places are 1-based in recordPlaces. A zero count shows as a blank cell, and its
            // accessible name is then empty too.
            const int count = stats.recordPlaces[slot][c + 1];
            placeCells[5 * r + c] = ResultsLabel(this, count != 0 ? NumberText(count) : QString(), 2520 + 960 * c,
                                                 RowTop(r), 735, kHeight, kPoints, true);
        }
        pointsCells[r] =
            ResultsLabel(this, NumberText(stats.recordPoints[slot]), 7440, RowTop(r), 1575, kHeight, kPoints, true);
        averageCells[r] = ResultsLabel(this, AverageShown(QString::fromStdString(stats.recordAverage[slot])), 9240,
                                       RowTop(r), 1335, kHeight, kPoints, true);
    }
    // lines[5] is the top rule at 240. lines[0] to lines[4] sit under the headers and under each
    // of the four rows, so the names line0 to line4 follow them from top to bottom.
    lines[5] = ResultsLine(this, 360, 10680, 240);
    for (int i = 0; i < 5; ++i)
        lines[i] = ResultsLine(this, 360, 10680, 1200 + 960 * i);
    playersHeader->setObjectName(QStringLiteral("playersHeader"));
    gamesHeader->setObjectName(QStringLiteral("gamesHeader"));
    pointsHeader->setObjectName(QStringLiteral("pointsHeader"));
    averageHeader->setObjectName(QStringLiteral("averageHeader"));
    NameParts(placeHeaders, QStringLiteral("placeHeader"));
    NameParts(playerCountLabels, QStringLiteral("playerCount"));
    NameParts(gamesCells, QStringLiteral("gamesCell"));
    NameParts(placeCells, QStringLiteral("placeCell"));
    NameParts(pointsCells, QStringLiteral("pointsCell"));
    NameParts(averageCells, QStringLiteral("averageCell"));
    NameParts(lines, QStringLiteral("line"));

    // To a screen reader: one row per number of players, one column per count.
    QList<QList<QList<QLabel*>>> cells(4);
    // Each row has eight cells in the order of the eight column headers passed below: games, the
    // five places, total points and average.
    for (int r = 0; r < 4; ++r) {
        cells[r] << QList<QLabel*>{gamesCells[r]};
        for (int c = 0; c < 5; ++c)
            cells[r] << QList<QLabel*>{placeCells[5 * r + c]};
        cells[r] << QList<QLabel*>{pointsCells[r]} << QList<QLabel*>{averageCells[r]};
    }
    // The table's name says in one sentence what it holds, before the keyboard reaches its cells.
    QStringList played;
    for (int r = 0; r < 4; ++r) {
        // Player counts with no games are left out of the summary; with no games at all, the
        // summary says there is no record yet.
        if (const int games = stats.recordGames[r + 1]; games > 0)
            played << tr("%1で%n回", nullptr, games).arg(playerCountLabels[r]->text());
    }
    const QString summary = played.isEmpty() ? tr("成績: まだ記録なし") : tr("成績: %1").arg(played.join(tr("、")));
    auto* table = new ResultsTable(*this, summary, playersHeader->text(),
                                   {gamesHeader, placeHeaders[0], placeHeaders[1], placeHeaders[2], placeHeaders[3],
                                    placeHeaders[4], pointsHeader, averageHeader},
                                   QList<QLabel*>(playerCountLabels.begin(), playerCountLabels.end()), cells);
    // StartAt clamps, so a player count outside 2 to 5 starts on the nearest row; the default of 2
    // starts on row 0.
    table->StartAt(playerCount - 2);
}

} // namespace kazura
