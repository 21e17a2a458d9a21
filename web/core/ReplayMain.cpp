// kazura-replay for WebAssembly: the native replay's games and words, translated through the page's catalogue.
// Usage (through replay.mjs): PLAYERS SEED GAMES ja|en
#include "tools/kazura-replay/Replay.h"
#include "web/core/CatalogueLookup.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

// The whole replay's bytes, written as they are.
EM_JS(void, kazura_write, (const char* data, std::size_t size),
      { Module.kazuraWrite(HEAPU8.slice(data, data + size)); });

int main(int argc, char** argv)
{
    const std::string language = argc == 5 ? argv[4] : "";
    const int players = argc == 5 ? std::atoi(argv[1]) : 0;
    const int games = argc == 5 ? std::atoi(argv[3]) : 0;
    if (players < 2 || players > 5 || games < 1 || (language != "ja" && language != "en"))
        return 2;
    const bool english = language == "en";
    const kazura::Translate translate = [english](const char* context, const char* source, const char* disambiguation,
                                                  int n) {
        return kazura::CatalogueText(english, context, source, disambiguation, n);
    };
    const std::string text = kazura::Replay(players, std::strtoull(argv[2], nullptr, 10), games, translate);
    kazura_write(text.data(), text.size());
    return 0;
}
