// Where KIROKU.txt lives: beside a program run from its own folder, in the user's data folder once installed.
#pragma once

#include "records/PlayerFolder.h"
#include "records/RecordBook.h"

namespace kazura {

// True for an installed program: its folder is <prefix>/bin or <prefix>/games (the Debian package's) and
// <prefix>/share/metainfo holds the game's metadata file <appId>.metainfo.xml, whatever the prefix.
bool IsInstalledProgram(const QString& programFolder, const QString& appId);

// The program's folder for a program run from where it was built or copied, as long as it may be written to;
// otherwise the user's data folder (created if need be; empty when there is none, and then nothing is saved). A
// record found beside the program there is carried over when the data folder has none, and never overwritten or
// dropped; the player is told once.
RecordLocation FindRecordLocation(const QString& programFolder, const QString& userFolder, bool installed);

// Where this program keeps its record: beside it, or in the user's data folder when it is installed (as the
// launcher with id appId says) or its folder cannot be written.
RecordLocation DefaultRecordLocation(const QString& appId);

} // namespace kazura
