// Undo: the state of everything as it was before its first change in each step, and redo of what undo took back.
#pragma once

#include <host/ObjectId.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Steps nest, and the outermost is what undo() takes back. A change outside any step is not recorded, so that loading
// and side drawings cost nothing. A step that changed nothing is dropped.
//
// Each revert records, in its turn, the change that reverts it. So undo() keeps what would redo the step, and redo()
// makes the running step one that undo() can take back again.
class UndoLog {
public:
    // `name` names the step when it is the outermost: what undo() and redo() report.
    void begin(std::wstring name = {});
    void end();
    // Ends the outermost step as one that left the drawing as it was: it is no step of its own, and the state is what
    // it was before. What it recorded completes the last finished step, or is forgotten when there is none.
    void endUnchanged();
    // Takes back all since the innermost begin(), and ends that step.
    void rollBack();
    int depth() const { return static_cast<int>(open_.size()); }

    // Takes back the last finished step, also from within a new step that has changed nothing yet, and returns its
    // name. Nothing when there is none. Objects that it added become erased until it is redone.
    std::optional<std::wstring> undo();
    // Does again what the last undo() took back, as part of the running step, which takes its name. Nothing when no
    // undo() has come since the last step that changed something.
    std::optional<std::wstring> redo();
    std::size_t stepCount() const { return finished_.size(); }
    // Makes one step of all finished steps after the first `count`, for a group of commands.
    void mergeStepsAfter(std::size_t count);

    // Where the record stands, for handOverSince().
    std::size_t position() const { return reverts_.size(); }
    // What was recorded since `position` is no step of its own but completes the last finished one: what saving a
    // drawing lays out. Only when the running step has changed nothing else; with no step before, it is forgotten.
    void handOverSince(std::size_t position);

    // Rises with every change to the drawing, an undone one included.
    std::uint64_t changeCount() const { return changeCount_; }
    // Equal values mean equal contents: it is remembered at saving, and undo brings it back.
    std::uint64_t state() const { return state_; }

    // For the database. A change is noted, and if it is being recorded comes with the action that reverts it.
    void noteChange() { state_ = ++changeCount_; }
    bool isRecording() const { return capture_ != nullptr || (!open_.empty() && !isReverting_); }
    // `object` is the one that the change added, changed or erased; null for the header.
    void record(std::function<void()> revert, AcDbObjectId object = {})
    {
        (capture_ ? *capture_ : reverts_).push_back({object, std::move(revert)});
    }
    // The objects that the outermost running step has added, changed or erased so far, some more than once.
    std::vector<AcDbObjectId> objectsChangedInStep() const;
    // An object that has been saved under the current stamp need not be saved again.
    std::uint32_t stamp() const { return stamp_; }

private:
    struct Mark {
        std::size_t position;
        std::uint64_t state;
        std::wstring name;
        bool isRedo = false;
    };
    struct Revert {
        AcDbObjectId object;
        std::function<void()> action;
    };
    struct Undone {
        std::vector<Revert> redo; // in the order in which undo() recorded them
        std::uint64_t state;      // after the step
        std::wstring name;
    };

    void revertTo(const Mark& mark, std::vector<Revert>* capture);

    std::vector<Revert> reverts_;
    std::vector<Mark> open_;
    std::vector<Mark> finished_;
    std::vector<Undone> undone_;
    std::vector<Revert>* capture_ = nullptr;
    std::uint64_t changeCount_ = 0;
    std::uint64_t state_ = 0;
    std::uint32_t stamp_ = 0;
    bool isReverting_ = false;
};

} // namespace host
