// The game as the end-to-end tests run it: the shipped program's window, dealt from a given seed, at a given
// pause per bubble, keeping its record in a given folder, all through the seams the program itself uses.
// Usage: kazura-testgame [--lang ja|en] [--seed N] [--pause-ms MS] [--records DIR]
#include "engine/RandomSource.h"
#include "harness/ScaledPauseTimer.h"
#include "ui/main/Application.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("ja or en"), QStringLiteral("language"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("deal from this seed"), QStringLiteral("N"));
    const QCommandLineOption pause(QStringLiteral("pause-ms"), QStringLiteral("pause per bubble"),
                                   QStringLiteral("MS"));
    const QCommandLineOption records(QStringLiteral("records"), QStringLiteral("folder of the record file"),
                                     QStringLiteral("DIR"));
    parser.addOptions({lang, seed, pause, records});
    parser.process(app);

    bool seedOk = true;
    const qulonglong seedValue = parser.value(seed).toULongLong(&seedOk);
    bool pauseOk = true;
    const int pauseValue = parser.value(pause).toInt(&pauseOk);
    if ((parser.isSet(seed) && !seedOk) || (parser.isSet(pause) && (!pauseOk || pauseValue < 0))) {
        std::fputs("kazura-testgame: --seed and --pause-ms take a whole number\n", stderr);
        return 2;
    }
    auto random = parser.isSet(seed) ? std::make_unique<kazura::SplitMix64>(seedValue) : nullptr;
    std::unique_ptr<kazura::PauseClock> pauses;
    if (parser.isSet(pause))
        pauses = std::make_unique<kazura::ScaledPauseTimer>(pauseValue);
    const auto window =
        kazura::OpenMainWindow(parser.value(lang), std::move(random), parser.value(records), std::move(pauses));
    return QApplication::exec();
}
