// The main window's handlers that open the settings dialog and the help windows.
#include "ui/main/MainWindow.h"

#include "ui/common/WindowLook.h"
#include "ui/dialogs/GuideWindow.h"
#include "ui/dialogs/OperationWindow.h"
#include "ui/dialogs/RulesWindow.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/VersionWindow.h"
#include "ui/game/GameDriver.h"
#include "ui/game/QtWords.h"

#include <QInputDialog>
#include <QMessageBox>

namespace kazura {

// Each window is made afresh at every opening and discarded when it closes.

void MainWindow::ShowSettingsDialog()
{
    SettingsDialog dialog(game_->session().settings(), *this);
    RunModal(dialog);
}

void MainWindow::PlayDealNumber()
{
    QInputDialog dialog(this, kDialogFlags);
    dialog.setObjectName(QStringLiteral("DealNumberDialog"));
    dialog.setWindowTitle(tr("番号で配る"));
    dialog.setLabelText(tr("配り番号（経過の見出しにある数）:"));
    dialog.setInputMode(QInputDialog::TextInput);
    // The number of the deal on the board, ready to be read out, copied or typed over.
    if (game_->board().dealt())
        dialog.setTextValue(QString::number(game_->session().dealNumber()));
    for (;;) {
        if (RunMessageBox(dialog) != QDialog::Accepted)
            return;
        const std::string typed = dialog.textValue().toStdString();
        if (const std::optional<std::uint64_t> number = ParseDealNumber(typed)) {
            Deal(*number, game_->session().settings().playerCount);
            return;
        }
        QMessageBox box(QMessageBox::Warning, QStringLiteral("KAZURA"),
                        Text(game_->words().NotADealNumber(dialog.textValue().left(40).toStdString())), QMessageBox::Ok,
                        this);
        RunMessageBox(box);
    }
}

void MainWindow::ShowGuide()
{
    GuideWindow window(*this);
    RunModal(window);
}

void MainWindow::ShowRulesWindow()
{
    RulesWindow window(*this);
    RunModal(window);
}

void MainWindow::ShowOperationWindow()
{
    OperationWindow window(*this);
    RunModal(window);
}

void MainWindow::ShowVersionWindow()
{
    VersionWindow window(*this);
    RunModal(window);
}

} // namespace kazura
