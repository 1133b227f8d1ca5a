#include "../AreaTest.h"

#include "wrap/CVykUtil.h"

namespace {

using namespace support;
using namespace testing;

struct AreaLabel : AreaTest {
    void labelIn(const char* unit, bool roundFlag, bool showUnit = true)
    {
        writeSetting("PolyAreaSet", "AreaType", unit);
        writeSetting("PolyAreaSet", "RoundFlag", roundFlag ? 1 : 0);
        writeSetting("PolyAreaSet", "DispAreaTypeFlag", showUnit ? 1 : 0);
        reloadModule();
        CVykUtil::setSysVarInt(L"LUPREC", 4);
    }
};

TEST_F(AreaLabel, ASquareOfThreeMetresInEachUnit)
{
    const std::tuple<const char*, bool, bool, std::string> cases[] = {
        {"1", true, true, "9.00\\A1;m{\\H0.7x;\\S2^;}"},
        {"2", true, true, "2.73坪"}, // 9 / 3.3 = 2.7272...
        {"2", false, true, "2.72坪"},
        {"0", true, false, "9000000.00"},
    };
    for (const auto& [unit, roundFlag, showUnit, expected] : cases) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kFigureLayer);
        labelIn(unit, roundFlag, showUnit);
        add(Polyline{{{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}, true});
        play("VORNADDAREAPOLY", Point{1500, 0}, enter, enter);
        EXPECT_THAT(texts(kFigureLayer), ElementsAre(Text{expected, {1500, 1500}, 300, 0}));
    }
}

TEST_F(AreaLabel, OnlyPolylinesAreLabelledEachAtTheMeanOfItsPoints)
{
    labelIn("1", true);
    // An open polyline has an area too; an arc counts with three of its points.
    add(Polyline{{{0, 0}, {2000, 0}, {2000, 1000}}, false});
    add(Polyline{{{5000, 0}, {7000, 0}, {7000, 2000}, {5000, 2000}}, true, {0, 1}});
    add(Circle{{0, 10000}, 500});
    play("VORNADDAREAPOLY", window(Point{-1000, -1000}, Point{8000, 11000}), enter, enter);
    // The bulge of 1 is a half circle of radius 1 m to the right of (7000, 0)-(7000, 2000).
    const double area = 2 * 2 + 3.14159265358979 * 1 * 1 / 2;
    std::vector<std::string> shown = textContents(kFigureLayer);
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_EQ(shown[0], "1.00\\A1;m{\\H0.7x;\\S2^;}");
    EXPECT_EQ(shown[1],
              (std::ostringstream() << std::fixed << std::setprecision(2) << area).str() + "\\A1;m{\\H0.7x;\\S2^;}");
    // (0,0) (2000,0) (2000,1000); then the vertices and the middle of the arc at (8000, 1000).
    EXPECT_EQ(texts(kFigureLayer)[0].place, Point(4000.0 / 3, 1000.0 / 3));
    EXPECT_EQ(texts(kFigureLayer)[1].place, Point((5000 + 7000 + 8000 + 7000 + 5000) / 5.0, 5000 / 5.0));
}

TEST_F(AreaLabel, APolylineThatThePersonDrawsWithAnArcIsLabelled)
{
    labelIn("1", true);
    play("PLINE", Point{0, 0}, "@4000,0", "A", "@0,2000", "L", "@-4000,0", "C");
    play("VORNADDAREAPOLY", Point{2000, 0}, enter, enter);
    // The arc leaves eastwards, so it is the half circle of radius 1 m east of (4000,0)-(4000,2000).
    const double area = 4 * 2 + 3.14159265358979 * 1 * 1 / 2;
    EXPECT_THAT(textContents(kFigureLayer),
                ElementsAre((std::ostringstream() << std::fixed << std::setprecision(2) << area).str() +
                            "\\A1;m{\\H0.7x;\\S2^;}"));
}

} // namespace
