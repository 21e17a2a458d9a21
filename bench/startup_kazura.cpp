// Start-up of the game's main window, as the game itself opens it, up to its first paint.
#include "bench/FirstPaintProbe.h"
#include "ui/main/Application.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const auto window = kazura::OpenMainWindow();
    FirstPaintProbe probe(window->centralWidget());
    return QApplication::exec();
}
