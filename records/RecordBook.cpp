// Keeps the statistics and their file in step; problems are reported in one line on standard error.
#include "records/RecordBook.h"

#include <cstdio>
#include <utility>

namespace kazura {

RecordBook::RecordBook(QString folder) : file_(std::move(folder)) {}

void RecordBook::Report(const QString& what)
{
    // The same trouble at every game start is told once.
    if (what == lastReport_)
        return;
    lastReport_ = what;
    std::fprintf(stderr, "KAZURA: %s\n", what.toLocal8Bit().constData());
}

void RecordBook::LoadRecords()
{
    if (unsaved_)
        return;
    if (!file_.Load(stats_))
        Report(QStringLiteral("%1: %2; the values that could be read are used, and the file will be kept as %3 "
                              "before it is next written")
                   .arg(file_.path(), file_.lastError(), file_.backupPath()));
}

void RecordBook::SaveRecords()
{
    if (file_.Save(stats_)) {
        unsaved_ = false;
        lastReport_.clear();
        return;
    }
    unsaved_ = true;
    Report(QStringLiteral("cannot save the records to %1: %2").arg(file_.path(), file_.lastError()));
}

void RecordBook::UpdateRecords(int players, int place, int points)
{
    stats_.UpdateRecords(players, place, points);
    unsaved_ = true;
}

void RecordBook::ResetRecords()
{
    stats_.Clear();
    SaveRecords();
}

} // namespace kazura
