// Message boxes about the record file, in the game's own words.
#include "ui/main/RecordMessages.h"

#include "records/RecordLocation.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace kazura {

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

RecordLocation DefaultRecordLocation()
{
    const QString program = MYpath();
    return FindRecordLocation(program, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                              IsInstalledProgram(program, QStringLiteral(KAZURA_APP_ID)));
}

RecordMessages::RecordMessages(QWidget& window, std::function<int(QDialog&)> runModal)
    : window_(window), runModal_(std::move(runModal)),
      presenter_([this](const QString& text, bool question) { return ShowMessageBox(text, question); })
{
}

QString RecordMessages::Text(const RecordProblem& problem)
{
    using Kind = RecordProblem::Kind;
    switch (problem.kind) {
    case Kind::SaveFailed:
        return tr("成績を保存できませんでした。\n\n%1\n（%2）\n\n"
                  "この結果は覚えておき、次のゲームの後にもう一度保存します。")
            .arg(Native(problem.path), problem.detail);
    case Kind::Unreadable:
        return tr("成績のファイルを読み込めませんでした。\n\n%1\n（%2）\n\n"
                  "このファイルはそのまま残し、書き換えません。読めるようになるまで、結果は覚えておきます。")
            .arg(Native(problem.path), problem.detail);
    case Kind::Damaged:
        return tr("成績のファイルに読めない部分がありました。\n\n%1\n（%2）\n\n"
                  "読めた値を使います。元のファイルは、次に保存する前に %3 として残します。")
            .arg(Native(problem.path), problem.detail, Native(problem.path + QStringLiteral(".bak")));
    case Kind::Moved:
        return tr("成績のファイルをここに移しました。今後の成績はここに保存します。\n\n%1\n\n"
                  "元のファイルはそのまま残してあります。\n%2")
            .arg(Native(problem.path), Native(problem.other));
    case Kind::KeptUserRecord:
        return tr("成績はここに保存します。\n\n%1\n\n"
                  "プログラムのフォルダーにある成績のファイルは使わず、そのまま残してあります。\n%2")
            .arg(Native(problem.path), Native(problem.other));
    case Kind::NotCarried:
        return tr("成績のファイルを移せませんでした。\n\n%1\n（%2）\n\n"
                  "元のファイルはそのまま残し、今後の成績はここに保存します。\n%3")
            .arg(Native(problem.other), problem.detail, Native(problem.path));
    }
    return {};
}

QString RecordMessages::QuitQuestion(const RecordBook& book)
{
    return tr("保存できていない成績があります。\n\n%1\n（%2）\n\n"
              "終了する前に、もう一度保存してみますか？")
        .arg(Native(book.file().path()), book.file().lastError());
}

void RecordMessages::ShowProblems(RecordBook& book)
{
    for (const RecordProblem& problem : book.TakeProblems())
        presenter_(Text(problem), false);
}

void RecordMessages::OfferSaveBeforeQuit(RecordBook& book)
{
    while (book.unsaved() && presenter_(QuitQuestion(book), true)) {
        if (book.SaveRecords())
            break;
    }
    // Whatever the tries said has been said by the question.
    book.TakeProblems();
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
