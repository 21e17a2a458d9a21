// The folder that holds the program, where a program run from its build or copied folder keeps its record.
#pragma once

#include <QString>

namespace kazura {

// The folder with exactly one separator at its end.
QString WithOneSeparator(const QString& folder);
// The folder that holds the program, ending in one separator.
QString ProgramFolder();

} // namespace kazura
