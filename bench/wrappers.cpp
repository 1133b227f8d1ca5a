// The wrapper library on large inputs. Nothing here may grow faster than n log n.
#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykTable.h"
#include "wrap/curves/CVykLine.h"
#include "wrap/curves/CVykPolyline.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/geometry/CVykGeo.h"

#include <host/Database.h>

#include <benchmark/benchmark.h>

namespace {

// Times the wrapper classes on up to 100,000 lines or points and on a table filled row by row. The
// benchmarks that need a database first make a working drawing, and inputs are built before the
// timed loop, so only the wrapper calls and the copies they need are measured. Most of them run at
// two sizes to show growth, while the block and table ones have a fixed size and a target time.
constexpr int kMany = 100'000;

/// An empty working drawing, for as long as it lives.
struct Drawing {
    Drawing() { acdbHostApplicationServices()->setWorkingDatabase(&db); }

    AcDbDatabase db;
};

// Marks the benchmark as failed but returns as usual, so the rest of the caller's round still
// runs.
void require(benchmark::State& state, VykResultCode result)
{
    if (failed(result))
        state.SkipWithError("an operation failed");
}

AcDbObjectIdArray drawLines(int count)
{
    AcDbObjectIdArray ids;
    // One wrapper draws all the lines: each create() adds a new one, and its id must be taken
    // before the next pass.
    CVykLine line;
    for (int i = 0; i < count; ++i) {
        line.setStartPoint({10.0 * i, 0, 0});
        line.setEndPoint({10.0 * i, 100, 0});
        line.create();
        ids.append(line.id());
    }
    return ids;
}

/// Points on the Y axis in a scrambled order, each of them twice.
AcGePoint3dArray scrambledPoints(int count)
{
    // The stride shares no factor with count / 2 at the sizes used, so each half of the loop meets
    // every value once. With a count of 10 the values run 0, 4, 3, 2, 1 and then the same again.
    // The count must be at least 2, or the remainder would divide by zero.
    constexpr long kStride = 7919;
    AcGePoint3dArray points;
    for (int i = 0; i < count; ++i)
        points.append({0, static_cast<double>(i * kStride % (count / 2)), 0});
    return points;
}

/// Target: under 2 s.
void blockCreateInsertExplode(benchmark::State& state)
{
    const Drawing drawing;
    const AcDbObjectIdArray ids = drawLines(kMany);
    for ([[maybe_unused]] const auto round : state) {
        CVykBlockDef definition;
        require(state, definition.create(L"MANY", AcGePoint3d::kOrigin, ids));
        CVykBlock block;
        block.setBlockDef(definition);
        block.setScaleFactors({2, 2, 2});
        require(state, block.insert());
        AcDbObjectIdArray pieces;
        require(state, block.explode(pieces));
        // Every round uses the same block name, so the definition goes before the next one is
        // made.
        definition.erase();
    }
}

/// Row by row, as the area tables are filled. Target: under 0.5 s.
void tableFill(benchmark::State& state)
{
    constexpr int kRows = 1000;
    constexpr int kColumns = 8;
    const Drawing drawing;
    // One record for each column, used again for every row: only the row and column numbers
    // change.
    std::vector<TableCellRecord> cells(kColumns, {.text = L"1234.56",
                                                  .textHeight = 250,
                                                  .hasTextHeight = true,
                                                  .hasAlignment = true,
                                                  .hasTextStyle = true,
                                                  .textStyleName = L"Standard"});
    for ([[maybe_unused]] const auto round : state) {
        CVykTable table;
        table.setNumColumns(kColumns);
        require(state, table.create());
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                cells[column].setRow(row);
                cells[column].setColumn(column);
            }
            // The row is added first, because the cells set next name it by its number.
            require(state, table.appendRows(500, 1));
            require(state, table.setCells(cells));
        }
    }
}

void idArithmetic(benchmark::State& state)
{
    const Drawing drawing;
    const AcDbObjectIdArray ids = drawLines(state.range());
    // Reverses a copy, so ids keeps its own order.
    const AcDbObjectIdArray backwards = AcDbObjectIdArray(ids).reverse();
    // Both lists hold the same ids, so the union meets nothing but duplicates and the removal then
    // takes out everything.
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(CVykUtil::removeIds(CVykUtil::addUniqueIds(ids, backwards), backwards));
}

void selectionFilter(benchmark::State& state)
{
    const Drawing drawing;
    const AcDbObjectIdArray ids = drawLines(state.range());
    for ([[maybe_unused]] const auto round : state) {
        // Made and filled anew in each round, because the filter changes the selection.
        CVykSS selection;
        selection.setIds(ids);
        selection.filter([](AcDbObjectId id, void*) { return id.handle().value() % 2 == 0; }, nullptr);
    }
}

void duplicateRemoval(benchmark::State& state)
{
    // Half the points are repeats: 100,000 of them hold 50,000 different ones.
    const AcGePoint3dArray points = scrambledPoints(state.range());
    for ([[maybe_unused]] const auto round : state)
        benchmark::DoNotOptimize(CVykGeo::uniquePoints(points));
}

void pointSorts(benchmark::State& state)
{
    const AcGePoint3dArray points = scrambledPoints(state.range());
    // Long enough for every point to lie on it: the largest Y is 49,999, and the line ends at
    // 100,000.
    const AcDbLine axis(AcGePoint3d::kOrigin, {0, kMany, 0});
    for ([[maybe_unused]] const auto round : state) {
        // The first two sorts work in place, so each gets its own scrambled copy. The third leaves
        // its input alone and returns the result.
        AcGePoint3dArray byExtent = points;
        CVykGeo::sortPointsByExtent(byExtent);
        AcGePoint3dArray alongCurve = points;
        CVykGeo::sortPointsAlongCurve(alongCurve, axis, true);
        benchmark::DoNotOptimize(CVykGeo::sortPointsAlongDirection(points, {}, AcGeVector3d::kYAxis));
    }
}

void vertexReplacement(benchmark::State& state)
{
    const Drawing drawing;
    const AcGePoint3dArray points = scrambledPoints(state.range());
    const AcGeDoubleArray bulges = AcGeDoubleArray().setLogicalLength(points.length());
    CVykPolyline polyline;
    polyline.setVertices({{0, 0, 0}, {1, 0, 0}});
    for ([[maybe_unused]] const auto round : state) {
        require(state, polyline.createPolyline(true));
        require(state, polyline.setVerticesAndBulges(points, bulges));
        // Back to two vertices, so that the next round also starts by creating a short polyline.
        require(state, polyline.setVerticesAndBulges({{0, 0, 0}, {1, 0, 0}}, bulges));
    }
}

/// Two sizes a factor of ten apart show how the time grows.
void atTwoSizes(benchmark::internal::Benchmark* pBenchmark)
{
    // From 10,000 to 100,000, time that follows n log n grows about 12.5 times, and quadratic time
    // 100 times.
    pBenchmark->Arg(kMany / 10)->Arg(kMany)->Unit(benchmark::kMillisecond);
}

} // namespace

// A single round, as the drawing is not built afresh between rounds.
BENCHMARK(blockCreateInsertExplode)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(tableFill)->Unit(benchmark::kMillisecond);
BENCHMARK(idArithmetic)->Apply(atTwoSizes);
BENCHMARK(selectionFilter)->Apply(atTwoSizes);
BENCHMARK(duplicateRemoval)->Apply(atTwoSizes);
BENCHMARK(pointSorts)->Apply(atTwoSizes);
BENCHMARK(vertexReplacement)->Apply(atTwoSizes);
