// Why the record could not be read or written, or what is wrong in it: data that the window words.
#pragma once

#include <QString>

#include <utility>

namespace kazura {

// Why the record could not be read or written, or what is wrong in it; the window words it in its language.
struct RecordReason {
    enum class Code {
        None,
        System,       // `number` is the error number the system gave
        NotAFile,     // a pipe, device or socket has the file's name
        Folder,       // a folder has the file's name
        Link,         // a symbolic link has the file's name, where none is followed
        ReadOnly,     // the file's permissions forbid writing
        LockHeld,     // another program holds the lock file `file`
        NoDataFolder, // neither an absolute XDG_DATA_HOME nor an absolute HOME names the user's data folder
        NotOwnFolder, // the folder `file` belongs to another user
        SharedFolder, // other users may write in the folder `file`, by its mode
        SharedByAcl,  // other users may write in the folder `file`, by its access control list
        // What is wrong in a file that could be read.
        TooLong,        // far longer than any record
        NotShiftJis,    // bytes that are not Shift_JIS text
        QuoteNotClosed, // a quoted text is not closed
        TextAfterQuote, // text after a closing quote
        TooFewValues,   // fewer than 32 values
        TooManyValues,  // more than 32 values
        NotACount,      // value `number` (1 to 32) is not a count
        NotAPlainText,  // value `number` (1 to 32) is not a plain text
        NotTheAverage,  // value `number` (29 to 32) is not the average of the games and points read
    };
    RecordReason() = default;
    RecordReason(Code code, int number = 0, QString file = {}) : code(code), number(number), file(std::move(file)) {}

    Code code = Code::None;
    int number = 0;
    // The file the reason is about when it is not the record itself: the lock, a temporary file, the backup.
    QString file;
    // True when keeping the damaged file as its backup failed.
    bool backup = false;

    bool operator==(const RecordReason&) const = default;
};

} // namespace kazura
