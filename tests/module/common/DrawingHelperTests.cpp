/*
 * Checks helpers that collect newly drawn entities, rebuild blocks and polylines, and read or move
 * annotation text. Each test draws its own entities, calls the helper, and then looks at both the
 * result and the state left in the drawing. For block redefinition the refused calls matter as
 * much as the successful one, since they must leave block and drawing as they were.
 */
#include "common/drawing/DimTextInfo.h"
#include "common/drawing/EntityMarks.h"
#include "common/drawing/MTextQueries.h"
#include "common/drawing/Rebuilding.h"
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykMText.h"
#include "wrap/blocks/CVykBlock.h"

#include <host/Dimensions.h>

#include <numbers>

using namespace support;
using namespace testing;
using enum VykResultCode;

namespace {

struct EntityMarks : HostTest {};

TEST_F(EntityMarks, NestAndSurviveTheErasingOfTheMarkedEntity)
{
    ASSERT_TRUE(markLastEntity());
    const AcDbObjectId first = add(Circle{{0, 0}, 1});
    const AcDbObjectId marked = add(Circle{{0, 0}, 2});
    ASSERT_TRUE(markLastEntity());
    CVykUtil::eraseId(marked);
    const AcDbObjectId last = add(Circle{{0, 0}, 3});

    AcDbObjectIdArray ids;
    // Marks come off last first, and ids is added to, not cleared. The inner mark gives the third
    // circle, though the entity it stood on is erased; the outer one gives the first and third;
    // then no mark is left and the call returns false.
    EXPECT_TRUE(collectEntitiesSinceMark(ids));
    EXPECT_TRUE(collectEntitiesSinceMark(ids));
    EXPECT_FALSE(collectEntitiesSinceMark(ids));
    EXPECT_THAT(ids, ElementsAre(last, first, last));
}

TEST_F(EntityMarks, HoldNine)
{
    int held = 0;
    // The bound of 20 ends the loop even if marks had no limit.
    while (held < 20 && markLastEntity())
        ++held;
    EXPECT_EQ(held, 9);
    // One call for each mark held. False means here that nothing was drawn since the mark, not
    // that there was no mark.
    for (AcDbObjectIdArray none; held > 0; --held)
        EXPECT_FALSE(collectEntitiesSinceMark(none));
}

struct Rebuilding : HostTest {
    const Line oldLine{{0, 0}, {100, 0}};
    const Line newLine{{0, 50}, {100, 50}};
    CVykBlockDef block;

    Rebuilding() { block.create(L"B", {}, {add(oldLine)}); }

    static AcDbObjectId insert(const ACHAR* name, Point at)
    {
        CVykBlock reference;
        reference.setBlockName(name);
        reference.setPosition(at);
        EXPECT_EQ(reference.insert(), Ok);
        return reference.id();
    }

    std::vector<Line> contents() const
    {
        AcDbObjectIdArray ids;
        block.getEntityIds(ids);
        std::vector<Line> found;
        for (AcDbObjectId id : ids)
            found.push_back(lineOf(id));
        return found;
    }

    Point origin() const
    {
        AcGePoint3d point;
        block.getOrigin(point);
        return point;
    }
};

TEST_F(Rebuilding, ABlockTakesTheContentsOfItsOwnReference)
{
    const AcDbObjectId source = add(newLine);
    const AcDbObjectId reference = insert(L"B", {0, 500});
    // A block can't contain itself, so its own reference goes in exploded: the old line shifted by
    // 500, as the reference showed it. That reference is erased, while the plain line it was given
    // stays in the drawing. The name is found in either case.
    EXPECT_EQ(redefineBlock(L"b", {1, 2, 0}, {source, reference}), Ok);
    EXPECT_THAT(contents(), ElementsAre(newLine, Line{{0, 500}, {100, 500}}));
    EXPECT_EQ(origin(), Point(1, 2));
    EXPECT_FALSE(source.isErased());
    EXPECT_TRUE(reference.isErased());
}

TEST_F(Rebuilding, ARefusedRedefinitionChangesNothing)
{
    const AcDbObjectId own = insert(L"B", {0, 500});
    CVykBlockDef().create(L"Middle", {}, {own});
    // Outer holds Middle, which holds B, so the cycle lies two levels down and a look at direct
    // references alone would miss it.
    CVykBlockDef().create(L"Outer", {}, {insert(L"Middle", {})});
    const AcDbObjectId erased = add(newLine);
    CVykUtil::eraseId(erased);

    EXPECT_EQ(redefineBlock(L"B", {1, 2, 0}, {own, insert(L"Outer", {})}), Failed) << "a cycle";
    // Taken after the call above, whose argument inserts a reference to Outer; the comparison then
    // covers just the two failing copies.
    const auto drawnBefore = entities();
    EXPECT_NE(redefineBlock(L"B", {1, 2, 0}, {erased}), Ok) << "the copy fails";
    // By the time the erased entity fails, the reference may already be exploded, so its loose
    // lines have to be gone again too.
    EXPECT_NE(redefineBlock(L"B", {1, 2, 0}, {own, erased}), Ok) << "the copy fails after the explosion";
    EXPECT_EQ(entities(), drawnBefore);
    EXPECT_EQ(redefineBlock(L"missing", {}, {own}), Failed);
    EXPECT_EQ(redefineBlock(L"", {}, {own}), NullBlockName);
    EXPECT_THAT(contents(), ElementsAre(oldLine));
    EXPECT_EQ(origin(), Point(0, 0));
    EXPECT_FALSE(own.isErased());
}

TEST_F(Rebuilding, JoinsLinesToAPolylineAndRestoresTheSnaps)
{
    const AcDbObjectId polyline = add(Polyline{{{0, 900}, {100, 900}}});
    // It ends where the polyline ends, so it has to be joined backwards, giving (100,950) as the
    // new last vertex.
    const AcDbObjectId line = add(Line{{100, 950}, {100, 900}});
    CVykUtil::setSysVarInt(L"OSMODE", 35);
    run([&] { joinWithPedit(polyline, {line}); });

    EXPECT_EQ(polylineOf(polyline), (Polyline{{{0, 900}, {100, 900}, {100, 950}}}));
    int osMode = 0;
    CVykUtil::getSysVarInt(L"OSMODE", osMode);
    EXPECT_EQ(osMode, 35);
}

struct Annotations : HostTest {};

TEST_F(Annotations, ADimensionIsReadByItsKindAndItsTextMoved)
{
    const double upright = std::numbers::pi / 2;
    DimTextInfo info;
    info.dimensionId = add(std::make_unique<AcDbRotatedDimension>(upright, AcGePoint3d(30, 0, 0),
                                                                  AcGePoint3d(0, 910, 0), AcGePoint3d(-200, 910, 0)));
    double rotation = 0;
    EXPECT_FALSE(info.readAlignedDimension(info.xLine1Point, info.xLine2Point, info.dimLinePoint, info.textPosition));
    ASSERT_TRUE(
        info.readRotatedDimension(info.xLine1Point, info.xLine2Point, info.dimLinePoint, info.textPosition, &rotation));
    EXPECT_DOUBLE_EQ(rotation, upright);
    // A rotated dimension measures along its own direction: 910 upwards, not the distance of about
    // 910.5 between the two points.
    EXPECT_NEAR(info.measuredLength(), 910, kTolerance);
    EXPECT_EQ(info.extensionDirection(), AcGeVector3d(-1, 0, 0));
    EXPECT_EQ(info.dimLineDirection(), AcGeVector3d(0, -1, 0));

    EXPECT_TRUE(setDimensionTextPosition(info.dimensionId, {-300, 1200, 0}));
    EXPECT_EQ(textOf(getDimensionMTextId(info)).place, Point(-300, 1200));
    EXPECT_NEAR(getMTextRotation(getDimensionMTextId(info)), upright, kTolerance);

    info.dimensionId = add(Line{{0, 0}, {1, 0}});
    EXPECT_FALSE(setDimensionTextPosition(info.dimensionId, {}));
    EXPECT_TRUE(getDimensionMTextId(info).isNull());
}

TEST_F(Annotations, AMultilineTextIsFramedWithASixthOfItsHeight)
{
    CVykMText text;
    text.setCachedContents(L"面積");
    text.setCachedTextHeight(6);
    ASSERT_EQ(text.create(), Ok);

    std::vector<double> size;
    AcDbExtents frame;
    ASSERT_TRUE(getMTextSize(text.id(), size));
    ASSERT_TRUE(getMTextFrameExtents(text.id(), frame));
    // Two full-width characters of height 6 make 12 by 6. The margin is 6 / 6 = 1 on each side, so
    // the frame runs from (-1,-1) to (13,7).
    EXPECT_THAT(size, ElementsAre(DoubleEq(12), DoubleEq(6)));
    EXPECT_EQ(Point(frame.minPoint()), Point(-1, -1));
    EXPECT_EQ(Point(frame.maxPoint()), Point(13, 7));

    const AcDbObjectId singleLine = add(Text{"a", {0, 0}, 6});
    // For an entity of another kind the size comes back empty with a true result, so the result
    // alone does not tell that there is a size.
    EXPECT_TRUE(getMTextSize(singleLine, size));
    EXPECT_THAT(size, IsEmpty());
    EXPECT_FALSE(getMTextFrameExtents(singleLine, frame));
}

} // namespace
