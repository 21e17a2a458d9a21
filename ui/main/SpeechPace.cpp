// The speaking-time rule and the pace menu's choice that applies it.
#include "ui/main/SpeechPace.h"

#include <QAction>

#include <algorithm>

namespace kazura {

namespace {

// A screen reader's default rate, as Orca speaks at its default settings through speech-dispatcher and espeak-ng
// (measured with the Orca test's speech output): morae a second in Japanese, characters a second otherwise.
constexpr int kMoraePerSecond = 6;
constexpr int kCharactersPerSecond = 10;
// Each notification starts after a breath: the reader's pause between utterances, its synthesizer's start and
// the silence it puts before and after the words.
constexpr int kStartOfSpeech = 800;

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

int Morae(char32_t c)
{
    if (const int spoken = SpokenMark(c, true); spoken > 0)
        return spoken;
    if (IsKana(c))
        return IsSmallKana(c) ? 0 : 1;
    // A kanji is read in about two morae; so is a digit ("ろく") or a letter's name ("エー").
    if (IsIdeograph(c) || QChar::isLetterOrNumber(c))
        return 2;
    // A punctuation mark is a short breath.
    if (QChar::isPunct(c))
        return 1;
    return 0;
}

} // namespace

int SpeakingTime(const QString& text) { return text.isEmpty() ? 0 : kStartOfSpeech + WordsTime(text); }

int WordsTime(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    const bool japanese =
        std::any_of(characters.begin(), characters.end(), [](uint c) { return IsKana(c) || IsIdeograph(c); });
    if (!japanese) {
        qint64 spoken = characters.size();
        for (const uint c : characters)
            spoken += SpokenMark(c, false);
        return static_cast<int>((spoken * 1000 + kCharactersPerSecond - 1) / kCharactersPerSecond);
    }
    int morae = 0;
    for (const uint c : characters)
        morae += Morae(c);
    return (morae * 1000 + kMoraePerSecond - 1) / kMoraePerSecond;
}

int PauseForSpeech(const QString& told, int pauseLength)
{
    const qint64 scaled = qint64{SpeakingTime(told)} * pauseLength / 1000;
    return static_cast<int>(std::max<qint64>(pauseLength, scaled));
}

SpeechPace::SpeechPace(QAction& choice) : QObject(&choice), choice_(choice)
{
    choice_.setChecked(QAccessible::isActive());
    QAccessible::installActivationObserver(this);
}

SpeechPace::~SpeechPace() { QAccessible::removeActivationObserver(this); }

void SpeechPace::accessibilityActiveChanged(bool active) { choice_.setChecked(active); }

} // namespace kazura
