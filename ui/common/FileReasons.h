// Why one of the player's files (the record, the settings) could not be read or written, in the window's
// language: the one wording of a RecordReason, for the record's windows and the settings' lines alike.
#pragma once

#include "records/RecordReason.h"

#include <QCoreApplication>
#include <QString>

namespace kazura {

class FileReasons {
    Q_DECLARE_TR_FUNCTIONS(kazura::FileReasons)

public:
    // The reason, after the file or folder it is about when it names one; a folder that is not the player's own
    // is named with what to do about it.
    static QString Reason(const RecordReason& reason);
    // An error number the system gave, in the game's own words.
    static QString SystemReason(int number);
};

} // namespace kazura
