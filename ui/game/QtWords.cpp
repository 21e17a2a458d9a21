// The catalogue lookup of the Qt face.
#include "ui/game/QtWords.h"

#include <QCoreApplication>

namespace kazura {

std::string QtTranslate(const char* context, const char* source, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

} // namespace kazura
