// Message boxes about the record file, in the game's own words.
#include "ui/main/RecordMessages.h"

#include "records/RecordLocation.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>
#include <cstdio>

namespace kazura {

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The message on standard error too, in one line, for whoever started the game from a terminal.
void PrintLine(const QString& text)
{
    const QString line = text.simplified();
    std::fprintf(stderr, "KAZURA: %s\n", line.toLocal8Bit().constData());
}

} // namespace

RecordMessages::RecordMessages(QWidget& window, std::function<int(QDialog&)> runModal)
    : window_(window), runModal_(std::move(runModal))
{
}

QString RecordMessages::SystemReason(int number)
{
    switch (number) {
    case ENOSPC:
        return tr("空き容量がありません");
    case EDQUOT:
        return tr("ディスクの使用量の上限に達しました");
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

QString RecordMessages::Reason(const RecordReason& reason)
{
    using Code = RecordReason::Code;
    QString text;
    switch (reason.code) {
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
        text = tr("%1 番目の値が整数ではありません").arg(reason.number);
        break;
    case Code::NotAPlainText:
        text = tr("%1 番目の値が平均点の文字列ではありません").arg(reason.number);
        break;
    case Code::NotTheAverage:
        text = tr("%1 番目の値が回数と点数から求めた平均点と合いません").arg(reason.number);
        break;
    }
    if (reason.backup)
        return tr("壊れたファイルを %1 として残せませんでした: %2").arg(Native(reason.file), text);
    if (!reason.file.isEmpty())
        return tr("%1: %2").arg(Native(reason.file), text);
    return text;
}

QString RecordMessages::Text(const RecordProblem& problem)
{
    using Kind = RecordProblem::Kind;
    switch (problem.kind) {
    case Kind::SaveFailed:
        return tr("成績を保存できませんでした。\n\n%1\n（%2）\n\n"
                  "この結果は保持し、次の局が終わったら保存します。")
            .arg(Native(problem.path), Reason(problem.reason));
    case Kind::ResetNotSaved:
        return tr("成績のリセットを保存できませんでした。\n\n%1\n（%2）\n\n"
                  "成績ファイルはそのままです。リセットは保持し、次の局が終わったら保存します。")
            .arg(Native(problem.path), Reason(problem.reason));
    case Kind::NotRestored:
        return tr("成績を元に戻せませんでした。\n\n%1\n（%2）\n\n"
                  "リセットする前の成績は、このファイルに残してあります。\n%3")
            .arg(Native(problem.path), Reason(problem.reason), Native(problem.other));
    case Kind::RecordedSince:
        return tr("リセットの後に記録された成績があるので、成績を元に戻しませんでした。\n\n%1\n\n"
                  "リセットする前の成績は、このファイルに残してあります。\n%2")
            .arg(Native(problem.path), Native(problem.other));
    case Kind::Unreadable:
        return tr("成績ファイルを読み込めませんでした。\n\n%1\n（%2）\n\n"
                  "このファイルはそのまま残し、書き換えません。結果は保持します（終了すると失われます）。")
            .arg(Native(problem.path), Reason(problem.reason));
    case Kind::Damaged:
        return tr("成績ファイルに読めない部分がありました。\n\n%1\n（%2）\n\n"
                  "読めた値を使います。元のファイルは、次に保存する前に %3 として残します。")
            .arg(Native(problem.path), Reason(problem.reason), Native(problem.path + QStringLiteral(".bak")));
    case Kind::Moved:
        return tr("成績ファイルをここにコピーしました。今後の成績はここに保存します。\n\n%1\n\n"
                  "元のファイルはそのまま残してあります。\n%2")
            .arg(Native(problem.path), Native(problem.other));
    case Kind::KeptUserRecord:
        return tr("成績はここに保存します。\n\n%1\n\n"
                  "プログラムのフォルダーにある成績ファイルは使わず、そのまま残してあります。\n%2")
            .arg(Native(problem.path), Native(problem.other));
    case Kind::NotCarried:
        return tr("成績ファイルをここにコピーできませんでした。\n\n%1\n（%2）\n\n"
                  "元のファイルはそのまま残し、今後の成績はここに保存します。\n%3")
            .arg(Native(problem.other), Reason(problem.reason), Native(problem.path));
    }
    return {};
}

QString RecordMessages::QuitQuestion(const RecordBook& book)
{
    return tr("保存できていない成績があります。\n\n%1\n（%2）\n\n"
              "終了する前に、もう一度保存してみますか？")
        .arg(Native(book.file().path()), Reason(book.file().lastError()));
}

void RecordMessages::ShowProblems(RecordBook& book)
{
    for (const RecordProblem& problem : book.TakeProblems()) {
        const QString text = Text(problem);
        PrintLine(text);
        ShowMessageBox(text, false);
    }
}

void RecordMessages::OfferSaveBeforeQuit(RecordBook& book)
{
    while (book.unsaved() && ShowMessageBox(QuitQuestion(book), true)) {
        if (book.SaveRecords())
            break;
    }
    // Whatever the tries said has been said by the question; the terminal hears it too.
    for (const RecordProblem& problem : book.TakeProblems())
        PrintLine(Text(problem));
}

bool RecordMessages::ShowMessageBox(const QString& text, bool question)
{
    QMessageBox box(question ? QMessageBox::Question : QMessageBox::Warning, QStringLiteral("KAZURA"), text,
                    QMessageBox::NoButton, &window_);
    QPushButton* again = nullptr;
    if (question) {
        again = box.addButton(tr("もう一度保存する"), QMessageBox::AcceptRole);
        box.addButton(tr("保存せずに終了する"), QMessageBox::RejectRole);
        box.setDefaultButton(again);
    } else {
        box.addButton(QMessageBox::Ok);
    }
    runModal_(box);
    return question && box.clickedButton() == again;
}

} // namespace kazura
