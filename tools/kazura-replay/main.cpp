// kazura-replay: replays seeded games through the core as the window shows them, in Japanese or English through
// the game's own catalogue, and prints what the player would see and hear (tools/kazura-replay/Replay.h).
// Usage: kazura-replay PLAYERS SEED GAMES ja|en
#include "tools/kazura-replay/Replay.h"
#include "ui/common/Language.h"
#include "ui/game/QtWords.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string language = argc == 5 ? argv[4] : "";
    const int players = argc == 5 ? std::atoi(argv[1]) : 0;
    const int games = argc == 5 ? std::atoi(argv[3]) : 0;
    if (players < 2 || players > 5 || games < 1 || (language != "ja" && language != "en")) {
        std::fputs("usage: kazura-replay PLAYERS SEED GAMES ja|en\n", stderr);
        return 2;
    }
    kazura::InstallLanguage(QString::fromStdString(language));
    const std::string text = kazura::Replay(players, std::strtoull(argv[2], nullptr, 10), games, kazura::QtTranslate);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
