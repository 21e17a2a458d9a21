// Font requests by name, with substitutes so Japanese text never shows as boxes.
#include "ui/common/Fonts.h"

#include <QStringList>

#include <cmath>

namespace kazura {

void RegisterFontSubstitutes()
{
    QFont::insertSubstitutions(kGothicFace,
                               QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(kScriptFace, QStringList{QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus")});
}

namespace {

// Sizes are fixed in pixels so the fixed layout holds whatever the screen's logical resolution.
QFont Sized(const QString& face, qreal points)
{
    QFont font(face);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    return font;
}

} // namespace

QFont GothicFont(qreal points, bool bold)
{
    QFont font = Sized(kGothicFace, points);
    font.setBold(bold);
    return font;
}

QFont ScriptFont(qreal points)
{
    QFont font = Sized(kScriptFace, points);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace kazura
