/*
 * Checks the commands that write a pattern file of double or triple lines at 45° and hatch an area
 * with it. The fixture draws one rectangle, which the tests hatch from a point inside it or by
 * picking it. They compare the file byte for byte and measure the hatch by the area of its loops.
 * The remaining tests cover a missing folder, very large or refused spacings, and grid lines
 * crossing the area.
 */
#include "resources/hatch/resource.h"
#include "support/ModuleTest.h"

#include "database/Access.h"
#include "geometry/Chain.h"
#include "wrap/CVykUtil.h"

#include <host/Hatch.h>
#include <host/SymbolRecords.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace support;
using namespace testing;

struct LinePatternHatches : ModuleTest {
    // The rectangle is 3000 by 2000, which is the area of 6000000 expected below.
    LinePatternHatches() { add(Polyline{{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true}); }

    std::string patternFile(const std::string& name) const
    {
        // Opened as binary so that the \r\n line ends are compared as written. A missing file
        // reads as an empty string.
        std::ifstream file(supportPath("HATCH/" + name + ".pat"), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    static Steps spacings(double l1, double l2, int boundary)
    {
        return {set(IDC_LINE_SIZE1, l1), set(IDC_LINE_SIZE2, l2), click(boundary), ok};
    }

    static std::vector<double> hatchAreas()
    {
        std::vector<double> areas;
        // Each loop adds an entry, so a hatch that was split or had a hole would show up as more
        // than one area.
        for (const AcDbObjectId id : entitiesOf(AcDbHatch::desc()))
            for (const auto& loop : host::peek<AcDbHatch>(id)->loops())
                areas.push_back(std::round(loop.area()));
        return areas;
    }

    static bool isOff(AcDbObjectId layer) { return host::peek<AcDbLayerTableRecord>(layer)->isOff(); }
};

TEST_F(LinePatternHatches, DoubleLinesWriteTheirPatternAndHatchAtAPoint)
{
    play("VORNADDHATDBL", spacings(10, 100, IDC_LINE_AT_POINT), Point{100, 100});
    EXPECT_EQ(patternFile("VORNCONC2_100_1000"),
              "*VORNCONC2_100_1000\r\n45,0.000000,0,0,70.710678\r\n45,14.142136,0,0,70.710678\r\n");
    EXPECT_THAT(hatchAreas(), ElementsAre(6000000));
    const auto* hatch = host::peek<AcDbHatch>(entitiesOf(AcDbHatch::desc()).front());
    EXPECT_EQ(std::wstring(hatch->patternName()), L"VORNCONC2_100_1000");
    EXPECT_EQ(setting("LineTwo", "Size1"), "10.000000");
    EXPECT_EQ(setting("LineTwo", "CreateType"), "4");
}

TEST_F(LinePatternHatches, TripleLinesNameTheirSpacingsToOneDecimal)
{
    play("VORNADDHATTRIPLE", spacings(2.55, 100, IDC_LINE_OBJECTS), Point{0, 1000}, enter);
    // 2.55 × 10 = 25.5 is cut to 25 for the name, while the lines keep the full value: 2.55·√2 =
    // 3.606245, and twice that, before rounding, is 7.212489.
    EXPECT_EQ(patternFile("VORNCONC3_25_1000"), "*VORNCONC3_25_1000\r\n45,0.000000,0,0,70.710678\r\n"
                                                "45,3.606245,0,0,70.710678\r\n45,7.212489,0,0,70.710678\r\n");
    EXPECT_THAT(hatchAreas(), ElementsAre(6000000));
    EXPECT_EQ(setting("LineThree", "CreateType"), "3");
}

TEST_F(LinePatternHatches, WithoutTheUsersHatchFolderNothingIsWrittenOrHatched)
{
    std::filesystem::remove_all(supportPath("HATCH"));
    // No point is given, because the command has to end before it asks for one.
    play("VORNADDHATDBL", spacings(10, 100, IDC_LINE_AT_POINT));
    EXPECT_THAT(entitiesOf(AcDbHatch::desc()), IsEmpty());
    // A relative path, so this looks in the current folder, where the file must not land instead.
    EXPECT_FALSE(std::filesystem::exists("VORNCONC2_100_1000.pat"));
    EXPECT_FALSE(std::filesystem::exists(supportPath("HATCH")));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(LinePatternHatches, SpacingsBeyondTheRangeOfAnIntegerStillNameTheirPattern)
{
    // Times ten, both spacings exceed 2147483647, the largest 32-bit signed integer.
    play("VORNADDHATDBL", spacings(1e10, 3e9, IDC_LINE_AT_POINT), Point{100, 100});
    // 1e10 × 10 and 3e9 × 10, whole; the lines are 1e10·√2 apart along X and repeat 3e9·√2/2 across.
    EXPECT_EQ(patternFile("VORNCONC2_100000000000_30000000000"),
              "*VORNCONC2_100000000000_30000000000\r\n45,0.000000,0,0,2121320343.559643\r\n"
              "45,14142135623.730951,0,0,2121320343.559643\r\n");
}

TEST_F(LinePatternHatches, GridLinesDoNotBoundTheHatch)
{
    writeSetting("Grid", "GridLayerName", "通り芯");
    const AcDbObjectId grid = addLayer("通り芯");
    // This line halves the rectangle. If it bounded the hatch, the area would be 3000000.
    add(Line{{1500, -500}, {1500, 2500}}, "通り芯");
    // A value set beforehand, to show below that the command leaves the object snaps as it found
    // them.
    CVykUtil::setSysVarInt(L"OSMODE", 35);
    play("VORNADDHATDBL", spacings(10, 100, IDC_LINE_AT_POINT), Point{100, 100});
    EXPECT_THAT(hatchAreas(), ElementsAre(6000000));
    EXPECT_FALSE(isOff(grid));
    int snaps = 0;
    CVykUtil::getSysVarInt(L"OSMODE", snaps);
    EXPECT_EQ(snaps, 35);

    // Now the layer is off before the command starts and must still be off afterwards, so
    // switching it on at the end regardless would fail here.
    addLayer("通り芯", LayerState::Off);
    play("VORNADDHATDBL", ok, Point{100, 100});
    EXPECT_TRUE(isOff(grid));
}

TEST_F(LinePatternHatches, BothSpacingsMustBePositive)
{
    // The first OK is refused for the 0, the second for the -1. The dialog stays open each time,
    // which gives two messages and leaves the cancel to close it.
    play("VORNADDHATDBL", spacings(0, 100, IDC_LINE_AT_POINT), set(IDC_LINE_SIZE1, 10), set(IDC_LINE_SIZE2, -1), ok,
         cancel);
    EXPECT_THAT(messages(), SizeIs(2));
    EXPECT_THAT(entitiesOf(AcDbHatch::desc()), IsEmpty());
}

} // namespace
