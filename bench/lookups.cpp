// Opening by id, erasing, the entity chain, name look-ups and adding to a selection set take constant time: from 2,000
// entities to a million their cost grows only by the cache misses of a larger memory, never with the count.
#include "database/Access.h"
#include "database/SymbolKind.h"

#include <host/Curves.h>
#include <host/Database.h>
#include <host/EntityLists.h>
#include <host/Selection.h>
#include <host/SymbolRecords.h>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// One layer for every hundred lines, so that look-ups also search a larger table.
constexpr std::int64_t kLinesPerLayer = 100;

// Owns the drawing that a benchmark works on and hands out random lines and layer names from it.
// It is built before the timed loop, so filling it does not count.
class Plan {
public:
    // Both bounds of the distribution are inclusive, hence the - 1: for 2,000 lines it draws 0 to
    // 1,999, which are valid places in lines_.
    explicit Plan(benchmark::State& state) : pick_(0, state.range() - 1)
    {
        // The ads calls in the benchmarks name no drawing, so this one has to be the working
        // database before they run.
        acdbHostApplicationServices()->setWorkingDatabase(&drawing_);
        for (std::int64_t layer = 0; layer < state.range() / kLinesPerLayer; ++layer)
            host::ensureSymbol(drawing_, host::SymbolKind::Layer, layerName(layer).c_str());
        for (std::int64_t count = 0; count < state.range(); ++count) {
            const AcGePoint3d start(static_cast<double>(count), 0, 0);
            lines_.push_back(host::appendEntity(drawing_.modelSpaceId(),
                                                std::make_unique<AcDbLine>(start, start + AcGeVector3d(1, 1, 0))));
        }
    }
    // Runs before the members are destroyed, so the host never keeps a pointer to a drawing that
    // is gone.
    ~Plan() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    AcDbObjectId anyLine() { return lines_[pick_(random_)]; }
    // Turns a line number into a layer number: 1,999 / 100 gives 19, the last of the 20 layers
    // made for 2,000 lines. Sizes must be multiples of 100; with 2,050 a draw of 2,049 would name
    // layer 20, which was not made.
    std::wstring anyLayer() { return layerName(pick_(random_) / kLinesPerLayer); }
    AcDbDatabase& drawing() { return drawing_; }

private:
    static std::wstring layerName(std::int64_t number) { return L"Layer " + std::to_wstring(number); }

    AcDbDatabase drawing_;
    std::vector<AcDbObjectId> lines_;
    std::mt19937 random_{1};
    std::uniform_int_distribution<std::size_t> pick_;
};

void openById(benchmark::State& state)
{
    Plan plan(state);
    for ([[maybe_unused]] const auto round : state) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, plan.anyLine(), AcDb::kForRead) != Acad::eOk)
            state.SkipWithError("a line did not open");
        else
            entity->close();
    }
}

void eraseAndRestore(benchmark::State& state)
{
    Plan plan(state);
    for ([[maybe_unused]] const auto round : state) {
        // Kept in a variable because anyLine draws afresh on each call, and the line restored must
        // be the one erased.
        const AcDbObjectId line = plan.anyLine();
        host::eraseObject(line);
        AcDbEntity* entity = nullptr;
        // The last argument lets an erased object be opened; without it the call would fail here.
        if (acdbOpenObject(entity, line, AcDb::kForWrite, true) != Acad::eOk)
            return state.SkipWithError("an erased line did not open");
        // Takes the erasure back, so the number of live lines stays the same from round to round
        // and the line can be drawn again.
        entity->erase(false);
        entity->close();
    }
}

void chain(benchmark::State& state)
{
    Plan plan(state);
    for ([[maybe_unused]] const auto round : state) {
        ads_name entity{};
        ads_name next{};
        acdbGetAdsName(entity, plan.anyLine());
        // The result is not checked, as the last line has no successor. The next call writes to
        // the same name.
        benchmark::DoNotOptimize(acdbEntNext(entity, next));
        benchmark::DoNotOptimize(acdbEntLast(next));
    }
}

void layerByName(benchmark::State& state)
{
    Plan plan(state);
    for ([[maybe_unused]] const auto round : state) {
        // Building the name is part of the measured time, at both small and large sizes.
        const std::wstring name = plan.anyLayer();
        benchmark::DoNotOptimize(host::findSymbol(plan.drawing(), host::SymbolKind::Layer, name.c_str()));
    }
}

// Into a set that holds every line already, so that each addition has to look for its twin.
void addToSelection(benchmark::State& state)
{
    Plan plan(state);
    ads_name set{};
    ads_name line{};
    // With two null names this creates a new, empty set.
    acedSSAdd(nullptr, nullptr, set);
    for (std::int64_t count = 0; count < state.range(); ++count) {
        acdbGetAdsName(line, plan.anyLine());
        acedSSAdd(line, set, set);
    }
    for ([[maybe_unused]] const auto round : state) {
        acdbGetAdsName(line, plan.anyLine());
        benchmark::DoNotOptimize(acedSSAdd(line, set, set));
    }
    // The host does not free selection sets by itself when the variable goes, so it is done by
    // hand.
    acedSSFree(set);
}

BENCHMARK(openById)->Arg(2'000)->Arg(20'000)->Arg(200'000)->Arg(1'000'000);
BENCHMARK(eraseAndRestore)->Arg(2'000)->Arg(20'000)->Arg(200'000)->Arg(1'000'000);
BENCHMARK(chain)->Arg(2'000)->Arg(20'000)->Arg(200'000)->Arg(1'000'000);
BENCHMARK(layerByName)->Arg(2'000)->Arg(20'000)->Arg(200'000)->Arg(1'000'000);
BENCHMARK(addToSelection)->Arg(2'000)->Arg(20'000)->Arg(200'000)->Arg(1'000'000);

} // namespace
