// Place markers filled in, and the source language's lookup.
#include "play/Translate.h"

#include <vector>

namespace kazura {

// Context and disambiguation play no part here; with n below 0 any %n is left in place.
std::string SourceText(const char*, const char* source, const char*, int n)
{
    std::string text = source;
    if (n < 0)
        return text;
    const std::string count = std::to_string(n);
    // The search resumes after the count just written: "%n人で開始" with n = 3 gives "3人で開始".
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> texts)
{
    const std::vector<std::string_view> given(texts);
    std::string result;
    result.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A marker takes a text only when a digit 1 to 9 follows and a text was given for it; "%3"
        // with two texts, or a final "%", is copied as it is.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < given.size()) {
            result += given[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

std::string Number(int value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace kazura
