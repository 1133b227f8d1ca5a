/*
 * Keeps the actions that revert changes in a single list, with marks for where steps start. Steps
 * may nest, and only the end of the outermost one makes a finished step. Undoing runs the actions
 * from the end of the list back to a mark and captures their opposites for redo. Marks also carry
 * state_, so that reverting restores it.
 */
#include "database/UndoLog.h"

namespace host {

void UndoLog::begin(std::wstring name)
{
    open_.push_back({reverts_.size(), state_, std::move(name)});
    // A new stamp makes the store take fresh snapshots for this step.
    ++stamp_;
}

void UndoLog::end()
{
    if (open_.empty())
        return;
    Mark mark = std::move(open_.back());
    open_.pop_back();
    // A nested step leaves its actions to the outer one, and a step that recorded nothing is not
    // kept.
    if (!open_.empty() || reverts_.size() <= mark.position)
        return;
    if (!mark.isRedo)
        undone_.clear();
    finished_.push_back(std::move(mark));
}

// Ends the outermost step without a mark of its own. Its actions then fall to the last finished
// step and are undone with it, or are dropped if there is none.
void UndoLog::endUnchanged()
{
    if (open_.size() != 1)
        return end();
    const Mark mark = std::move(open_.back());
    open_.pop_back();
    if (finished_.empty())
        reverts_.erase(reverts_.begin() + static_cast<std::ptrdiff_t>(mark.position), reverts_.end());
    state_ = mark.state;
}

void UndoLog::rollBack()
{
    if (open_.empty())
        return;
    revertTo(open_.back(), nullptr);
    open_.pop_back();
}

std::optional<std::wstring> UndoLog::undo()
{
    // What a running step has changed lies on top of the finished steps, so it has to go first.
    const bool isRunning = !open_.empty() && reverts_.size() > open_.front().position;
    if (!isRunning && finished_.empty())
        return std::nullopt;
    const Mark mark = isRunning ? open_.front() : finished_.back();
    if (isRunning) {
        revertTo(mark, nullptr);
    } else {
        finished_.pop_back();
        Undone undone{{}, state_, mark.name};
        revertTo(mark, &undone.redo);
        undone_.push_back(std::move(undone));
    }
    // Steps still open start anew from here; otherwise their marks would lie beyond the end of the
    // shortened list.
    for (Mark& running : open_) {
        running.position = mark.position;
        running.state = mark.state;
    }
    return mark.name;
}

// Needs an open step, in which the changes made are recorded so that they can be undone again.
// isRedo keeps end from clearing the steps still to be redone.
std::optional<std::wstring> UndoLog::redo()
{
    if (undone_.empty() || open_.empty())
        return std::nullopt;
    const Undone last = std::move(undone_.back());
    undone_.pop_back();
    ++stamp_;
    // Captured while undoing from last to first, so going backwards gives the original order.
    for (auto revert = last.redo.rbegin(); revert != last.redo.rend(); ++revert)
        revert->action();
    state_ = last.state;
    open_.front().name = last.name;
    open_.front().isRedo = true;
    return last.name;
}

// With count 2 and five finished steps, the marks of the fourth and fifth go. Their actions stay,
// so undoing the third reverts all three.
void UndoLog::mergeStepsAfter(std::size_t count)
{
    if (finished_.size() > count + 1)
        finished_.resize(count + 1);
}

void UndoLog::handOverSince(std::size_t position)
{
    if (open_.empty() || open_.front().position != position)
        return;
    if (finished_.empty())
        reverts_.erase(reverts_.begin() + static_cast<std::ptrdiff_t>(position), reverts_.end());
    for (Mark& running : open_) {
        running.position = reverts_.size();
        running.state = state_;
    }
}

// An object may appear more than once, as each recorded action counts.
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

void UndoLog::revertTo(const Mark& mark, std::vector<Revert>* capture)
{
    const Mark target = mark;
    isReverting_ = true;
    capture_ = capture;
    // Raised before, so that objects kept during the step are snapshotted again for redo, and
    // raised after, so that later changes do not count as already kept.
    ++stamp_;
    for (; reverts_.size() > target.position; reverts_.pop_back())
        reverts_.back().action();
    capture_ = nullptr;
    isReverting_ = false;
    state_ = target.state;
    ++stamp_;
}

} // namespace host
