// KAZURA: a tile-deduction game against computer players.
#include "ui/main/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const auto window = kazura::OpenMainWindow();
    return QApplication::exec();
}
