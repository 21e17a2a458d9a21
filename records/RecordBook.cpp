// Keeps the statistics and their file in step; problems wait, as data, for the window to word them.
#include "records/RecordBook.h"

#include <algorithm>
#include <utility>

namespace kazura {

RecordBook::RecordBook(const RecordLocation& location, int lockWaitMilliseconds)
    : file_(location.folder, lockWaitMilliseconds)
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
