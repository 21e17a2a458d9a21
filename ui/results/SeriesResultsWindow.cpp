// Builds the series results window anew at every opening, sized to the games played and the players.
#include "ui/results/SeriesResultsWindow.h"

#include "ui/common/WindowLook.h"
#include "ui/results/ResultsTableAccessibility.h"
#include "ui/results/ResultsWindowParts.h"

#include <QLabel>

#include <array>

namespace kazura {

namespace {

// The headers of game columns 1 to 10, marked here for translation and translated with tr() where
// the labels are made; entry g − 1 heads game g.
const char* const kGames[10] = {
    QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "１"), QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "２"),
    QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "３"), QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "４"),
    QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "５"), QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "６"),
    QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "７"), QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "８"),
    QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "９"), QT_TRANSLATE_NOOP("kazura::SeriesResultsWindow", "10")};

} // namespace

QSize SeriesResultsWindow::OuterSizeTwips(int gameNumber, int playerCount)
{
    // Each game adds 855 twips across and each player 960 down, on top of fixed margins: 3 games
    // and 4 players give 5 × 855 + 3000 = 7275 wide and 5 × 960 + 800 = 5600 high.
    return QSize((gameNumber + 2) * 855 + 3000, (playerCount + 1) * 960 + 800);
}

SeriesResultsWindow::SeriesResultsWindow(const SeriesScoring& series, int playerCount, int gameNumber, QWidget* parent)
    : QDialog(parent)
{
    const int n = playerCount;
    const int k = gameNumber;
    const QSize twips = OuterSizeTwips(k, n);
    SetUpResultsWindow(*this, twips.width(), twips.height(), ResultsKind::Series);

    // Labels are made for the most the layout holds, 5 players and 10 games, and those beyond
    // playerCount or gameNumber are hidden; n must stay at most 5 and k at most 10, since the
    // ranges below cut these arrays at n and k.
    std::array<QLabel*, 5> playerNames{};
    std::array<QLabel*, 10> gameHeaders{};
    std::array<QLabel*, 50> pointsCells{};
    std::array<QLabel*, 50> placeCells{};
    std::array<QLabel*, 5> totalCells{};
    std::array<QLabel*, 5> rankCells{};
    std::array<QWidget*, 6> lines{};

    for (int i = 0; i < 5; ++i)
        playerNames[i] = ResultsLabel(this, PlayerName(i + 1), 240, 1320 + 960 * i, 975, 375, 15.75, true);
    for (int i = 0; i < 10; ++i)
        gameHeaders[i] = ResultsLabel(this, tr(kGames[i]), 1200 + 840 * i, 360, 735, 615, 18, true);
    for (int p = 1; p <= 5; ++p) {
        for (int g = 1; g <= 10; ++g) {
            // Player p's game g sits at 10 × (p − 1) + g − 1, which is also the number in its
            // object name: player 2, game 3 is cell 12.
            const int cell = (p - 1) * 10 + (g - 1);
            // Within a player's band the points row lies 240 twips above the name's top and the
            // place row 240 below it, both 480 apart.
            pointsCells[cell] = ResultsLabel(this, {}, 1320 + 840 * (g - 1), 1080 + 960 * (p - 1), 735, 375, 12, false);
            placeCells[cell] = ResultsLabel(this, {}, 1320 + 840 * (g - 1), 1560 + 960 * (p - 1), 735, 375, 12, false);
            const bool shown = p <= n && g <= k;
            pointsCells[cell]->setVisible(shown);
            placeCells[cell]->setVisible(shown);
            if (shown) {
                // The scoring's tables are indexed from 1 for both player and game.
                SetFittedText(*pointsCells[cell], PointsText(series.seriesPoints[p][g]));
                SetFittedText(*placeCells[cell], PlaceText(series.seriesPlaces[p][g]));
            }
        }
    }
    // The totals column follows the last shown game and the rank column 1800 twips after it: with
    // 3 games they start at 3960 and 5760.
    const int totalsLeft = k * 840 + 1440;
    const int ranksLeft = k * 840 + 3240;
    QLabel* totalsHeader = ResultsLabel(this, tr("合計点"), totalsLeft, 360, 1095, 375, 15.75, true);
    QLabel* rankHeader = ResultsLabel(this, tr("順位"), ranksLeft, 360, 735, 375, 15.75, false);
    for (int i = 0; i < 5; ++i) {
        totalCells[i] = ResultsLabel(this, {}, totalsLeft, 1320 + 960 * i, 1095, 615, 15.75, true);
        rankCells[i] = ResultsLabel(this, {}, ranksLeft, 1320 + 960 * i, 735, 615, 15.75, false);
        const bool inGame = i + 1 <= n;
        playerNames[i]->setVisible(inGame);
        totalCells[i]->setVisible(inGame);
        rankCells[i]->setVisible(inGame);
        if (inGame) {
            SetFittedText(*totalCells[i], PointsText(series.seriesTotals[i + 1]));
            SetFittedText(*rankCells[i], PlaceText(series.seriesRanks[i + 1]));
        }
    }
    for (int i = 0; i < 10; ++i)
        gameHeaders[i]->setVisible(i + 1 <= k);
    // Only shown cells are matched, so the longer texts of hidden cells cannot shrink the visible
    // ones.
    QList<QLabel*> shownPoints;
    for (int p = 1; p <= n; ++p)
        for (int g = 1; g <= k; ++g)
            shownPoints << pointsCells[(p - 1) * 10 + g - 1];
    MatchFittedSizes(shownPoints);
    MatchFittedSizes(QList<QLabel*>(gameHeaders.begin(), gameHeaders.begin() + k));
    MatchFittedSizes(QList<QLabel*>(totalCells.begin(), totalCells.begin() + n));
    // Lines end 640 twips short of the outer width for any k: 3 games give 6635 against 7275.
    const int lineEnd = (k + 2) * 855 + 2360;
    // All six lines are made whatever n is; with 3 players the outer height is 4640, so the lines
    // at 4800 and 5760 lie beyond it.
    for (int i = 0; i < 6; ++i)
        lines[i] = ResultsLine(this, 240, lineEnd, 960 + 960 * i);
    totalsHeader->setObjectName(QStringLiteral("totalsHeader"));
    rankHeader->setObjectName(QStringLiteral("rankHeader"));
    NameParts(playerNames, QStringLiteral("playerName"));
    NameParts(gameHeaders, QStringLiteral("gameHeader"));
    NameParts(pointsCells, QStringLiteral("pointsCell"));
    NameParts(placeCells, QStringLiteral("placeCell"));
    NameParts(totalCells, QStringLiteral("totalCell"));
    NameParts(rankCells, QStringLiteral("rankCell"));
    NameParts(lines, QStringLiteral("line"));

    // To a screen reader: one row per player; a game's cell reads his points and his place in it.
    QList<QLabel*> columns(gameHeaders.begin(), gameHeaders.begin() + k);
    // Column order is the k games, then total, then rank; each player's cells and the spoken names
    // below follow the same order.
    columns << totalsHeader << rankHeader;
    // One list per player, holding for each column the labels read together as that cell.
    QList<QList<QList<QLabel*>>> cells(n);
    for (int p = 1; p <= n; ++p) {
        for (int g = 1; g <= k; ++g)
            cells[p - 1] << QList<QLabel*>{pointsCells[(p - 1) * 10 + g - 1], placeCells[(p - 1) * 10 + g - 1]};
        cells[p - 1] << QList<QLabel*>{totalCells[p - 1]} << QList<QLabel*>{rankCells[p - 1]};
    }
    // A game's column is named in full for the ear; the header shows its number only.
    QStringList spoken;
    for (int g = 1; g <= k; ++g)
        spoken << tr("第%1局").arg(g);
    spoken << totalsHeader->text() << rankHeader->text();
    new ResultsTable(*this, tr("シリーズの成績"), QString(), columns,
                     QList<QLabel*>(playerNames.begin(), playerNames.begin() + n), cells, spoken);

    // The sizes are of the outer frame: the client area is what the window system's frame leaves of it.
    // Until this window's own frame is known, the main window's frame stands in for it.
    outer_ = size();
    // Without a parent the size is fitted only once the window is shown.
    if (parent)
        FitFrame(parent->window()->frameGeometry().size() - parent->window()->geometry().size());
}

void SeriesResultsWindow::FitFrame(const QSize& frame)
{
    // A frame that is not yet known measures zero or less; the size is then left alone. An outer
    // 600 × 400 with a 16 × 39 frame is fixed at 584 × 361.
    if (frame.width() > 0 && frame.height() > 0)
        setFixedSize(outer_ - frame);
}

void SeriesResultsWindow::showEvent(QShowEvent* event)
{
    // Once shown, the window's own frame is measured and replaces the main window's.
    FitFrame(frameGeometry().size() - geometry().size());
    QDialog::showEvent(event);
}

} // namespace kazura
