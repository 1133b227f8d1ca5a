// A polyline area table of 2,000 areas in 50 categories, among 50,000 other entities, should be made in under 2 s.
#include "areas/poly/PolyAreaTag.h"
#include "support/ModuleTest.h"

#include <host/Table.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace support;

constexpr const char* kLayer = "面積";
constexpr int kAreas = 2000;
constexpr int kCategories = 50;
constexpr int kOthers = 50000;

struct Session : ModuleTest {
    Session()
    {
        addLayer(kLayer);
        writeSetting("PolyAreaListSet", "Layer", kLayer);
        writeSetting("PolyAreaListSet", "TextStyle", "Standard");
        writeSetting("PolyAreaListSet", "PolyListType", 2);
        // Comes after the layer and the settings, so that the reloaded module finds them in place.
        reloadModule();
    }
    void TestBody() override {}

    void listAll() { play("VORNPOLYLIST", enter, enter, Point{-50000, 0}); }

    // Call this once, before listAll(): the outlines are drawn first, then tagged through ids,
    // where ids[i] is the outline of area i.
    void addAreas()
    {
        // These lie below y = 0, where the outlines begin, and are not put on kLayer.
        for (int i = 0; i < kOthers; ++i)
            add(Line{{i * 10.0, -5000}, {i * 10.0 + 5, -4000}});
        std::vector<AcDbObjectId> ids;
        for (int i = 0; i < kAreas; ++i) {
            const int column = i % 100, row = i / 100;
            const double x = column * 2000.0, y = row * 2000.0;
            ids.push_back(
                add(Polyline{{{x, y}, {x + 1500, y}, {x + 1500, y + 1000 + i}, {x, y + 1000 + i}}, true}, kLayer));
        }
        run([&] {
            for (int i = 0; i < kAreas; ++i) {
                PolyAreaTag tag(kPolyAreaApp);
                // Category and symbol together are unique: area 51 is symbol 2 of category 1, and
                // the last, 1999, is symbol 40 of category 49.
                tag.setCategory(std::to_wstring(i % kCategories).c_str());
                tag.setSymbol(std::to_wstring(i / kCategories + 1).c_str());
                // Must agree with the outline drawn above, 1500 by 1000 + i: area 0 has 1,500,000
                // and a perimeter of 5,000.
                tag.setArea(1500.0 * (1000 + i));
                tag.setPerimeter(2 * (1500.0 + 1000 + i));
                tag.write(ids[i]);
            }
        });
    }
};

void polylineAreaTable(benchmark::State& state)
{
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->addAreas();
        state.ResumeTiming();
        session->listAll();
        state.PauseTiming();
        // One row for each area and two more, 2,002 in all; the 50 categories add none.
        if (tableCells().size() != kAreas + 2)
            state.SkipWithError("the table is not what it should be");
        // Destroyed while the timer is stopped; left to the end of the scope, the session would be
        // torn down after timing resumes.
        session.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(polylineAreaTable)->Iterations(3)->Unit(benchmark::kMillisecond);
