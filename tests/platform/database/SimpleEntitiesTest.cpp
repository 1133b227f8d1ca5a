// Points, filled solids, leaders and splines: the entities with no curve of their own.
#include "CompoundEntityTest.h"
#include "database/Primitives.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <host/DimensionStyle.h>
#include <host/SimpleEntities.h>
#include <host/Spline.h>
#include <host/SymbolRecords.h>

using namespace support;
using testing::IsEmpty;

namespace {

class SimpleEntities : public CompoundEntityTest {
protected:
    // A quadrilateral given in the order of a Z: its outline runs (0,0) (40,0) (40,30) (0,30).
    static AcDbObjectId addSolid()
    {
        return add(std::make_unique<AcDbSolid>(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0), AcGePoint3d(0, 30, 0),
                                               AcGePoint3d(40, 30, 0)));
    }
};

TEST_F(SimpleEntities, APointIsADotThatMovesAndReadsBack)
{
    const AcDbObjectId point = add(std::make_unique<AcDbPoint>(AcGePoint3d(1000, 2000, 0)));
    EXPECT_EQ(extentsOf(point), (Box{1000, 2000, 1000, 2000}));
    EXPECT_NEAR(host::distanceTo(*host::peek<AcDbEntity>(point), {1003, 2004}), 5, 1e-9);

    ASSERT_EQ(transform(point, turn(90)), Acad::eOk);
    saveAndReopen();
    EXPECT_EQ(extentsOf(lastEntity()), (Box{-2000, 1000, -2000, 1000}));
    AcDbVoidPtrArray pieces;
    EXPECT_NE(last<AcDbPoint>().explode(pieces), Acad::eOk);
    EXPECT_TRUE(pieces.isEmpty());
}

TEST_F(SimpleEntities, ASolidFillsTheOutlineOfItsZ)
{
    addSolid();
    EXPECT_EQ(extentsOf(lastEntity()), (Box{0, 0, 40, 30}));
    const auto distance = [](const AcGePoint2d& point) { return host::distanceTo(last<AcDbSolid>(), point); };
    EXPECT_EQ(distance({20, 15}), 0); // the middle, where the sides of a Z taken as a path would cross
    EXPECT_EQ(distance({39, 1}), 0);
    EXPECT_NEAR(distance({50, 15}), 10, 1e-9);

    // Scaled and mirrored, it keeps its outline, and its file record too.
    ASSERT_EQ(transform(lastEntity(), AcGeMatrix3d::scaling(2) * mirrorInYAxis()), Acad::eOk);
    saveAndReopen();
    EXPECT_EQ(extentsOf(lastEntity()), (Box{-80, 0, 0, 60}));
    EXPECT_EQ(distance({-40, 30}), 0);
}

TEST_F(SimpleEntities, ASplineShowsItsCurveThroughTurnsAndFiles)
{
    // A rational quarter circle of radius 1000 about the origin, as another program writes it.
    std::string text = "0|SECTION|2|ENTITIES|0|SPLINE|100|AcDbEntity|8|0|100|AcDbSpline|70|12|71|2|72|6|73|3|"
                       "40|0|40|0|40|0|40|1|40|1|40|1|41|1|41|0.7071067811865476|41|1|"
                       "10|1000|20|0|30|0|10|1000|20|1000|30|0|10|0|20|1000|30|0|0|ENDSEC|0|EOF";
    std::ranges::replace(text, '|', '\n');
    std::ofstream(tempPath("quarter.dxf")) << text << '\n';
    openDrawing(tempPath("quarter.dxf"));
    // It is shown as sixteen chords over equal steps of its parameter; the middle ones, the longest, stray from the arc
    // by 1.338.
    const auto expectArc = [](const AcGePoint2d& centre, const AcGePoint2d& onIt) {
        const auto distance = [](const AcGePoint2d& point) { return host::distanceTo(last<AcDbSpline>(), point); };
        EXPECT_NEAR(distance(onIt), 0, 1.34);
        EXPECT_NEAR(distance(centre), 1000, 1.34);
    };
    const double diagonal = 1000 * std::sqrt(0.5);
    EXPECT_EQ(extentsOf(lastEntity()), (Box{0, 0, 1000, 1000}));
    expectArc({0, 0}, {diagonal, diagonal});

    ASSERT_EQ(transform(lastEntity(), AcGeMatrix3d::translation({5e7, 0, 0}) * turn(90)), Acad::eOk);
    saveAndReopen();
    EXPECT_EQ(extentsOf(lastEntity()), (Box{5e7 - 1000, 0, 5e7, 1000}));
    expectArc({5e7, 0}, {5e7 - diagonal, diagonal});
    AcDbVoidPtrArray pieces;
    EXPECT_NE(last<AcDbSpline>().explode(pieces), Acad::eOk);

    // Windows see it where it lies.
    play("ERASE", window({5e7 - 900, 100}, {5e7 + 10, 1010}), enter);
    EXPECT_THAT(entities(), testing::SizeIs(1));
    play("ERASE", crossing({5e7 - 900, 100}, {5e7 + 10, 1010}), enter);
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(SimpleEntities, ASplineGivenByItsFitPointsIsASmoothCurveThroughThem)
{
    std::string text = "0|SECTION|2|ENTITIES|0|SPLINE|100|AcDbEntity|8|0|100|AcDbSpline|70|8|71|3|74|3|"
                       "11|0|21|0|31|0|11|1000|21|1000|31|0|11|2000|21|0|31|0|0|ENDSEC|0|EOF";
    std::ranges::replace(text, '|', '\n');
    std::ofstream(tempPath("fitted.dxf")) << text << '\n';
    openDrawing(tempPath("fitted.dxf"));
    const auto distance = [](const AcGePoint2d& point) { return host::distanceTo(last<AcDbSpline>(), point); };
    for (const AcGePoint2d& fit : {AcGePoint2d(0, 0), AcGePoint2d(1000, 1000), AcGePoint2d(2000, 0)})
        EXPECT_NEAR(distance(fit), 0, 1e-9);
    // Level at its top, so no higher than the middle point, and bowed away from the straight way to it.
    EXPECT_EQ(extentsOf(lastEntity()), (Box{0, 0, 2000, 1000}));
    EXPECT_GT(distance({500, 500}), 50);
    saveAndReopen();
    EXPECT_EQ(extentsOf(lastEntity()), (Box{0, 0, 2000, 1000}));
}

TEST_F(SimpleEntities, ALeaderTakesOnlyADimensionStyle)
{
    AcDbLeader leader;
    const AcDbObjectId style = drawing().dimstyle();
    ASSERT_FALSE(style.isNull());
    EXPECT_EQ(leader.setDimensionStyle(style), Acad::eOk);
    EXPECT_EQ(leader.dimensionStyle(), style);
    EXPECT_EQ(leader.setDimensionStyle(drawing().clayer()), Acad::eInvalidInput);
    EXPECT_EQ(leader.setDimensionStyle(AcDbObjectId()), Acad::eInvalidInput);
    EXPECT_EQ(leader.dimensionStyle(), style);
}

} // namespace
