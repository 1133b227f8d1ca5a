/*
 * Draws two overlapping squares, runs the area command on them in each mode, and checks that a
 * single tagged region of the right area is left.
 */
#include "../AreaTest.h"

#include "areas/floor/CcmdArea.h"
#include "areas/shared/AreaTag.h"
#include "wrap/curves/CVykRegion.h"

namespace {

using namespace support;
using namespace testing;

struct FloorRegions : AreaTest {
    // In each square the enter after the third corner accepts the number offered; the last one
    // ends the command.
    void defineSquares()
    {
        play("VORNDEFYUKAREC", Point{0, 0}, Point{2000, 0}, Point{2000, 2000}, enter, Point{1000, 1000},
             Point{3000, 1000}, Point{3000, 3000}, enter, enter);
    }
};

TEST_F(FloorRegions, FiguresBecomeOneTaggedRegionThatUnitesSubtractsOrIntersectsThem)
{
    // Two squares of 2 m that overlap by 1 m each way.
    const std::pair<int, double> cases[] = {
        {CcmdArea::Unite, 7e6}, {CcmdArea::Subtract, 3e6}, {CcmdArea::Intersect, 1e6}};
    // Each square is 4e6 and the overlap 1e6, so uniting gives 4e6 + 4e6 - 1e6 = 7e6 and
    // subtracting 4e6 - 1e6 = 3e6.
    for (const auto& [mode, area] : cases) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kFigureLayer);
        addLayer(kSymbolLayer);
        defineSquares();
        CcmdArea command;
        // Each point lies on an edge of one square, x = 0 and x = 3000.
        run([&command, mode = mode] { command.execute(mode); }, Point{0, 500}, Point{3000, 2500}, enter, "R");
        const AcDbObjectIdArray tagged = selectTaggedEntities(kFloorAreaApp);
        ASSERT_EQ(tagged.length(), 1);
        CVykRegion region;
        ASSERT_TRUE(succeeded(region.attach(tagged.first())));
        double measured = 0;
        region.getArea(measured);
        EXPECT_NEAR(measured, area, 1e-3);
        EXPECT_EQ(readAreaTag({kFloorAreaApp}, tagged.first()).value, L"R");
    }
}

} // namespace
