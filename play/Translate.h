// How the core finds the words of the window's language: the face hands in a lookup in the catalogue, and
// sentences are put together from its texts with numbered place markers.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kazura {

// Looks up a text of the catalogue by its context and its Japanese source text, with a disambiguation or
// nullptr; for a text with a count, n (which replaces %n) picks the plural form, -1 for none. UTF-8 in and out.
using Translate =
    std::function<std::string(const char* context, const char* source, const char* disambiguation, int n)>;

// The catalogue's source texts as they are: Japanese, with %n replaced by the count.
std::string SourceText(const char* context, const char* source, const char* disambiguation, int n);

// Replaces the place markers %1 to %9 of `pattern` by the texts given, in one pass: "%1: %2" with {"A", "hit"}
// gives "A: hit". A marker without a text stays as it is.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> texts);

// A whole number as text, right-aligned in `width` characters.
std::string Number(int value, int width = 0);

} // namespace kazura
