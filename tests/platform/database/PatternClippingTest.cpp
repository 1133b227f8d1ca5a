/*
 * Parses hatch patterns from text and clips them to closed loops, with no drawing involved. The
 * helpers build a loop and a pattern of given lines; clipPattern turns the two into strokes. Most
 * tests compare the count or summed length of the strokes with a figure worked out by hand.
 * Patterns that would give far too many strokes must yield no result.
 */
#include "database/hatch/PatternClipping.h"
#include "geometry/Angles.h"

#include <gtest/gtest.h>

namespace host {
namespace {

Chain square(double low, double high)
{
    return Chain::through({{low, low, 0}, {high, low, 0}, {high, high, 0}, {low, high, 0}}, true);
}

// Puts the lines under a header of their own. Text that doesn't parse makes value() throw, which
// fails the test.
HatchPattern patternOf(const std::wstring& lines)
{
    return parsePattern(L"*P\n" + lines, L"P").value();
}

double totalLength(const std::vector<PatternStroke>& strokes)
{
    double length = 0;
    for (const PatternStroke& stroke : strokes)
        length += stroke.from.distanceTo(stroke.to);
    return length;
}

TEST(HatchPattern, IsFoundByNameAmongOthers)
{
    const std::wstring file =
        L"; bricks\r\n*A,first\r\n0,0,0,0,1\r\n*Brick, second\r\n90, 1,2, 3,4, .5,-.25\r\n*C\r\n0,x\r\n";
    const HatchPattern pattern = parsePattern(file, L"BRICK").value();
    ASSERT_EQ(pattern.size(), 1u);
    EXPECT_EQ(pattern[0].base, AcGePoint2d(1, 2));
    // The offset is given along and across the line, so (3, 4) turned by 90 degrees becomes (-4,
    // 3). The name matches regardless of case.
    EXPECT_EQ(AcGePoint2d() + pattern[0].offset, AcGePoint2d(-4, 3));
    EXPECT_EQ(pattern[0].dashes, (std::vector{0.5, -0.25}));
    // C has a line that isn't numeric and is refused, yet it didn't keep Brick from being found; D
    // isn't there at all.
    EXPECT_FALSE(parsePattern(file, L"C"));
    EXPECT_FALSE(parsePattern(file, L"D"));
}

TEST(PatternClipping, IslandsStayClear)
{
    const auto strokes = clipPattern(patternOf(L"0,0,5,0,10"), {square(0, 100), square(40, 60)}).value();
    // Ten lines at y 5 to 95; those at 45 and 55 are split by the island, so 8 + 2 * 2 strokes.
    EXPECT_EQ(strokes.size(), 12u);
    EXPECT_NEAR(totalLength(strokes), 10 * 100 - 2 * 20, 1e-9);
}

TEST(PatternClipping, LinesThroughVerticesStayInside)
{
    const Chain diamond = Chain::through({{0, -20, 0}, {20, 0, 0}, {0, 20, 0}, {-20, 0, 0}}, true);
    // Lines at -10, 0 and 10 cross the diamond. Those at -20 and 20 just touch a vertex and must
    // add nothing, and the one through both side vertices must count them once each.
    EXPECT_NEAR(totalLength(clipPattern(patternOf(L"0,0,0,0,10"), {diamond}).value()), 20 + 40 + 20, 1e-9);
}

TEST(PatternClipping, StrokesEndExactlyOnArcsAndCoverTheArea)
{
    // Far from the origin, where lost digits would show in the stroke ends.
    const AcGePoint3d centre(1e6, -2e6, 0);
    const Chain circle = Chain::of(Segment::whole(Conic::circle(centre, 100)));
    for (const Chain& loop : {circle, circle.reversed()}) {
        const auto strokes = clipPattern(patternOf(L"30,0,0,0,-0.5"), {loop}).value();
        for (const PatternStroke& stroke : strokes)
            EXPECT_NEAR(stroke.from.distanceTo(centre.convert2d()), 100, 1e-6);
        // Each stroke stands for a strip 0.5 wide, so length times spacing approaches the circle's
        // area, whichever way the loop runs.
        EXPECT_NEAR(totalLength(strokes) * 0.5, kPi * 100 * 100, 10);
    }
}

TEST(PatternClipping, DashesShiftFromLineToLine)
{
    // A dash of 6 and a gap of 14 repeat every 20. The second line is shifted by 3, so its dash
    // runs from 3 to 9.
    const auto strokes = clipPattern(patternOf(L"0,0,5,3,10,6,-14"), {square(0, 20)}).value();
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].to, AcGePoint2d(6, 5));
    EXPECT_EQ(strokes[1].from, AcGePoint2d(3, 15));
    EXPECT_EQ(strokes[1].to, AcGePoint2d(9, 15));
}

TEST(PatternClipping, AbsurdlyDensePatternsAreRefused)
{
    // Three ways to be too dense: lines too close, an offset along the line itself that leaves no
    // spacing, and dashes too short.
    for (const wchar_t* line : {L"45,0,0,0,1e-9", L"0,0,0,1,0", L"0,0,0,0,100,1e-9,-1e-9"})
        EXPECT_FALSE(clipPattern(patternOf(line), {square(0, 1000)})) << line;
}

} // namespace
} // namespace host
