// The yardstick: an empty QMainWindow of the main window's size, up to its first paint.
#include "bench/FirstPaintProbe.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(1016, 733);
    window.setCentralWidget(client);
    window.show();
    FirstPaintProbe probe(client);
    return QApplication::exec();
}
