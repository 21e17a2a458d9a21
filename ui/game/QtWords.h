// The core's words through Qt's translations: the catalogue the face installs answers every lookup.
#pragma once

#include "play/Translate.h"

#include <QString>

#include <string>

namespace kazura {

// Looks a text up in the translations installed in the application.
std::string QtTranslate(const char* context, const char* source, const char* disambiguation, int n);

// The core's UTF-8 text as Qt's.
inline QString Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace kazura
