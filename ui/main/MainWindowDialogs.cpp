// The main window's handlers that open the settings dialog and the help windows.
#include "ui/main/MainWindow.h"

#include "ui/dialogs/GuideWindow.h"
#include "ui/dialogs/OperationWindow.h"
#include "ui/dialogs/RulesWindow.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/VersionWindow.h"
#include "ui/game/GameDriver.h"

namespace kazura {

// Each window is made afresh at every opening and discarded when it closes.

void MainWindow::ShowSettingsDialog()
{
    SettingsDialog dialog(game_->session().settings(), *this);
    RunModal(dialog);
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
