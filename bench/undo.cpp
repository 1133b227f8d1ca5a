// Taking back a command that moved 100,000 lines, and doing it again, cost about what the move did: undo keeps what
// redo needs as it goes, one record for each object, and redo keeps what undo needs.
#include "database/Access.h"
#include "database/DatabaseParts.h"

#include <host/Curves.h>
#include <host/Database.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times a move of all the lines, its undo and its redo as three benchmarks, each on a plan of its
// own. The plan owns the drawing and keeps the ids of its lines, and a move edits them all between
// one begin and end, so that a single undo takes back the lot. What undo and redo need beforehand
// is done with the timer paused.
constexpr int kLines = 100'000;

class Plan {
public:
    Plan()
    {
        acdbHostApplicationServices()->setWorkingDatabase(&drawing_);
        for (int count = 0; count < kLines; ++count) {
            const AcGePoint3d start(count, 0, 0);
            lines_.push_back(host::appendEntity(drawing_.modelSpaceId(),
                                                std::make_unique<AcDbLine>(start, start + AcGeVector3d(1, 1, 0))));
        }
    }
    // Runs before drawing_ is destroyed, so the host never keeps a pointer to a dead database.
    ~Plan() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    void moveAll()
    {
        undo().begin();
        for (const AcDbObjectId line : lines_)
            host::Editing<AcDbEntity>(line)->transformBy(AcGeMatrix3d::translation({0, 10, 0}));
        undo().end();
    }

    host::UndoLog& undo() { return drawing_.parts().undo; }

private:
    AcDbDatabase drawing_;
    std::vector<AcDbObjectId> lines_;
};

void move(benchmark::State& state)
{
    Plan plan;
    for ([[maybe_unused]] const auto round : state)
        plan.moveAll();
}

// Each round ends where it began: the lines go up by 10 and come back.
void undoTheMove(benchmark::State& state)
{
    Plan plan;
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        plan.moveAll();
        state.ResumeTiming();
        if (!plan.undo().undo())
            state.SkipWithError("nothing was undone");
    }
}

void redoTheMove(benchmark::State& state)
{
    Plan plan;
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        plan.moveAll();
        plan.undo().undo();
        state.ResumeTiming();
        // A redo records what a later undo needs, so it runs between begin() and end() as the move
        // does.
        plan.undo().begin();
        if (!plan.undo().redo())
            state.SkipWithError("nothing was redone");
        plan.undo().end();
    }
}

} // namespace

BENCHMARK(move)->Unit(benchmark::kMillisecond);
BENCHMARK(undoTheMove)->Unit(benchmark::kMillisecond);
BENCHMARK(redoTheMove)->Unit(benchmark::kMillisecond);
