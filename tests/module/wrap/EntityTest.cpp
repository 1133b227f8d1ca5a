/*
 * Binds the entity wrapper to shapes drawn in a host drawing, by id, by handle text or by taking
 * the newest entity, and checks what each call returns and what it leaves behind. The shapes come
 * from add(), and results are read back through the wrapper itself or through drawing helpers such
 * as lines(), layerOf() and entities(). Return codes matter as much as data here, because an
 * unbound wrapper, an erased entity and a missing name are told apart by code.
 */
#include "wrap/entities/CVykEntity.h"

#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/database/CVykXList.h"
#include "wrap/geometry/Angles.h"

#include <host/Curves.h>

using namespace support;
using testing::ElementsAre;
using enum VykResultCode;

namespace {

using EntityWrapper = HostTest;

const Line kDiagonal{{0, 0}, {10, 5}};

TEST_F(EntityWrapper, BindsByIdHandleAndAge)
{
    CVykEntity entity;
    // This has to run before the first add, while the drawing has no entity to bind.
    EXPECT_EQ(entity.attachLast(), Failed);
    const AcDbObjectId first = add(kDiagonal);
    const AcDbObjectId second = add(Circle{{0, 0}, 5});
    EXPECT_EQ(CVykEntity::getLastEntityId(), second);

    ASSERT_EQ(entity.attachHandle(CVykEntity(first).getHandleText()), Ok);
    // A refused attach keeps the earlier binding, which is why the id below is still that of the
    // line.
    EXPECT_EQ(entity.attach({}), Failed);
    EXPECT_EQ(entity.attachHandle(L"FFFFFF"), Failed);
    EXPECT_EQ(entity.id(), first);
    EXPECT_EQ(entity.getDxfName(), L"LINE");
}

TEST_F(EntityWrapper, UnboundAndErasedEntitiesAreReported)
{
    CVykEntity unbound;
    EXPECT_EQ(unbound.erase(), Failed);
    // Unbound wrappers answer Failed to erase but NullObjectId to property setters, so a caller
    // can't test for one code alone.
    EXPECT_EQ(unbound.setColorIndex(1), NullObjectId);
    EXPECT_EQ(unbound.isA(), nullptr);

    CVykEntity entity(add(kDiagonal));
    EXPECT_EQ(entity.setPropertiesFrom(unbound), NullObjectId);
    EXPECT_EQ(entity.testErased(), Present);
    EXPECT_EQ(entity.erase(), Ok);
    // The wrapper keeps its id after erasing, so later calls can report WasErased rather than
    // NullObjectId, and the class can still be asked.
    EXPECT_EQ(entity.erase(), Failed);
    EXPECT_EQ(entity.testErased(), Absent);
    EXPECT_EQ(entity.setColorIndex(1), WasErased);
    EXPECT_TRUE(entity.isExactly<AcDbLine>());
}

TEST_F(EntityWrapper, PropertiesAreCopiedAndMissingLayersRefused)
{
    CVykEntity source(add(kDiagonal, "WALL")), target(add(kDiagonal));
    source.setColorIndex(3);
    ASSERT_EQ(target.setPropertiesFrom(source), Ok);
    // A refused layer leaves the copied one in place: the target is still on WALL at the end.
    EXPECT_EQ(target.setLayer(L"MISSING"), KeyNotFound);
    int colorIndex = 0;
    target.getColorIndex(colorIndex);
    EXPECT_EQ(colorIndex, 3);
    EXPECT_EQ(layerOf(target.id()), "WALL");
}

TEST_F(EntityWrapper, ExtendedDataIsKeptByApplication)
{
    CVykEntity entity(add(kDiagonal));
    CStringArray names;
    EXPECT_EQ(entity.getXDataAppNames(names), NotFound);
    // Each list is stored under its own application name, so writing TWO doesn't replace ONE, and
    // removing ONE leaves TWO.
    for (const ACHAR* pName : {L"ONE", L"TWO"}) {
        CVykXDataList list;
        list.setAppName(pName);
        list.addString(pName);
        ASSERT_EQ(entity.setXData(list), Ok);
    }
    ASSERT_EQ(entity.removeXData(L"ONE"), Ok);
    EXPECT_EQ(entity.testXData(L"ONE"), Absent);

    entity.erase();
    CVykXDataList read;
    EXPECT_EQ(entity.getXData(L"TWO", read), WasErased);
    // The last argument lets the read reach an erased entity; without it the same call gives
    // WasErased.
    ASSERT_EQ(entity.getXData(L"TWO", read, true), Ok);
    CString sText;
    read.getString(0, sText);
    EXPECT_EQ(sText, L"TWO");
    entity.getXDataAppNames(names, true);
    EXPECT_EQ(names.GetSize(), 1);
}

TEST_F(EntityWrapper, ExtentsAccumulateAndGiveTheMaximumFirst)
{
    const CVykEntity line(add(kDiagonal));
    AcGePoint3d first, second;
    ASSERT_EQ(line.getExtentPoints(first, second), Ok);
    // The first point is the maximum, (10, 5), and the second the minimum, the reverse of the
    // usual order.
    EXPECT_EQ(Point(first), kDiagonal.to);
    EXPECT_EQ(Point(second), kDiagonal.from);

    AcDbExtents extents;
    line.getExtents(extents);
    // With bulge 1 the segment is a half circle of radius 10 that sags to y = -10. The line still
    // supplies the upper limit of 5, so the box has grown rather than been replaced.
    CVykEntity(add(Polyline{{{0, 0}, {20, 0}}, false, {1}})).getExtents(extents);
    EXPECT_EQ(Point(extents.minPoint()), Point(0, -10));
    EXPECT_EQ(Point(extents.maxPoint()), Point(20, 5));
}

TEST_F(EntityWrapper, IntersectionsExtendTheRightOperand)
{
    const CVykEntity level(add(Line{{0, 0}, {10, 0}})), upright(add(Line{{20, -5}, {20, 5}}));
    AcGePoint3dArray points;
    // The level line stops at x = 10 and the upright stands at x = 20. Extending only the upright
    // finds nothing, yet the result is Ok, so callers must look at the array.
    EXPECT_EQ(level.intersectWith(upright, points, AcDb::kExtendArg), Ok);
    EXPECT_TRUE(points.isEmpty());
    level.intersectWith(upright, points, AcDb::kExtendThis);
    EXPECT_THAT(points, ElementsAre(AcGePoint3d(20, 0, 0)));
    EXPECT_EQ(level.intersectWithEntity(nullptr, points, AcDb::kExtendBoth), NullObjectPointer);
}

TEST_F(EntityWrapper, ACopyMovesOnItsOwn)
{
    AcDbObjectId copyId;
    ASSERT_EQ(CVykEntity(add(kDiagonal, "WALL")).copy(copyId), Ok);
    // The move gives (100, 0) to (110, 5). The quarter turn about (100, 0) then takes the offset
    // (10, 5) to (-5, 10), so the far end lands on (95, 10).
    CVykEntity(copyId).move(Point{0, 0}, Point{100, 0});
    CVykEntity(copyId).rotate(kQuarterTurn, Point{100, 0}, AcGeVector3d::kZAxis);
    EXPECT_THAT(lines("WALL"), ElementsAre(kDiagonal, Line{{100, 0}, {95, 10}}));
}

TEST_F(EntityWrapper, AppendsToModelSpaceOrANamedLayout)
{
    // Each call makes a fresh line, because the append takes over the pointer it is given.
    const auto newLine = [] { return std::make_unique<AcDbLine>(kDiagonal.from, kDiagonal.to); };
    AcDbObjectId id;
    EXPECT_EQ(CVykEntity::appendToSpace(newLine(), id, nullptr, L"MISSING"), Failed);
    EXPECT_EQ(CVykEntity::appendToSpace(newLine(), id, nullptr, L"Model"), Ok);
    CVykEntity entity;
    ASSERT_EQ(entity.append(newLine()), Ok);
    // Just two entities are listed, so the line refused for the missing layout never reached the
    // drawing.
    EXPECT_THAT(entities(), ElementsAre(id, entity.id()));
}

} // namespace
