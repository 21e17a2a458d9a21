// Shows the game log as a list that follows the play and reads line by line with the keyboard.
#include "ui/side/GameLogWindow.h"

#include "ui/common/Fonts.h"
#include "ui/common/Pictures.h"
#include "ui/common/WindowLook.h"
#include "ui/side/GameLogModel.h"

#include <QListView>
#include <QScrollBar>
#include <QTimer>

#include <QVBoxLayout>
#include <utility>

namespace kazura {

GameLogWindow::GameLogWindow(GameLogModel& log, QWidget& main) : QDialog(&main), log_(log)
{
    setObjectName(QStringLiteral("GameLogWindow"));
    setWindowFlags(kDialogFlags);
    setWindowTitle(tr("KAZURA経過"));
    setWindowIcon(AppIcon());
    setModal(false);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("GameLogList"));
    list_->setAccessibleName(tr("経過"));
    list_->setModel(&log_);
    list_->setFont(GothicFont(12, false));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    // A long line (the end with every player's points) wraps rather than being cut off.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setResizeMode(QListView::Adjust);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Alternate shading keeps a wrapped line's two parts together.
    list_->setAlternatingRowColors(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(list_);
    resize(440, main.height());

    QScrollBar* bar = list_->verticalScrollBar();
    // Scrolled up by the player, the view stays; back at the bottom, it follows again.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { following_ = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (following_)
            bar->setValue(maximum);
    });
    connect(&log_, &QAbstractItemModel::rowsInserted, this, &GameLogWindow::LinesAdded);
    list_->installEventFilter(this);
}

void GameLogWindow::LinesAdded()
{
    // The keyboard's place stays where the reader left it: each step is already announced as it is shown.
    if (following_)
        list_->scrollToBottom();
}

void GameLogWindow::showEvent(QShowEvent* event)
{
    // The keyboard starts from the newest line: the arrow keys go back through the game from there.
    if (log_.rowCount() > 0)
        list_->setCurrentIndex(log_.index(log_.rowCount() - 1));
    if (following_)
        list_->scrollToBottom();
    QDialog::showEvent(event);
    readNewestOnFocus_ = true;
}

bool GameLogWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Once the list has the focus after an opening, and after its own focus event, the newest line is made
    // current again: that is when a screen reader is told to read it.
    if (watched == list_ && event->type() == QEvent::FocusIn && std::exchange(readNewestOnFocus_, false))
        QTimer::singleShot(0, this, &GameLogWindow::ReadNewestLine);
    return QDialog::eventFilter(watched, event);
}

void GameLogWindow::ReadNewestLine()
{
    if (log_.rowCount() == 0)
        return;
    // The focus went away again before the line was read: the next focus reads it.
    if (!list_->hasFocus()) {
        readNewestOnFocus_ = true;
        return;
    }
    list_->setCurrentIndex(QModelIndex());
    list_->setCurrentIndex(log_.index(log_.rowCount() - 1));
}

} // namespace kazura
