// Finding the program's folder.
#include "records/ProgramFolder.h"

#include <QCoreApplication>

namespace kazura {

// Adds a slash only when the last character is not one: "a/b" gives "a/b/", while "a/b/" stays as
// it is.
QString WithOneSeparator(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

// Takes the executable's folder from QCoreApplication, which needs the application object to exist
// first.
QString ProgramFolder() { return WithOneSeparator(QCoreApplication::applicationDirPath()); }

} // namespace kazura
