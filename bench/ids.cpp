// The operations on id arrays must not be quadratic: the report gives their measured complexity.
#include "wrap/CVykUtil.h"
#include "wrap/editor/CVykSS.h"

#include <benchmark/benchmark.h>

namespace {

// Every id stands twice.
AcDbObjectIdArray someIds(std::int64_t count)
{
    // The ids run from 1 to count / 2 and then start again: for 1,000, places 0 and 500 both hold
    // id 1. The count must be at least 2, or the remainder divides by zero.
    AcDbObjectIdArray ids;
    for (std::int64_t i = 0; i < count; ++i)
        ids.append(AcDbObjectId::fromBits(1 + i % (count / 2)));
    return ids;
}

template <class Operation>
void onIds(benchmark::State& state, Operation operation)
{
    // Built once, outside the timed loop, and passed on as const, so each round works on the same
    // input.
    const AcDbObjectIdArray ids = someIds(state.range(0));
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(operation(ids));
    state.SetComplexityN(state.range(0));
}

int addUnique(const AcDbObjectIdArray& ids)
{
    return CVykUtil::addUniqueIds({}, ids).length();
}

int removeAll(const AcDbObjectIdArray& ids)
{
    // The array is taken from itself, so there is no id that the search could miss.
    return CVykUtil::removeIds(ids, ids).length();
}

int keepEveryOther(const AcDbObjectIdArray& ids)
{
    return CVykSS(ids).filter([](AcDbObjectId id, void*) { return id.bits() % 2 == 0; }, nullptr);
}

int removeDuplicates(const AcDbObjectIdArray& ids)
{
    return CVykSS(ids).removeDuplicates().length();
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    // Gives 1,000, 10,000 and 100,000 ids. Complexity without an argument fits the best matching
    // curve to the times, using the N that onIds sets.
    benchmark->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_CAPTURE(onIds, addUniqueIds, addUnique)->Apply(sizes);
BENCHMARK_CAPTURE(onIds, removeIds, removeAll)->Apply(sizes);
BENCHMARK_CAPTURE(onIds, filter, keepEveryOther)->Apply(sizes);
BENCHMARK_CAPTURE(onIds, removeDuplicates, removeDuplicates)->Apply(sizes);

} // namespace
