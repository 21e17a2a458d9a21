// Keeps the statistics and their file in step; problems go to standard error and to the window.
#include "records/RecordBook.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kazura {

namespace {

// The line on standard error for a problem.
QString Describe(const RecordProblem& problem)
{
    using Kind = RecordProblem::Kind;
    switch (problem.kind) {
    case Kind::SaveFailed:
        return QStringLiteral("cannot save the records to %1: %2; the results are kept and saved with the next save")
            .arg(problem.path, EnglishReason(problem.reason));
    case Kind::Unreadable:
        return QStringLiteral("cannot read %1: %2; the file is left as it is")
            .arg(problem.path, EnglishReason(problem.reason));
    case Kind::Damaged:
        return QStringLiteral("%1: %2; the values that could be read are used, and the file will be kept as %1.bak "
                              "before it is next written")
            .arg(problem.path, EnglishReason(problem.reason));
    case Kind::Moved:
        return QStringLiteral("the records from %1 are now kept in %2").arg(problem.other, problem.path);
    case Kind::KeptUserRecord:
        return QStringLiteral("the records are kept in %1; %2 is left as it is").arg(problem.path, problem.other);
    case Kind::NotCarried:
        return QStringLiteral("cannot carry %1 over to %2: %3; it is left as it is")
            .arg(problem.other, problem.path, EnglishReason(problem.reason));
    }
    return {};
}

} // namespace

RecordBook::RecordBook(const RecordLocation& location) : file_(location.folder)
{
    file_.RemoveLeftovers();
    for (const RecordProblem& notice : location.notices)
        Report(notice);
}

void RecordBook::Report(const RecordProblem& problem)
{
    // The same trouble at every game start is told once.
    if (std::find(told_.begin(), told_.end(), problem) != told_.end())
        return;
    told_.push_back(problem);
    untold_.push_back(problem);
    std::fprintf(stderr, "KAZURA: %s\n", Describe(problem).toLocal8Bit().constData());
}

std::vector<RecordProblem> RecordBook::TakeProblems() { return std::exchange(untold_, {}); }

void RecordBook::ApplyPending(RecordStatistics& stats) const
{
    if (resetPending_)
        stats.Clear();
    for (const PendingResult& result : pending_)
        stats.UpdateRecords(result.players, result.place, result.points);
}

void RecordBook::LoadRecords()
{
    RecordStatistics stats;
    switch (file_.Read(stats)) {
    case RecordFile::State::Unreadable:
        Report({RecordProblem::Kind::Unreadable, file_.path(), file_.lastError(), {}});
        break;
    case RecordFile::State::Damaged:
        Report({RecordProblem::Kind::Damaged, file_.path(), file_.lastError(), {}});
        break;
    case RecordFile::State::Missing:
    case RecordFile::State::Read:
        break;
    }
    ApplyPending(stats);
    stats_ = stats;
}

bool RecordBook::SaveRecords()
{
    RecordStatistics written;
    if (!file_.Update([this](RecordStatistics& stats) { ApplyPending(stats); }, written)) {
        Report({RecordProblem::Kind::SaveFailed, file_.path(), file_.lastError(), {}});
        return false;
    }
    stats_ = written;
    pending_.clear();
    resetPending_ = false;
    // A trouble that comes back after a good save is news again.
    told_.clear();
    return true;
}

void RecordBook::UpdateRecords(int players, int place, int points)
{
    pending_.push_back({players, place, points});
    stats_.UpdateRecords(players, place, points);
}

void RecordBook::ResetRecords()
{
    pending_.clear();
    resetPending_ = true;
    stats_.Clear();
    SaveRecords();
}

} // namespace kazura
