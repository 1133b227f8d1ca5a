// 500 openings should cost the same among 100,000 other lines as alone (within half again), and a tally of 50,000
// fitting symbols with 2,000 different keys should take under 2 s.
//
#include "ModuleBench.h"
#include "resources/tategu/resource.h"
#include "wrap/blocks/CVykBlock.h"

#include <host/Table.h>

namespace {

using namespace support;

constexpr const char* kWallLayer = "壁";
constexpr const char* kSymbolLayer = "建具記号";

struct Session : ModuleBench {
    Session()
    {
        setUpDrawing();
        addLayer(kWallLayer);
        addLayer(kSymbolLayer);
        writeSetting("KabeSet", "CreateLayer", kWallLayer);
    }
    using ModuleTest::run;
};

// The arguments are the number of openings, and of other lines, which lie beside the walls.
void openings(benchmark::State& state)
{
    const auto openingCount = static_cast<int>(state.range(0));
    const auto others = static_cast<int>(state.range(1));
    inFreshSessions<Session>(state, [&](Session& session) {
        Steps steps{"VORNADDTATEGU", tab(0), click(IDC_CHILDTATEGU_OPENING), set(IDC_CHILDTATEGU_WIDTH, 800), ok};
        for (int i = 0; i < openingCount; ++i) {
            const double y = i * 1000.0;
            add(Line{{0, y}, {2000, y}}, kWallLayer);
            add(Line{{0, y + 120}, {2000, y + 120}}, kWallLayer);
            steps = {steps, Point{1000, y + 60}, Point{1500, y}, Point{1500, y + 120}, enter};
        }
        for (int i = 0; i < others; ++i) {
            const int column = i % 1000, row = i / 1000;
            add(Line{{3000.0 + column * 10, row * 5000.0}, {3005.0 + column * 10, row * 5000.0 + 4000}});
        }
        session.time(state, {steps, enter}, 6u * static_cast<std::size_t>(openingCount),
                     [] { return entities(kWallLayer).size(); });
    });
}

// 25 marks and 80 numbers, each key 25 times.
void tally(benchmark::State& state)
{
    constexpr int kSymbols = 50'000;
    constexpr int kKeys = 2'000;
    inFreshSessions<Session>(state, [&](Session& session) {
        // The tally takes the template's text style, as the shipped settings name it.
        session.play("VORNOPENTEMPLATE", "VORNSETTATEGUKIGO", ok, Point{0, 0}, enter);
        session.run([] {
            for (int i = 1; i < kSymbols; ++i) {
                CVykBlock symbol;
                symbol.setBlockName(L"VORNTATEGU1");
                const int column = i % 250, row = i / 250;
                symbol.setPosition(AcGePoint3d(column * 1500.0, row * 1500.0, 0));
                symbol.setScaleFactors(AcGeScale3d(1000));
                symbol.insert();
                const int key = i % kKeys;
                CString mark, number;
                mark.Format(L"%c%c", L'A' + key % 25, L'A' + key / 25 % 26);
                number.Format(L"%d", key / 25 + 1);
                symbol.setAttributeText(L"MARK_1", mark);
                symbol.setAttributeText(L"NUMBER_1", number);
            }
        });
        session.time(state, {"VORNCALCTATEGUKIGO", enter, Point{0, -5000}}, 2u + kKeys + 1,
                     [] { return tableCells().size(); });
    });
}

} // namespace

BENCHMARK(openings)->ArgsProduct({{1, 500}, {0, 100'000}})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(tally)->Iterations(3)->Unit(benchmark::kMillisecond);
