// Filling a table of 1,000 rows and 8 columns as the area commands do, row by row, and drawing its block.
#include "database/Access.h"
#include "database/DatabaseParts.h"

#include <host/Table.h>

#include <benchmark/benchmark.h>

namespace {

// Each round makes a new drawing, builds the table in its model space inside one undo group and,
// if asked, draws the table's block before the group ends. The steps pass the table on by its id
// and open it afresh for each write. Making and destroying the drawing is timed too.
constexpr int kRows = 1000;
constexpr int kColumns = 8;
constexpr double kTextHeight = 300;

AcDbObjectId addFilledTable(AcDbDatabase& drawing)
{
    auto fresh = std::make_unique<AcDbTable>();
    fresh->insertColumns(1, 1, kColumns - 1);
    fresh->setWidth(kColumns * 10 * kTextHeight);
    const AcDbObjectId id = host::appendEntity(drawing.modelSpaceId(), std::move(fresh));
    // Row 0 is there from the start, so 999 rows are inserted and 999 x 8 = 7,992 cells written.
    for (int row = 1; row < kRows; ++row) {
        // The temporary ends with this statement, so the table is no longer held here when the
        // cells open it again.
        host::Opened<AcDbTable>(id, AcDb::kForWrite)->insertRows(row, 1.5 * kTextHeight);
        for (int column = 0; column < kColumns; ++column) {
            const host::Opened<AcDbTable> table(id, AcDb::kForWrite);
            table->setTextHeight(row, column, kTextHeight);
            table->setTextString(row, column, L"123.45\\A1;m{\\H0.7x;\\S2^;}");
            benchmark::DoNotOptimize(table->height());
        }
    }
    return id;
}

void fillTable(benchmark::State& state, bool withBlock)
{
    for ([[maybe_unused]] const auto round : state) {
        AcDbDatabase drawing;
        drawing.parts().undo.begin();
        const AcDbObjectId id = addFilledTable(drawing);
        if (withBlock)
            host::Opened<AcDbTable>(id, AcDb::kForWrite)->recomputeTableBlock();
        drawing.parts().undo.end();
    }
}

} // namespace

BENCHMARK_CAPTURE(fillTable, cells, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fillTable, cellsAndBlock, true)->Unit(benchmark::kMillisecond);
