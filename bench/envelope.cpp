// 400 columns and their 760 walls should be joined by one VORNENVEWC in under 1 s. In a plan of 20,000 lines on one
// layer a small window of VORNERECT should take under 20 ms, and one window that cleans all 2,500 Ts under 2 s.
#include "ModuleBench.h"

#include <cmath>

namespace {

using namespace support;

constexpr const char* kWallLayer = "壁";
constexpr const char* kColumnLayer = "柱";

struct Plan : ModuleBench {
    Plan()
    {
        addLayer(kWallLayer);
        addLayer(kColumnLayer);
        writeSetting("HashiraSet", "CreateLayer", kColumnLayer);
    }

    void time(benchmark::State& state, const Steps& steps, std::size_t expectedLines)
    {
        ModuleBench::time(state, steps, expectedLines, [] { return lines().size(); });
    }
};

// The four lines of a wall along the centre line, on the wall layer.
void addWall(const Frame& frame, Point from, Point to, double thickness)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double lx = -(to.y - from.y) / length * thickness / 2, ly = (to.x - from.x) / length * thickness / 2;
    const Point corners[] = {
        {from.x + lx, from.y + ly}, {to.x + lx, to.y + ly}, {to.x - lx, to.y - ly}, {from.x - lx, from.y - ly}};
    for (int i = 0; i < 4; ++i)
        add(frame(Line{corners[i], corners[(i + 1) % 4]}), kWallLayer);
}

// A 20 x 20 grid of square columns 600 wide, 3000 apart, with a wall between each two neighbours.
void columnsAndWalls(benchmark::State& state)
{
    constexpr int kEachWay = 20;
    constexpr double kSpacing = 3000;
    const Frame frame = kSkewFrame;
    inFreshSessions<Plan>(state, [&](Plan& plan) {
        for (int i = 0; i < kEachWay; ++i) {
            for (int j = 0; j < kEachWay; ++j) {
                const Point centre{i * kSpacing, j * kSpacing};
                add(frame(sidesOf(Box{centre.x - 300, centre.y - 300, centre.x + 300, centre.y + 300}.corners())),
                    kColumnLayer);
                if (i + 1 < kEachWay)
                    addWall(frame, centre, {centre.x + kSpacing, centre.y}, 150);
                if (j + 1 < kEachWay)
                    addWall(frame, centre, {centre.x, centre.y + kSpacing}, 150);
            }
        }
        // Each column keeps its edges, one more for each wall that meets it; each wall keeps its two sides.
        constexpr std::size_t kWalls = std::size_t{2} * kEachWay * (kEachWay - 1);
        plan.time(state, {"VORNENVEWC", "ALL", enter, enter, "ALL", enter, enter},
                  std::size_t{4} * kEachWay * kEachWay + 2 * kWalls + 2 * kWalls);
    });
}

// 2,500 T junctions of eight lines each; the argument says whether the window covers them all or one.
void windowInALargePlan(benchmark::State& state)
{
    constexpr int kEachWay = 50;
    constexpr double kSpacing = 4000;
    inFreshSessions<Plan>(state, [&](Plan& plan) {
        for (int i = 0; i < kEachWay; ++i) {
            for (int j = 0; j < kEachWay; ++j) {
                const Point at{i * kSpacing, j * kSpacing};
                addWall({}, at, {at.x + 3000, at.y}, 100);
                addWall({}, {at.x + 1500, at.y - 1500}, {at.x + 1500, at.y - 50}, 100);
            }
        }
        const Steps window = state.range() ? Steps{Point{-5000, -5000}, Point{kEachWay * kSpacing, kEachWay * kSpacing}}
                                           : Steps{Point{1350, -150}, Point{1650, 150}};
        // Over one T or over all, each near line is opened and the cap of each stem goes.
        plan.time(state, {"VORNERECT", window, enter}, std::size_t{8} * kEachWay * kEachWay);
    });
}

} // namespace

BENCHMARK(columnsAndWalls)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(windowInALargePlan)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
