// Points, filled solids and leaders: the entities with no curve of their own.
#include "CompoundEntityTest.h"
#include "database/Primitives.h"

#include <host/DimensionStyle.h>
#include <host/SimpleEntities.h>
#include <host/SymbolRecords.h>

using namespace support;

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
