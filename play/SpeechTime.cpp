// The speaking-time rule.
#include "play/SpeechTime.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace kazura {

namespace {

// A screen reader's default rate, measured with Orca at its default settings through speech-dispatcher with the
// sound a player hears (the Orca test's speech output): Japanese as Open JTalk says it (its silence before and
// after the words cut, as docs/speech-dispatcher/open-jtalk-generic.conf has it), in morae a second; anything
// else as espeak-ng says it, in characters a second. Counted in tenths, so that a kanji can be a mora and a half.
constexpr int kMoraePerSecond = 7;
constexpr int kCharactersPerSecond = 15;
// Each notification starts after a breath: the reader's turn from one utterance to the next, and its
// synthesizer's start (Open JTalk, a process of its own, makes the whole utterance before it plays).
constexpr int kStartOfSpeech = 300;

// The code points of UTF-8 text; a malformed byte counts as one character.
std::u32string CodePoints(std::string_view text)
{
    std::u32string points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 1;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        points.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

bool IsKana(char32_t c) { return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A1 && c <= 0x30FF); }
bool IsIdeograph(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005; }

// Small kana are said together with the kana before them.
bool IsSmallKana(char32_t c)
{
    static const std::u32string small = U"ぁぃぅぇぉゃゅょゎァィゥェォャュョヮ";
    return small.find(c) != std::u32string::npos;
}

// A mark that a screen reader at its default punctuation level ("most") says as a word, with that word's length:
// characters of the English name ("colon", "semi", "left paren"), morae of the Japanese one (テン, マル, カッコ,
// カッコトジ, コロン); 0 for a mark said as a pause.
int SpokenMark(char32_t c, bool japanese)
{
    switch (c) {
    case U':':
    case U'：':
        return japanese ? 3 : 6;
    case U';':
    case U'；':
        return japanese ? 4 : 5;
    case U'(':
    case U'（':
        return japanese ? 3 : 11;
    case U')':
    case U'）':
        return japanese ? 5 : 12;
    case U'、':
    case U'。':
        return japanese ? 2 : 0;
    default:
        return 0;
    }
}

// Tenths of a mora in Japanese text.
int Morae(char32_t c)
{
    if (const int spoken = SpokenMark(c, true); spoken > 0)
        return spoken * 10;
    if (IsKana(c))
        return IsSmallKana(c) ? 0 : 10;
    // A space is a pause the length of two morae and a half.
    if (c == U' ' || c == U'　')
        return 25;
    // A kanji is read in one or two morae (当 ア, 番 バン).
    if (IsIdeograph(c))
        return 15;
    // A digit ("ロク") or a letter's name ("エー").
    if (IsLetterOrNumber(c))
        return 20;
    // A punctuation mark is a short breath.
    if (IsPunctuation(c))
        return 10;
    return 0;
}

// Tenths of a character in any other text: a digit is said as a word ("seven"), a comma and a full stop are
// pauses, a mark said as a word counts as its name.
int Characters(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return 30;
    if (c == U',')
        return 60;
    if (c == U'.' || c == U'!' || c == U'?')
        return 70;
    return 10 + 10 * SpokenMark(c, false);
}

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

} // namespace

bool IsLetterOrNumber(char32_t c)
{
    if (c < 0x80)
        return InRange(c, U'0', U'9') || InRange(c, U'A', U'Z') || InRange(c, U'a', U'z');
    return c == 0xAA || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA || InRange(c, 0xBC, 0xBE) ||
           (InRange(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || InRange(c, 0x370, 0x3FF) ||
           InRange(c, 0x400, 0x481) || InRange(c, 0x48A, 0x52F) || InRange(c, 0x2160, 0x2188) ||
           InRange(c, 0x2460, 0x249B) || InRange(c, 0x3041, 0x3096) || InRange(c, 0x309D, 0x309F) ||
           InRange(c, 0x30A1, 0x30FA) || InRange(c, 0x30FC, 0x30FF) || c == 0x3005 || c == 0x3006 || c == 0x3007 ||
           InRange(c, 0x3021, 0x3029) || InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) ||
           InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFF10, 0xFF19) || InRange(c, 0xFF21, 0xFF3A) ||
           InRange(c, 0xFF41, 0xFF5A) || InRange(c, 0xFF66, 0xFF9F);
}

bool IsPunctuation(char32_t c)
{
    if (c < 0x80) {
        static const std::u32string marks = U"!\"#%&'()*,-./:;?@[\\]_{}";
        return marks.find(c) != std::u32string::npos;
    }
    return c == 0xA1 || c == 0xA7 || c == 0xAB || c == 0xB6 || c == 0xB7 || c == 0xBB || c == 0xBF ||
           InRange(c, 0x2010, 0x2027) || InRange(c, 0x2030, 0x2043) || InRange(c, 0x2045, 0x2051) ||
           InRange(c, 0x2053, 0x205E) || InRange(c, 0x3001, 0x3003) || InRange(c, 0x3008, 0x3011) ||
           InRange(c, 0x3014, 0x301F) || c == 0x3030 || c == 0x303D || c == 0x30A0 || c == 0x30FB ||
           InRange(c, 0xFF01, 0xFF03) || InRange(c, 0xFF05, 0xFF0A) || InRange(c, 0xFF0C, 0xFF0F) || c == 0xFF1A ||
           c == 0xFF1B || c == 0xFF1F || c == 0xFF20 || InRange(c, 0xFF3B, 0xFF3D) || c == 0xFF3F || c == 0xFF5B ||
           c == 0xFF5D || InRange(c, 0xFF5F, 0xFF65);
}

int SpeakingTime(std::string_view text) { return text.empty() ? 0 : kStartOfSpeech + WordsTime(text); }

int WordsTime(std::string_view text)
{
    const std::u32string characters = CodePoints(text);
    const bool japanese =
        std::any_of(characters.begin(), characters.end(), [](char32_t c) { return IsKana(c) || IsIdeograph(c); });
    std::int64_t tenths = 0;
    for (const char32_t c : characters)
        tenths += japanese ? Morae(c) : Characters(c);
    const int rate = japanese ? kMoraePerSecond : kCharactersPerSecond;
    return static_cast<int>((tenths * 100 + rate - 1) / rate);
}

int PauseForSpeech(std::string_view told, int pauseLength)
{
    const std::int64_t scaled = std::int64_t{SpeakingTime(told)} * pauseLength / 1000;
    return static_cast<int>(std::max<std::int64_t>(pauseLength, scaled));
}

} // namespace kazura
