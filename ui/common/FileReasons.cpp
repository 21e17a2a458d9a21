// The game's own words for why a file could not be read or written.
#include "ui/common/FileReasons.h"

#include <QDir>

#include <cerrno>

namespace kazura {

namespace {

// Gives a path in the platform's own separators, for example backslashes on Windows.
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

// Takes an errno value. A number not listed below gets the general wording with the number itself
// in it, so that an unforeseen error can still be told apart.
QString FileReasons::SystemReason(int number)
{
    switch (number) {
    case ENOSPC:
        return tr("空き容量がありません");
    case EDQUOT:
        return tr("ディスクの使用量の上限に達しました");
    // EACCES and EPERM both come down to a refused permission, so they share one wording.
    case EACCES:
    case EPERM:
        return tr("アクセスが許可されていません");
    case EROFS:
        return tr("読み取り専用のファイルシステムです");
    case EIO:
        return tr("読み書きの途中でエラーが起きました");
    case ENOENT:
        return tr("ファイルまたはフォルダーがありません");
    case ELOOP:
        return tr("シンボリックリンクが多すぎるか、循環しています");
    case EISDIR:
        return tr("フォルダーです");
    case ENOTDIR:
        return tr("フォルダーではありません");
    case ENAMETOOLONG:
        return tr("名前が長すぎます");
    case EFBIG:
        return tr("ファイルが大きすぎます");
    case EEXIST:
        return tr("同じ名前のファイルかフォルダーがすでにあります");
    case EMFILE:
    case ENFILE:
        return tr("開いているファイルが多すぎます");
    case EBUSY:
        return tr("ファイルかデバイスが使用中です");
    }
    return tr("システムのエラー（番号 %1）").arg(number);
}

// First the code is worded, then a file name is set before it if there is one.
QString FileReasons::Reason(const RecordReason& reason)
{
    using Code = RecordReason::Code;
    QString text;
    switch (reason.code) {
    // None leaves the text empty.
    case Code::None:
        break;
    case Code::System:
        text = SystemReason(reason.number);
        break;
    case Code::NotAFile:
        text = tr("通常のファイルではありません（パイプやデバイスなど）");
        break;
    case Code::Folder:
        text = tr("同じ名前のフォルダーがあります");
        break;
    case Code::Link:
        text = tr("同じ名前のシンボリックリンクがあります");
        break;
    case Code::ReadOnly:
        text = tr("ファイルが読み取り専用です");
        break;
    case Code::LockHeld:
        text = tr("ほかのプログラムが成績を保存しています");
        break;
    case Code::NoDataFolder:
        text = tr("成績を置くフォルダーが決まりません（XDG_DATA_HOME も HOME も絶対パスではありません）");
        break;
    case Code::NotOwnFolder:
        text = tr("ほかのユーザーのフォルダーです。ゲームと成績は自分のフォルダーに置いてください");
        break;
    case Code::SharedFolder:
        text = tr("ほかのユーザーも書き込めるフォルダーです。自分だけが書き込めるようにしてください（chmod go-w）");
        break;
    case Code::SharedByAcl:
        text = tr(
            "アクセス制御リスト（ACL）でほかのユーザーも書き込めるフォルダーです。ACL を外してください（setfacl -b）");
        break;
    case Code::TooLong:
        text = tr("ファイルが大きすぎます");
        break;
    case Code::NotShiftJis:
        text = tr("Shift_JIS の文字ではないバイトがあります");
        break;
    case Code::QuoteNotClosed:
        text = tr("引用符で始まる文字列が閉じていません");
        break;
    case Code::TextAfterQuote:
        text = tr("閉じる引用符の後に文字があります");
        break;
    case Code::TooFewValues:
        text = tr("値が 32 個に足りません");
        break;
    case Code::TooManyValues:
        text = tr("値が 32 個より多くあります");
        break;
    case Code::NotACount:
        // Here reason.number is the position of the bad value, not a system error number.
        text = tr("%1 番目の値が整数ではありません").arg(reason.number);
        break;
    case Code::NotAPlainText:
        text = tr("%1 番目の値が平均点の文字列ではありません").arg(reason.number);
        break;
    case Code::NotTheAverage:
        text = tr("%1 番目の値が回数と点数から求めた平均点と合いません").arg(reason.number);
        break;
    }
    // Backup comes first: then reason.file names the copy of the damaged file that could not be
    // kept, not the file that was being read.
    if (reason.backup)
        return tr("壊れたファイルを %1 として残せませんでした: %2").arg(Native(reason.file), text);
    if (!reason.file.isEmpty())
        return tr("%1: %2").arg(Native(reason.file), text);
    return text;
}

} // namespace kazura
