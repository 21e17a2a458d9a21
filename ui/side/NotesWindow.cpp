// Lays out the deduction notes as a table a screen reader reads cell by cell with its headers.
#include "ui/side/NotesWindow.h"

#include "ui/common/Fonts.h"
#include "ui/common/Pictures.h"
#include "ui/common/WindowLook.h"
#include "ui/side/NotesModel.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <QTextLayout>

#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace kazura {

namespace {

// The hint line is a status line to a screen reader: the hint is told as it is given, so a screen reader that
// reads the window's labels as it opens says it no second time.
QAccessibleInterface* HintLineFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object); label && label->objectName() == QLatin1String("NotesHint"))
        return new QAccessibleWidget(label, QAccessible::StatusBar);
    return nullptr;
}

} // namespace

NotesWindow::NotesWindow(NotesModel& notes, QWidget& main) : QDialog(&main), notes_(notes)
{
    static const bool installed = [] {
        QAccessible::installFactory(HintLineFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("NotesWindow"));
    setWindowFlags(kDialogFlags);
    setWindowTitle(tr("KAZURA推理メモ"));
    setWindowIcon(AppIcon());
    setModal(false);
    setFont(GothicFont(12, false));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("NotesTable"));
    table_->setAccessibleName(tr("推理メモ"));
    table_->setModel(&notes_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    // The number column names each row. Each column is as wide as its longest word, and they share what is left;
    // a header wraps where the window is narrow. Rows are as high as a line, also when a column is narrow.
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setCurrentIndex(notes_.index(0, Notes::UnseenColumn));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("NotesSummary"));
    summary_->setWordWrap(true);
    summary_->setFocusPolicy(Qt::TabFocus);
    summary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("NotesHint"));
    hint_->setWordWrap(true);
    hint_->setFocusPolicy(Qt::TabFocus);
    hint_->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    QFont bold = hint_->font();
    bold.setBold(true);
    hint_->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table_);
    layout->addWidget(summary_);
    layout->addWidget(hint_);

    layout->addStretch();

    connect(&notes_, &NotesModel::changed, this, &NotesWindow::Refresh);
    Refresh();
    resize(440, HeightForWidth(440));
}

namespace {

// The width of the widest piece of `text` that a line cannot break.
int UnbrokenWidth(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(widest));
}

} // namespace

std::vector<int> NotesWindow::WordWidths(const QFont& font) const
{
    const QHeaderView* header = table_->horizontalHeader();
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The text's margins in a cell, and a pixel for the grid.
    const int cellMargin = table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1;
    std::vector<int> widths;
    for (int c = 0; c < notes_.columnCount(); ++c) {
        const QString text = notes_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        widths.push_back(std::max(UnbrokenWidth(text, font) + 2 * headerMargin,
                                  UnbrokenWidth(notes_.WidestCell(c), font) + 2 * cellMargin + 1));
    }
    return widths;
}

QFont NotesWindow::TableFont(int tableWidth) const
{
    // Where even the words do not fit, the table's text is made smaller, to three quarters at the least.
    const std::vector<int> words = WordWidths(font());
    const int needed = std::accumulate(words.begin(), words.end(), 0);
    const int room = tableWidth - 2 * table_->frameWidth();
    QFont smaller = font();
    if (needed > room) {
        const double scale = std::max(0.75, double(room) / needed);
        if (font().pixelSize() > 0)
            smaller.setPixelSize(static_cast<int>(font().pixelSize() * scale));
        else
            smaller.setPointSizeF(font().pointSizeF() * scale);
    }
    return smaller;
}

std::vector<int> NotesWindow::ColumnWidths(int tableWidth) const
{
    const QFont tableFont = TableFont(tableWidth);
    std::vector<int> widths = WordWidths(tableFont);
    const int needed = std::accumulate(widths.begin(), widths.end(), 0);
    const int room = tableWidth - 2 * table_->frameWidth();
    const int columns = static_cast<int>(widths.size());
    if (needed > room) {
        // Too narrow even for the words: each gives up its share.
        for (int& width : widths)
            width = width * room / needed;
        return widths;
    }
    // What is left goes first to the headers that would wrap, the shortest first, as far as each needs to stand on
    // one line; then to every column alike.
    const QHeaderView* header = table_->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    std::vector<std::pair<int, int>> wanting;
    for (int c = 0; c < columns; ++c) {
        const QString text = notes_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Bold where the keyboard's column is, and a pixel each side for the grid.
        QFont bold = tableFont;
        bold.setBold(true);
        const int oneLine = QFontMetrics(bold).horizontalAdvance(text) + 2 * margin + 2;
        wanting.emplace_back(std::max(0, oneLine - widths[c]), c);
    }
    std::sort(wanting.begin(), wanting.end());
    int left = room - needed;
    for (const auto& [want, c] : wanting) {
        const int given = std::min(want, left);
        widths[c] += given;
        left -= given;
    }
    const int rest = room - std::accumulate(widths.begin(), widths.end(), 0);
    for (int c = 0; c < columns; ++c)
        widths[c] += rest / columns + (c < rest % columns ? 1 : 0);
    return widths;
}

int NotesWindow::HeaderHeight(int tableWidth) const
{
    const QHeaderView* header = table_->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const std::vector<int> widths = ColumnWidths(tableWidth);
    const QFontMetrics metrics(TableFont(tableWidth));
    int height = QFontMetrics(font()).height() + 2 * margin;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        const QString text = notes_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, std::max(1, widths[c] - 2 * margin), 10000), Qt::TextWordWrap, text);
        height = std::max(height, needed.height() + 2 * margin);
    }
    return height;
}

int NotesWindow::TableHeight(int tableWidth) const
{
    // Every row in view, without scrolling.
    int height = HeaderHeight(tableWidth) + 2 * table_->frameWidth();
    for (int r = 0; r < notes_.rowCount(); ++r)
        height += table_->rowHeight(r);
    return height;
}

int NotesWindow::HeightForWidth(int width) const
{
    const QMargins margins = layout()->contentsMargins();
    const int inner = width - margins.left() - margins.right();
    const int spacing = layout()->spacing();
    // The longest line below the table and the longest hint, wrapped at this width.
    const auto lines = [inner](const QLabel& label, const QStringList& texts) {
        int height = 0;
        for (const QString& text : texts)
            height = std::max(
                height,
                QFontMetrics(label.font()).boundingRect(QRect(0, 0, inner, 10000), Qt::TextWordWrap, text).height());
        return height;
    };
    return margins.top() + TableHeight(inner) + spacing + lines(*summary_, notes_.LongestSummaries()) + spacing +
           lines(*hint_, notes_.LongestHints()) + spacing + margins.bottom();
}

void NotesWindow::resizeEvent(QResizeEvent* event)
{
    const QMargins margins = layout()->contentsMargins();
    const int inner = event->size().width() - margins.left() - margins.right();
    table_->setFont(TableFont(inner));
    const std::vector<int> widths = ColumnWidths(inner);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        table_->horizontalHeader()->resizeSection(c, widths[c]);
    table_->horizontalHeader()->setFixedHeight(HeaderHeight(inner));
    table_->setFixedHeight(TableHeight(inner));
    // The lines below the table move with it now, not once the layout's request comes round.
    layout()->setGeometry(QRect(QPoint(0, 0), event->size()));
    QDialog::resizeEvent(event);
}

void NotesWindow::Refresh()
{
    summary_->setText(notes_.Summary());
    summary_->setAccessibleName(summary_->text());
    // A hint holds for the position it was given in.
    ShowHint(QString());
}

void NotesWindow::ShowHint(const QString& text)
{
    hint_->setText(text);
    hint_->setAccessibleName(text);
}

} // namespace kazura
