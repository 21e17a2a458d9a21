// The page's catalogue as the core's translation: each text looked up through the module's `kazuraLookup`, in the
// language chosen. Included once by each program built to WebAssembly.
#pragma once

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

// The catalogue's text for the language chosen, as UTF-8 on the heap; the caller frees it.
EM_JS(char*, kazura_lookup, (bool english, const char* context, const char* source, const char* disambiguation, int n),
      {
          const text = Module.kazuraLookup(english ? 'en' : 'ja', UTF8ToString(context), UTF8ToString(source),
                                           disambiguation ? UTF8ToString(disambiguation) : null, n);
          const size = lengthBytesUTF8(text) + 1;
          const heap = _malloc(size);
          stringToUTF8(text, heap, size);
          return heap;
      });

namespace kazura {

// A text of the catalogue in English or Japanese, with the arguments of a Translate function.
inline std::string CatalogueText(bool english, const char* context, const char* source, const char* disambiguation,
                                 int n)
{
    char* found = kazura_lookup(english, context, source, disambiguation, n);
    std::string text(found);
    std::free(found);
    return text;
}

} // namespace kazura
