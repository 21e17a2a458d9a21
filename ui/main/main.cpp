// KAZURA: a tile-deduction game against computer players.
#include "ui/main/Application.h"
#include "ui/main/Language.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    kazura::AddLanguageOption(parser);
    parser.process(app);
    const auto window = kazura::OpenMainWindow(kazura::LanguageOption(parser));
    return QApplication::exec();
}
