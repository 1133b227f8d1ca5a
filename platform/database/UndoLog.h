// Undo: the state of everything as it was before its first change in each step.
#pragma once

#include <host/ObjectId.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace host {

// Steps nest, and the outermost is what undo() takes back. A change outside any step is not recorded, so that loading
// and side drawings cost nothing. A step that changed nothing is dropped.
class UndoLog {
public:
    void begin();
    void end();
    // Takes back all since the innermost begin(), and ends that step.
    void rollBack();
    int depth() const { return static_cast<int>(open_.size()); }

    // Takes back the last finished step, also from within a new step that has changed nothing yet. False when there is
    // none. Objects that it added become erased for good.
    bool undo();
    std::size_t stepCount() const { return finished_.size(); }
    // Makes one step of all finished steps after the first `count`, for a group of commands.
    void mergeStepsAfter(std::size_t count);

    // Rises with every change to the drawing, an undone one included.
    std::uint64_t changeCount() const { return changeCount_; }
    // Equal values mean equal contents: it is remembered at saving, and undo brings it back.
    std::uint64_t state() const { return state_; }

    // For the database. A change is noted, and if it is being recorded comes with the action that reverts it.
    void noteChange() { state_ = ++changeCount_; }
    bool isRecording() const { return !open_.empty() && !isReverting_; }
    // `object` is the one that the change added, changed or erased; null for the header.
    void record(std::function<void()> revert, AcDbObjectId object = {})
    {
        reverts_.push_back({object, std::move(revert)});
    }
    // The objects that the outermost running step has added, changed or erased so far, some more than once.
    std::vector<AcDbObjectId> objectsChangedInStep() const;
    // An object that has been saved under the current stamp need not be saved again.
    std::uint32_t stamp() const { return stamp_; }

private:
    struct Mark {
        std::size_t position;
        std::uint64_t state;
    };

    void revertTo(Mark mark);

    struct Revert {
        AcDbObjectId object;
        std::function<void()> action;
    };

    std::vector<Revert> reverts_;
    std::vector<Mark> open_;
    std::vector<Mark> finished_;
    std::uint64_t changeCount_ = 0;
    std::uint64_t state_ = 0;
    std::uint32_t stamp_ = 0;
    bool isReverting_ = false;
};

} // namespace host
