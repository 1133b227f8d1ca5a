// 2,000 room symbols placed in one run, and an attribute edit of 2,000 framed texts, should each take under 2 s.
#include "ModuleBench.h"

namespace {

using namespace support;

constexpr int kCount = 2000;

struct Session : ModuleBench {
    Session()
    {
        setUpDrawing(100);
        addLayer("室名");
        addLayer("文字");
    }
};

std::vector<Point> grid()
{
    std::vector<Point> points;
    points.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        const int column = i % 50, row = i / 50;
        points.push_back({column * 5000.0, row * 2000.0});
    }
    return points;
}

// Each symbol: a name, two heights, a frame and two separator lines.
void roomSymbols(benchmark::State& state)
{
    inFreshSessions<Session>(state, [&](Session& session) {
        session.writeSetting("RoomKigouSet", "FloorHeight", "500");
        session.writeSetting("RoomKigouSet", "CeilingHeight", "2400");
        session.writeSetting("RoomKigouSet", "FrameFlag", "1");
        session.time(state, {"VORNADDHEYAKIGO", ok, grid(), enter}, std::size_t{6} * kCount);
    });
}

// The texts have frames; the edit replaces each frame by a new one.
void attributeEdit(benchmark::State& state)
{
    inFreshSessions<Session>(state, [&](Session& session) {
        for (const char* key : {"FrameFlag", "TxtOnWaku"}) {
            session.writeSetting("SetTxt", key, "1");
            session.writeSetting("EditAttText", key, "1");
        }
        session.play("VORNSETSTAMP", ok, grid(), enter);
        session.time(state, {"VORNEDITATTTEXT", "ALL", enter, ok}, std::size_t{2} * kCount);
    });
}

} // namespace

BENCHMARK(roomSymbols)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(attributeEdit)->Iterations(3)->Unit(benchmark::kMillisecond);
