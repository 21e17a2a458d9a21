// The main window's handlers that open the settings dialog and the help windows.
#include "Form1.h"

namespace kazura {

void Form1::ShowSettingsDialog()
{
}

void Form1::ShowRulesWindow()
{
}

void Form1::ShowOperationWindow()
{
}

void Form1::ShowVersionWindow()
{
}

} // namespace kazura
