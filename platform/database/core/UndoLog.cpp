#include "database/UndoLog.h"

namespace host {

void UndoLog::begin()
{
    open_.push_back({reverts_.size(), state_});
    ++stamp_;
}

void UndoLog::end()
{
    if (open_.empty())
        return;
    const Mark mark = open_.back();
    open_.pop_back();
    if (open_.empty() && reverts_.size() > mark.position)
        finished_.push_back(mark);
}

void UndoLog::rollBack()
{
    if (open_.empty())
        return;
    revertTo(open_.back());
    open_.pop_back();
}

bool UndoLog::undo()
{
    // What a running step has changed lies on top of the finished steps, so it has to go first.
    const bool isRunning = !open_.empty() && reverts_.size() > open_.front().position;
    if (!isRunning && finished_.empty())
        return false;
    const Mark mark = isRunning ? open_.front() : finished_.back();
    if (!isRunning)
        finished_.pop_back();
    revertTo(mark);
    open_.assign(open_.size(), mark);
    return true;
}

void UndoLog::mergeStepsAfter(std::size_t count)
{
    if (finished_.size() > count + 1)
        finished_.resize(count + 1);
}

std::vector<AcDbObjectId> UndoLog::objectsChangedInStep() const
{
    std::vector<AcDbObjectId> objects;
    for (std::size_t position = open_.empty() ? reverts_.size() : open_.front().position; position < reverts_.size();
         ++position) {
        if (!reverts_[position].object.isNull())
            objects.push_back(reverts_[position].object);
    }
    return objects;
}

void UndoLog::revertTo(Mark mark)
{
    isReverting_ = true;
    for (; reverts_.size() > mark.position; reverts_.pop_back())
        reverts_.back().action();
    isReverting_ = false;
    state_ = mark.state;
    ++stamp_;
}

} // namespace host
