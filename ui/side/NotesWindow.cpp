// Lays out the deduction notes as a table a screen reader reads cell by cell with its headers.
#include "ui/side/NotesWindow.h"

#include "ui/common/Fonts.h"
#include "ui/common/Pictures.h"
#include "ui/common/WindowLook.h"
#include "ui/side/NotesModel.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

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
    // The number column names each row.
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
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

    connect(&notes_, &NotesModel::changed, this, &NotesWindow::Refresh);
    Refresh();
    // Every row in view, without scrolling.
    table_->resizeRowsToContents();
    int rows = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int r = 0; r < notes_.rowCount(); ++r)
        rows += table_->rowHeight(r);
    table_->setFixedHeight(rows);
    resize(440, sizeHint().height() + hint_->fontMetrics().height());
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
