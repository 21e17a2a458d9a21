// The reasons in English, for standard error.
#include "records/RecordReason.h"

#include <cstring>

namespace kazura {

// The switch words the code, then `backup` and `file` decide the prefix. For example, LockHeld
// with file "K.lock" gives "K.lock: another program holds the lock". Code None leaves the text
// empty.
QString EnglishReason(const RecordReason& reason)
{
    using Code = RecordReason::Code;
    QString text;
    switch (reason.code) {
    case Code::None:
        break;
    case Code::System:
        // The system's message in the local 8-bit encoding, followed by the error number it came
        // from.
        text = QStringLiteral("%1 (error %2)")
                   .arg(QString::fromLocal8Bit(std::strerror(reason.number)))
                   .arg(reason.number);
        break;
    case Code::NotAFile:
        text = QStringLiteral("not a regular file (a pipe, device or socket)");
        break;
    case Code::Folder:
        text = QStringLiteral("a folder is in the way of the file");
        break;
    case Code::Link:
        text = QStringLiteral("a symbolic link is in the place of the file");
        break;
    case Code::ReadOnly:
        text = QStringLiteral("the file is read-only");
        break;
    case Code::LockHeld:
        text = QStringLiteral("another program holds the lock");
        break;
    case Code::NoDataFolder:
        text = QStringLiteral("no data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
        break;
    case Code::NotOwnFolder:
        text = QStringLiteral("the folder belongs to another user; keep the game and its record in a folder of your "
                              "own");
        break;
    case Code::SharedFolder:
        text = QStringLiteral("other users may write in this folder; let only yourself write in it (chmod go-w)");
        break;
    case Code::TooLong:
        text = QStringLiteral("far too long");
        break;
    case Code::NotShiftJis:
        text = QStringLiteral("bytes that are not Shift_JIS text");
        break;
    case Code::QuoteNotClosed:
        text = QStringLiteral("a quoted text is not closed");
        break;
    case Code::TextAfterQuote:
        text = QStringLiteral("text after a closing quote");
        break;
    case Code::TooFewValues:
        text = QStringLiteral("fewer than 32 values");
        break;
    case Code::TooManyValues:
        text = QStringLiteral("more than 32 values");
        break;
    case Code::NotACount:
        // `number` is the value's position in the file, from 1 to 32; for example, 5 gives "value
        // 5 is not a count".
        text = QStringLiteral("value %1 is not a count").arg(reason.number);
        break;
    case Code::NotAPlainText:
        text = QStringLiteral("value %1 is not a plain text").arg(reason.number);
        break;
    case Code::NotTheAverage:
        text = QStringLiteral("value %1 is not the average of the games and points").arg(reason.number);
        break;
    }
    // The backup case comes first because `file` then names the backup. A read-only backup gives
    // "the damaged file could not be kept as F: the file is read-only".
    if (reason.backup)
        return QStringLiteral("the damaged file could not be kept as %1: %2").arg(reason.file, text);
    // With no file named, the reason is about the record itself, so the bare text stands alone.
    if (!reason.file.isEmpty())
        return QStringLiteral("%1: %2").arg(reason.file, text);
    return text;
}

} // namespace kazura
