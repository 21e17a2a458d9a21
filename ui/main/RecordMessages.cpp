// Message boxes about the record file, in the game's own words.
#include "ui/main/RecordMessages.h"

#include "records/RecordLocation.h"
#include "ui/common/FileReasons.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace kazura {

namespace {

// On Windows this turns forward slashes into backslashes, so paths read as the platform writes
// them.
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The message on standard error too, in one line, for whoever started the game from a terminal.
void PrintLine(const QString& text)
{
    // simplified() turns the blank-line breaks and runs of spaces into single spaces, so each
    // message fits on one line.
    const QString line = text.simplified();
    std::fprintf(stderr, "KAZURA: %s\n", line.toLocal8Bit().constData());
}

} // namespace

RecordMessages::RecordMessages(QWidget& window, std::function<int(QDialog&)> runModal)
    : window_(window), runModal_(std::move(runModal))
{
}

QString RecordMessages::Text(const RecordProblem& problem)
{
    using Kind = RecordProblem::Kind;
    // Every Kind returns from its own case; the empty string after the switch is reached only by a
    // value outside the enum.
    switch (problem.kind) {
    case Kind::SaveFailed:
        return tr("成績を保存できませんでした。\n\n%1\n（%2）\n\n"
                  "この結果は保持し、次の局が終わったら保存します。")
            .arg(Native(problem.path), FileReasons::Reason(problem.reason));
    case Kind::ResetNotSaved:
        return tr("成績のリセットを保存できませんでした。\n\n%1\n（%2）\n\n"
                  "成績ファイルはそのままです。リセットは保持し、次の局が終わったら保存します。")
            .arg(Native(problem.path), FileReasons::Reason(problem.reason));
    case Kind::NotRestored:
        return tr("成績を元に戻せませんでした。\n\n%1\n（%2）\n\n"
                  "リセットする前の成績は、このファイルに残してあります。\n%3")
            .arg(Native(problem.path), FileReasons::Reason(problem.reason), Native(problem.other));
    case Kind::RecordedSince:
        return tr("リセットの後に記録された成績があるので、成績を元に戻しませんでした。\n\n%1\n\n"
                  "リセットする前の成績は、このファイルに残してあります。\n%2")
            .arg(Native(problem.path), Native(problem.other));
    case Kind::Unreadable:
        return tr("成績ファイルを読み込めませんでした。\n\n%1\n（%2）\n\n"
                  "このファイルはそのまま残し、書き換えません。結果は保持します（終了すると失われます）。")
            .arg(Native(problem.path), FileReasons::Reason(problem.reason));
    case Kind::Damaged:
        return tr("成績ファイルに読めない部分がありました。\n\n%1\n（%2）\n\n"
                  "読めた値を使います。元のファイルは、次に保存する前に %3 として残します。")
            .arg(Native(problem.path), FileReasons::Reason(problem.reason),
                 Native(problem.path + QStringLiteral(".bak")));
    case Kind::Moved:
        return tr("成績ファイルをここにコピーしました。今後の成績はここに保存します。\n\n%1\n\n"
                  "元のファイルはそのまま残してあります。\n%2")
            .arg(Native(problem.path), Native(problem.other));
    case Kind::KeptUserRecord:
        return tr("成績はここに保存します。\n\n%1\n\n"
                  "プログラムのフォルダーにある成績ファイルは使わず、そのまま残してあります。\n%2")
            .arg(Native(problem.path), Native(problem.other));
    // Unlike Moved and KeptUserRecord, `other` fills the first place and `path` the last.
    case Kind::NotCarried:
        return tr("成績ファイルをここにコピーできませんでした。\n\n%1\n（%2）\n\n"
                  "元のファイルはそのまま残し、今後の成績はここに保存します。\n%3")
            .arg(Native(problem.other), FileReasons::Reason(problem.reason), Native(problem.path));
    }
    return {};
}

QString RecordMessages::QuitQuestion(const RecordBook& book)
{
    return tr("保存できていない成績があります。\n\n%1\n（%2）\n\n"
              "終了する前に、もう一度保存してみますか？")
        .arg(Native(book.file().path()), FileReasons::Reason(book.file().lastError()));
}

void RecordMessages::ShowProblems(RecordBook& book)
{
    // Each problem is printed first and then shown in its own modal box, one after another in the
    // book's order.
    for (const RecordProblem& problem : book.TakeProblems()) {
        const QString text = Text(problem);
        PrintLine(text);
        ShowMessageBox(text, false);
    }
}

void RecordMessages::OfferSaveBeforeQuit(RecordBook& book)
{
    // The loop ends when the book is saved, when a retry succeeds, or when the player picks
    // anything but the retry button. After a failed retry, the question is rebuilt from the file's
    // newest error.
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
    // NoButton leaves only the buttons added below.
    QMessageBox box(question ? QMessageBox::Question : QMessageBox::Warning, QStringLiteral("KAZURA"), text,
                    QMessageBox::NoButton, &window_);
    QPushButton* again = nullptr;
    if (question) {
        again = box.addButton(tr("もう一度保存する"), QMessageBox::AcceptRole);
        box.addButton(tr("保存せずに終了する"), QMessageBox::RejectRole);
        // The retry button is the default, so Enter tries again.
        box.setDefaultButton(again);
    } else {
        box.addButton(QMessageBox::Ok);
    }
    // The dialog's return value is ignored; the answer comes from clickedButton(). Escape or
    // closing the box leaves something other than `again` there, and a warning always gives false.
    runModal_(box);
    return question && box.clickedButton() == again;
}

} // namespace kazura
