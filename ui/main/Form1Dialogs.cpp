// The main window's handlers that open the settings dialog and the help windows.
#include "Form1.h"

#include "ui/dialogs/Form2.h"
#include "ui/dialogs/Form3.h"
#include "ui/dialogs/Form4.h"
#include "ui/dialogs/Form5.h"

namespace kazura {

// Each window is made afresh at every opening and discarded when it closes.

void Form1::ShowSettingsDialog()
{
    Form2 dialog(settings_, *this);
    RunModal(dialog);
}

void Form1::ShowRulesWindow()
{
    Form3 window(*this);
    RunModal(window);
}

void Form1::ShowOperationWindow()
{
    Form4 window(*this);
    RunModal(window);
}

void Form1::ShowVersionWindow()
{
    Form5 window(*this);
    RunModal(window);
}

} // namespace kazura
