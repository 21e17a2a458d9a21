// How long a screen reader takes to say what the game tells, and the pause that leaves time for it.
#pragma once

#include <string_view>

namespace kazura {

// The time a screen reader at its default rate takes to say a text as one notification: 0.3 s to start (the turn
// from one utterance to the next and the synthesizer's start), then the words.
int SpeakingTime(std::string_view text);
// The time of the words alone as heard: Japanese at 7 morae a second (a kana one, a small kana none, a kanji one
// and a half, a digit or a letter two, a space two and a half for the pause it makes), anything else at 15
// characters a second (a digit three, a comma six and a full stop seven for their pauses); a mark that a screen
// reader says as a word (a colon, a bracket; in Japanese also 、 and 。) counts as that word.
int WordsTime(std::string_view text);

// The pause that leaves time to hear `told` at a pace whose pause is `pauseLength`: the default rate at the
// default pace of one second, proportionally faster or slower at the other paces, never shorter than the pace.
int PauseForSpeech(std::string_view told, int pauseLength);

// The kinds of character the rule tells apart, as Unicode classes them.
bool IsLetterOrNumber(char32_t c);
bool IsPunctuation(char32_t c);

} // namespace kazura
