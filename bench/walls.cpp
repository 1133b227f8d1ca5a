// A run of 50 + 50 crossing walls should be cleaned in under 0.5 s, and a wall of 1,000 pieces rebuilt in under 1 s.
// A grid of 100 x 100 spans with symbols and chains, and then a column at each of its crossings, should take under 2 s.
#include "ModuleBench.h"
#include "resources/column/resource.h"
#include "resources/grid/resource.h"

namespace {

using namespace support;

constexpr const char* kLayer = "壁";
constexpr double kSpacing = 1000;

struct Session : ModuleBench {
    Session() { addLayer(kLayer); }

    void setUpForGrids()
    {
        setUpDrawing();
        addLayer("通り芯");
    }
};

// The argument is the angle of the plan. Turned, every wall's extents overlap many others.
void crossingWalls(benchmark::State& state)
{
    constexpr int kEachWay = 50;
    constexpr std::size_t kLinesOfAWall = 2 * (kEachWay + 1) + 2;
    const Frame frame{kSkewFrame.origin, static_cast<double>(state.range())};
    std::vector<Point> ends;
    for (int i = 0; i < kEachWay; ++i)
        ends.insert(ends.end(), {frame(-kSpacing, i * kSpacing), frame(kEachWay * kSpacing, i * kSpacing)});
    for (int i = 0; i < kEachWay; ++i)
        ends.insert(ends.end(), {frame(i * kSpacing, -kSpacing), frame(i * kSpacing, kEachWay * kSpacing)});

    inFreshSessions<Session>(state, [&](Session& session) {
        session.time(state, {"VORNADDWALL", ok, ends, enter}, std::size_t{2} * kEachWay * kLinesOfAWall);
    });
}

// The argument says whether the wall is curved.
void wallOfManyPieces(benchmark::State& state)
{
    constexpr int kPiecesOfASide = 500;
    inFreshSessions<Session>(state, [&](Session& session) {
        for (int i = 0; i < kPiecesOfASide; ++i) {
            for (const double side : {9000, 9150}) {
                if (state.range())
                    add(kSkewFrame(Arc{{0, 0}, side, i * 0.5, i * 0.5 + 0.4}), kLayer);
                else
                    add(kSkewFrame(Line{{i * 100.0, side}, {i * 100.0 + 80, side}}), kLayer);
            }
        }
        session.time(state, {"VORNRESTOREWALL", "ALL", enter, enter}, 4);
    });
}

// The grid is drawn at the origin with its symbols and chains on two sides, and then a column stands at each crossing.
void gridWithColumns(benchmark::State& state)
{
    constexpr std::size_t kSpans = 100;
    constexpr std::size_t kLines = 2 * (kSpans + 1);
    constexpr std::size_t kGrid = kLines + 2 * kSpans + 2 * kLines; // lines, dimensions, circles and labels
    constexpr std::size_t kColumnLines = 4 * (kSpans + 1) * (kSpans + 1);
    const std::string spans = "1000*" + std::to_string(kSpans);
    const Steps grid{"VORNADDTORI",
                     set(IDC_GRID_SPAN_X, spans),
                     set(IDC_GRID_SPAN_Y, spans),
                     check(IDC_GRID_MARK_TOP),
                     check(IDC_GRID_MARK_LEFT),
                     check(IDC_GRID_DIM_TOP),
                     check(IDC_GRID_DIM_LEFT),
                     check(IDC_GRID_MARK_BOTTOM, false),
                     check(IDC_GRID_MARK_RIGHT, false),
                     check(IDC_GRID_DIM_BOTTOM, false),
                     check(IDC_GRID_DIM_RIGHT, false),
                     select(IDC_GRID_LAYER, "通り芯"),
                     ok,
                     Point{0, 0}};
    const Steps columns{"VORNADDCOLUMN",
                        click(IDC_HASHIRA_AT_CROSSINGS),
                        select(IDC_HASHIRASET_GRID_LAYER, "通り芯"),
                        tab(1),
                        click(IDC_HASHIRASIZE_SQUARE),
                        set(IDC_HASHIRASIZE_X, 500),
                        set(IDC_HASHIRASIZE_Y, 500),
                        ok,
                        Point{-5000, -5000},
                        Point{200000, 200000}};
    inFreshSessions<Session>(state, [&](Session& session) {
        session.setUpForGrids();
        session.time(state, {grid, columns}, kGrid + kColumnLines);
    });
}

} // namespace

BENCHMARK(gridWithColumns)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(crossingWalls)->Arg(0)->Arg(31)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(wallOfManyPieces)->Arg(false)->Arg(true)->Iterations(3)->Unit(benchmark::kMillisecond);
