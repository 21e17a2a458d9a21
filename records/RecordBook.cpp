// Keeps the statistics and their file in step; problems wait, as data, for the window to word them.
#include "records/RecordBook.h"

#include <algorithm>
#include <utility>

namespace kazura {

RecordBook::RecordBook(const RecordLocation& location, int lockWaitMilliseconds)
    : file_(location.folder, lockWaitMilliseconds)
{
    file_.RemoveLeftovers();
    // A clear of an earlier run can still be taken back.
    keptOnDisk_ = file_.HasKept();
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

bool RecordBook::SaveRecords() { return Save(RecordProblem::Kind::SaveFailed); }

bool RecordBook::Save(RecordProblem::Kind failure)
{
    RecordStatistics written;
    if (!file_.Update([this](RecordStatistics& stats) { ApplyPending(stats); }, written)) {
        Report({failure, file_.path(), file_.lastError(), {}});
        return false;
    }
    stats_ = written;
    pending_.clear();
    resetPending_ = false;
    // A game is in the file on top of the clear: the record before it is gone for good.
    if (recordedSinceClear_ && (kept_ || keptOnDisk_))
        DropKept();
    // A trouble that comes back after a good save is news again.
    told_.clear();
    return true;
}

void RecordBook::UpdateRecords(int players, int place, int points)
{
    pending_.push_back({players, place, points});
    stats_.UpdateRecords(players, place, points);
    recordedSinceClear_ = true;
}

void RecordBook::ResetRecords()
{
    // The record as it is now, with the results still waiting, is what the clear takes away.
    LoadRecords();
    kept_ = Kept{stats_, pending_, resetPending_};
    recordedSinceClear_ = false;
    const bool keptOnDisk = file_.Keep(stats_);
    keptOnDisk_ = keptOnDisk_ || keptOnDisk;
    pending_.clear();
    resetPending_ = true;
    stats_.Clear();
    // Without the kept record beside it, the file is not cleared yet: a program that ends now loses nothing.
    if (!keptOnDisk) {
        Report({RecordProblem::Kind::ResetNotSaved, file_.keptPath(), file_.lastError(), {}});
        return;
    }
    Save(RecordProblem::Kind::ResetNotSaved);
}

bool RecordBook::RestoreRecords()
{
    if (!restorable())
        return false;
    // The clear never reached the file: what waited before it waits again.
    if (kept_ && resetPending_) {
        stats_ = kept_->stats;
        pending_ = kept_->pending;
        resetPending_ = kept_->resetPending;
        DropKept();
        return true;
    }
    RecordStatistics kept;
    if (kept_) {
        kept = kept_->stats;
    } else if (const RecordFile::State state = file_.ReadKept(kept); state != RecordFile::State::Read) {
        Report({RecordProblem::Kind::NotRestored, file_.path(), file_.lastError(), file_.keptPath()});
        return false;
    }
    // Only over the empty record the clear left, or over the kept one itself when that clear was never saved.
    bool recordedSince = false;
    RecordStatistics written;
    const bool saved = file_.Update(
        [&](RecordStatistics& stats) {
            if (stats == RecordStatistics{})
                stats = kept;
            else if (stats != kept)
                recordedSince = true;
        },
        written);
    if (!saved) {
        Report({RecordProblem::Kind::NotRestored, file_.path(), file_.lastError(), file_.keptPath()});
        return false;
    }
    stats_ = written;
    if (recordedSince) {
        Report({RecordProblem::Kind::RecordedSince, file_.path(), {}, file_.keptPath()});
        recordedSinceClear_ = true;
        return false;
    }
    DropKept();
    return true;
}

void RecordBook::DropKept()
{
    file_.DropKept();
    kept_.reset();
    keptOnDisk_ = false;
}

} // namespace kazura
