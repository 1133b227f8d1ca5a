// A run of 50 + 50 crossing walls should be cleaned in under 0.5 s, and a wall of 1,000 pieces rebuilt in under 1 s.
#include "BenchFixture.h"

namespace {

using namespace support;

constexpr const char* kLayer = "壁";
constexpr double kSpacing = 1000;

struct Session : BenchFixture {
    Session() { addLayer(kLayer); }

    void time(benchmark::State& state, const Steps& steps, std::size_t expectedEntities)
    {
        BenchFixture::time(state, steps, expectedEntities, [] { return entities().size(); });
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

    eachRoundAfresh<Session>(state, [&](Session& session) {
        session.time(state, {"VORNADDWALL", ok, ends, enter}, 2 * kEachWay * kLinesOfAWall);
    });
}

// The argument says whether the wall is curved.
void wallOfManyPieces(benchmark::State& state)
{
    constexpr int kPiecesOfASide = 500;
    eachRoundAfresh<Session>(state, [&](Session& session) {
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

} // namespace

BENCHMARK(crossingWalls)->Arg(0)->Arg(31)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(wallOfManyPieces)->Arg(false)->Arg(true)->Iterations(3)->Unit(benchmark::kMillisecond);
