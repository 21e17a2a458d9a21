// The two faces the windows ask for, with installed substitutes, sized in points at 96 dots per inch.
#pragma once

#include <QFont>

namespace kazura {

inline const QString kGothicFace = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kScriptFace = QStringLiteral("Monotype Corsiva");

// Registers the installed faces that stand in for the two requested ones; call once at start-up.
void RegisterFontSubstitutes();

// The Japanese proportional Gothic face.
QFont GothicFont(qreal points, bool bold);
// The script face of the titles, bold italic.
QFont ScriptFont(qreal points);

} // namespace kazura
