// The help windows' texts, the same in every face: the guide's paragraphs on play, the rules' three texts and
// the operation picture's explanation. The keys they name are the face's own.
#pragma once

#include "play/Translate.h"

#include <array>
#include <string>

namespace kazura {

// How a face names the keys that start a game and open the notes and the hint: "Ctrl+N", "N キー".
struct GuideKeys {
    std::string start;
    std::string notes;
    std::string hint;
};

// The guide's paragraphs, each one HTML paragraph: starting, a turn, the points, the notes and the hint, a
// series. What a face remembers between starts is its own paragraph.
std::array<std::string, 5> GuideParagraphs(const Translate& translate, const GuideKeys& keys);

// The rules window's three texts: the course of a game, the turns by the number of players, the tiles. Each
// line ends with CR LF, the last one too.
std::array<std::string, 3> RulesTexts(const Translate& translate);

// What the operation picture shows, a sentence a callout.
std::string OperationText(const Translate& translate);

} // namespace kazura
