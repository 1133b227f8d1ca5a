#include "wrap/blocks/CVykBlock.h"

#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/blocks/CVykAttDef.h"
#include "wrap/curves/CVyk3dPolyline.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/geometry/Angles.h"

#include <host/BlockReference.h>

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum VykResultCode;

namespace {

using BlockWrapper = HostTest;

constexpr Point kBase{10, 20};
const Line kLine{kBase, {30, 20}};

/// Centred on a point 10 to the right of the base point. Its default text is its tag.
AcDbObjectId addAttributeDefinition(const ACHAR* pTag, bool constant = false)
{
    auto pDefinition = std::make_unique<AcDbAttributeDefinition>();
    pDefinition->setTag(pTag);
    pDefinition->setTextString(pTag);
    pDefinition->setConstant(constant);
    pDefinition->setHeight(3);
    pDefinition->setHorizontalMode(AcDb::kTextCenter);
    pDefinition->setAlignmentPoint(Point{kBase.x + 10, kBase.y});
    return add(std::move(pDefinition));
}

/// A wrapper that is ready to insert a block made of the entities, which leave the drawing.
CVykBlock blockOf(const ACHAR* pName, const AcDbObjectIdArray& ids)
{
    CVykBlockDef definition;
    EXPECT_EQ(definition.create(pName, kBase, ids), Ok);
    for (const AcDbObjectId id : ids)
        CVykEntity(id).erase();
    CVykBlock block;
    block.setBlockDef(definition);
    return block;
}

std::vector<Text> attributesOf(AcDbObjectId referenceId)
{
    std::vector<Text> attributes;
    for (const AcDbObjectId id : Opened<AcDbBlockReference>(referenceId)->attributeIds())
        attributes.push_back(textOf(id));
    return attributes;
}

TEST_F(BlockWrapper, DefinitionsCopyTheirSourcesAndKeepNamesUnique)
{
    const AcDbObjectId line = add(kLine);
    CVykBlockDef definition;
    ASSERT_EQ(definition.create(L"A", kBase, {line}), Ok);
    EXPECT_EQ(CVykBlockDef().create(L"a", kBase, {line}), Failed);
    ASSERT_EQ(definition.createCopy(L"B"), Ok);
    EXPECT_THAT(entities(), ElementsAre(line));

    AcGePoint3d basePoint = kBase;
    definition.getOrigin(basePoint);
    EXPECT_EQ(basePoint, AcGePoint3d::kOrigin);
    AcDbObjectIdArray ids;
    definition.getEntityIds(ids);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(lineOf(ids[0]), kLine);

    EXPECT_EQ(definition.erase(), Ok);
    EXPECT_EQ(definition.erase(), Ok);
    EXPECT_EQ(definition.attachByName(L"B"), Failed);

    CVykSS selection;
    selection.setIds({line});
    ASSERT_EQ(definition.createAnonymous(selection, kBase), Ok);
    CString sName;
    definition.getName(sName);
    EXPECT_EQ(CVykBlockDef().attachByName(sName), Ok);
}

TEST_F(BlockWrapper, AFailedDefinitionLeavesNothingBehind)
{
    const AcDbObjectId erased = add(kLine);
    CVykEntity(erased).erase();
    EXPECT_NE(CVykBlockDef().create(L"A", kBase, {erased}), Ok);
    EXPECT_EQ(CVykBlockDef().insertDrawing(L"A", modulePath("missing.dwg").c_str()), NotFound);
    EXPECT_THAT(blockNames(), Not(Contains("A")));
    EXPECT_EQ(CVykBlock().insert(), NullObjectId);
    EXPECT_TRUE(entities().empty());
}

TEST_F(BlockWrapper, AFileBecomesABlock)
{
    add(kLine);
    saveDrawing(tempPath("unit.dwg"));
    newDrawing();
    CVykBlockDef definition;
    ASSERT_EQ(definition.insertDrawing(L"UNIT", modulePath("unit.dwg").c_str()), Ok);
    AcDbExtents extents;
    ASSERT_EQ(definition.getExtents(extents), Ok);
    EXPECT_EQ((Line{extents.minPoint(), extents.maxPoint()}), kLine);
}

TEST_F(BlockWrapper, AttributesArePlacedFromTheBasePointAndScaledEvenly)
{
    CVykBlock block = blockOf(L"A", {addAttributeDefinition(L"MARK"), addAttributeDefinition(L"FIXED", true)});
    block.setPosition(Point{100, 100});
    block.setRotation(kQuarterTurn);
    block.setScaleFactors({2, 3, 1});
    ASSERT_EQ(block.insert(), Ok);
    EXPECT_THAT(attributesOf(block.id()), ElementsAre(Text{"MARK", {100, 120}, 6, 90}));
}

TEST_F(BlockWrapper, AttributesAreFoundByExactTag)
{
    const AcDbObjectId mark = addAttributeDefinition(L"MARK");
    CVykAttDef definition;
    ASSERT_EQ(definition.attach(mark), Ok);
    EXPECT_EQ(definition.getTag(), L"MARK");

    CVykBlock inserted = blockOf(L"A", {mark, addAttributeDefinition(L"FIXED", true)}), block;
    inserted.insert();
    ASSERT_EQ(block.attach(inserted.id()), Ok);
    EXPECT_EQ(block.setAttributeText(L"MARK", L"AW"), Ok);
    EXPECT_EQ(block.setAttributeText(L"mark", L"ignored"), Ok);

    CString sText;
    block.getAttributeText(L"MARK", sText);
    EXPECT_EQ(block.getAttributeText(L"OTHER", sText), Ok);
    EXPECT_EQ(sText, L"AW");
    block.getAttributeText(L"FIXED", sText);
    EXPECT_EQ(sText, L"FIXED");
    EXPECT_TRUE(block.hasAttribute(L"FIXED"));
    EXPECT_FALSE(block.hasAttribute(L"OTHER"));
}

TEST_F(BlockWrapper, ExplodingMovesEverythingExactlyOnce)
{
    CVykBlock inner = blockOf(L"INNER", {addAttributeDefinition(L"MARK")});
    inner.setPosition(kBase);
    inner.insert();
    CVyk3dPolyline polyline;
    polyline.setVertices({kLine.from, kLine.to});
    polyline.createPolyline(true, AcDb::k3dSimplePoly);

    CVykBlock outer = blockOf(L"OUTER", {add(kLine, "WALL"), inner.id(), polyline.id()});
    outer.setPosition(Point{100, 0});
    outer.setScaleFactors({2, 2, 2});
    outer.insert();
    AcDbObjectIdArray ids;
    ASSERT_EQ(outer.explode(ids), Ok);

    EXPECT_EQ(AcDbObjectIdArray(entities()), ids);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_THAT(lines("WALL"), ElementsAre(Line{{100, 0}, {140, 0}}));
    EXPECT_THAT(attributesOf(ids[1]), ElementsAre(Text{"MARK", {120, 0}, 6}));
    polyline.attach(ids[2]);
    EXPECT_THAT(polyline.getEntityVertices(), ElementsAre(Point{100, 0}, Point{140, 0}));
}

TEST_F(BlockWrapper, StretchedRoundShapesExplodeInPlace)
{
    CVykBlock block = blockOf(L"A", {add(Circle{kBase, 5}), add(Polyline{{{5, 20}, {15, 20}}, false, {1}})});
    block.setScaleFactors({2, 1, 1});
    block.insert();
    AcDbObjectIdArray ids;
    ASSERT_EQ(block.explode(ids), Ok);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(extentsOf(ids[0]), (Box{-10, -5, 10, 5}));
    EXPECT_EQ(extentsOf(ids[1]), (Box{-10, -5, 10, 0}));
}

TEST_F(BlockWrapper, PiecesIntersectButAreNeverExtended)
{
    CVykBlock block = blockOf(L"A", {add(kLine)});
    block.insert();
    AcGePoint3dArray points;
    block.intersectPiecesWithId(add(Line{{5, 1}, {5, 9}}), points, AcDb::kExtendBoth);
    block.intersectPiecesWithId(add(Line{{50, -9}, {50, 9}}), points, AcDb::kExtendBoth);
    EXPECT_THAT(points, ElementsAre(Point{5, 0}));
}

} // namespace
