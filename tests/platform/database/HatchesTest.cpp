/*
 * Builds hatches with an island, sends them through transforms and files, and checks their lines,
 * extents and distances. Exploding a patterned hatch yields its visible strokes, so these stand
 * for what is drawn. The spacing given to addHatch chooses the case: zero is solid, a normal one
 * gives lines and a tiny one is too dense to draw. The last test flattens a spline by itself,
 * without a drawing.
 */
#include "CompoundEntityTest.h"
#include "database/Primitives.h"
#include "database/hatch/HatchPattern.h"
#include "database/hatch/Spline.h"
#include "geometry/Chain.h"

#include <host/Hatch.h>

using namespace support;
using host::Chain;
using host::Segment;

namespace {

class Hatches : public CompoundEntityTest {
protected:
    // A half disc of radius 100 above the X axis, run clockwise, with an island of radius 10.
    static AcDbObjectId addHatch(double spacing)
    {
        auto hatch = std::make_unique<AcDbHatch>();
        const AcGePoint3d left(-100, 0, 0);
        const AcGePoint3d right(100, 0, 0);
        // A bulge of -1 is a clockwise half circle, so going from left to right it passes over the
        // top; the line closes it along the axis.
        hatch->appendLoop({{Segment::bulged(left, right, -1), Segment::line(right, left)}, true});
        hatch->appendLoop(Chain::of(Segment::whole(host::Conic::circle({0, 60, 0}, 10))), true);
        // The base of 0.5 is multiplied by the spacing too: at 120 the lines lie at y 60, 180 and
        // so on, and just the first meets the half disc.
        if (spacing > 0)
            hatch->setPattern(L"LINES", {{.base = {0, 0.5}, .offset = {0, 1}}}, spacing, 0);
        return add(std::move(hatch));
    }

    static double areaOf(const AcDbHatch& hatch)
    {
        double area = 0;
        for (const Chain& loop : hatch.loops())
            area += loop.area();
        return area;
    }
};

TEST_F(Hatches, KeepTheirArcsIslandsAndPatternThroughTransformsAndFiles)
{
    for (const AcGeMatrix3d& matrix :
         {AcGeMatrix3d(), mirrorInYAxis() * turn(31) * AcGeMatrix3d::translation({5, 7, 0}),
          AcGeMatrix3d::scaling(AcGeScale3d(3, 1, 1)) * turn(31)}) {
        newDrawing();
        ASSERT_EQ(transform(addHatch(120), matrix), Acad::eOk);
        saveAndReopen();
        addPiecesOf(lastEntity());
        const auto at = [&](double x) { return Point(matrix * AcGePoint3d(x, 60, 0)); };
        // At y 60 the half chord is sqrt(100 * 100 - 60 * 60) = 80, and the island takes out -10
        // to 10. The matrix carries these ends along.
        EXPECT_THAT(lines(), testing::UnorderedElementsAre(Line{at(-80), at(-10)}, Line{at(10), at(80)}));
    }
}

TEST_F(Hatches, ASolidOneFillsAllButItsIslands)
{
    addHatch(0);
    saveAndReopen();
    EXPECT_EQ(extentsOf(lastEntity()), (Box{-100, 0, 100, 100}));
    EXPECT_EQ(host::distanceTo(last<AcDbHatch>(), {50, 50}), 0);
    // The point is the island's centre, so the nearest filled place is its rim, 10 away.
    EXPECT_NEAR(host::distanceTo(last<AcDbHatch>(), {0, 60}), 10, 0.01);
}

TEST_F(Hatches, OneThatIsTooDenseShowsItsLoopsAndDoesNotExplode)
{
    // The spacing would put some hundred million lines into a height of 100.
    addHatch(1e-6);
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(last<AcDbHatch>().explode(pieces), Acad::eCannotExplodeEntity);
    // Five above the straight edge: the distance is to the loop, where a filled area would give 0.
    EXPECT_NEAR(host::distanceTo(last<AcDbHatch>(), {50, 5}), 5, 1e-6);
}

TEST_F(Hatches, ThoseOfOtherProgramsKeepTheirAreaWhenMoved)
{
    if (!openSample("misc_hatches_1.dxf"))
        GTEST_SKIP();
    std::vector<double> areas;
    for (const AcDbObjectId id : entitiesOf(AcDbHatch::desc())) {
        areas.push_back(areaOf(*host::peek<AcDbHatch>(id)));
        transform(id, turn(31));
    }
    saveAndReopen();
    ASSERT_EQ(areas.size(), 10u);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        EXPECT_GT(areas[i], 0);
        // The ids from before reopening are gone, so hatches are matched by their order. Turning
        // changes no area.
        EXPECT_NEAR(areaOf(*host::peek<AcDbHatch>(entitiesOf(AcDbHatch::desc()).at(i))), areas[i], 1e-6);
    }
}

TEST(HatchSpline, ARationalQuarterCircleIsRound)
{
    // The middle weight is the cosine of 45 degrees, which makes the curve a true arc. With equal
    // weights its middle would be (0.75, 0.75), at a distance of 1.06.
    const host::Spline spline{2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, std::sqrt(0.5), 1}};
    const std::vector<AcGePoint3d> points = spline.flattened();
    ASSERT_GT(points.size(), 3u);
    EXPECT_EQ(Point(points.back()), Point(0, 1));
    for (const AcGePoint3d& point : points)
        EXPECT_NEAR(point.asVector().length(), 1, 1e-9);
}

} // namespace
