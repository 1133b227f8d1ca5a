// The wrappers of texts, tables, dimensions and dimension styles.
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/annotation/CVykDimStyleDef.h"
#include "wrap/annotation/CVykDimension.h"
#include "wrap/annotation/CVykMText.h"
#include "wrap/annotation/CVykTable.h"
#include "wrap/annotation/CVykText.h"
#include "wrap/geometry/Angles.h"

#include <host/Dimensions.h>

using namespace support;
using testing::ElementsAre;
using enum VykResultCode;

namespace {

using AnnotationWrapper = HostTest;

TableCellRecord cellAt(int row, int column, const ACHAR* pText)
{
    return {.text = pText, .row = row, .column = column};
}

TEST_F(AnnotationWrapper, ATextIsCentredOnItsPosition)
{
    CVykText text;
    text.setCachedText(L"和室");
    text.setCachedPosition(Point{100, 50});
    text.setCachedHeight(10);
    double width = 0, height = 0;
    text.getTextExtents(width, height);
    EXPECT_EQ(Point(width, height), Point(20, 10));
    ASSERT_EQ(text.create(), Ok);
    EXPECT_EQ(extentsOf(text.id()), (Box{90, 45, 110, 55}));

    CVykText read;
    ASSERT_EQ(read.attach(text.id()), Ok);
    EXPECT_EQ(Point(read.getCachedAlignmentPoint()), Point(100, 50));
    EXPECT_EQ(Point(read.getCachedPosition()), Point(90, 45));
    EXPECT_EQ(read.attach(add(std::make_unique<AcDbAttributeDefinition>())), Failed);
    EXPECT_EQ(read.id(), text.id());
}

TEST_F(AnnotationWrapper, OnlySomeTextSettersReachTheCache)
{
    CVykText text;
    EXPECT_EQ(text.getWidthFactor(), -1);
    EXPECT_EQ(text.setWidthFactor(2), Failed);
    EXPECT_EQ(text.setRotation(kQuarterTurn), Ok);
    text.setCachedText(L"A");
    text.setCachedHeight(10);
    text.create();
    text.setHeight(20);
    text.setTextString(L"B");
    text.setRotation(kHalfTurn);
    text.create();
    EXPECT_THAT(texts(), ElementsAre(Text{"B", {0, 0}, 20, 180}, Text{"A", {0, 0}, 10, 180}));

    constexpr int kNoSuchMode = 7;
    text.setHorizontalMode(kNoSuchMode);
    EXPECT_EQ(Opened<AcDbText>(text.id())->horizontalMode(), AcDb::kTextLeft);
    text.create();
    EXPECT_EQ(Opened<AcDbText>(text.id())->horizontalMode(), AcDb::kTextFit);
}

TEST_F(AnnotationWrapper, AMultilineTextReadsBack)
{
    CVykMText made, read;
    made.setCachedContents(L"12.5");
    made.setCachedLocation(Point{3, 4});
    made.setCachedTextHeight(8);
    ASSERT_EQ(made.create(), Ok);
    ASSERT_EQ(read.attach(made.id()), Ok);
    EXPECT_EQ(read.setContents(read.getCachedContents() + L"㎡"), Ok);
    EXPECT_THAT(texts(), ElementsAre(Text{"12.5㎡", {3, 4}, 8}));
    read.erase();
    EXPECT_EQ(read.getTextHeight(), 8);
}

TEST_F(AnnotationWrapper, ATableGrowsByRowsAndStopsFillingAtABadCell)
{
    CVykTable table;
    table.setNumColumns(2);
    ASSERT_EQ(table.create(), Ok);
    table.appendRows(30, 1);
    table.appendRowsLikeLast(1);
    EXPECT_EQ(extentsOf(table.id()), (Box{0, -160, 100, 0}));

    TableCellRecord styled = cellAt(1, 1, L"b");
    styled.setTextHeight(12);
    styled.setHasTextHeight(true);
    styled.setTextStyleName(L"MISSING");
    styled.setHasTextStyle(true);
    EXPECT_EQ(table.setCells({cellAt(1, 0, L"a"), styled, cellAt(9, 0, L"bad"), cellAt(2, 0, L"late")}), InvalidInput);
    table.setTextString(0, 0, L"title");
    EXPECT_EQ(table.mergeCells(0, 0, 0, 1), Ok);
    EXPECT_EQ(tableCells(), (TableCells{{"title", ""}, {"a", "b"}, {"", ""}}));

    double height = 0;
    table.getCellTextHeight(1, 1, height);
    EXPECT_EQ(height, 12);
    std::vector<TableCellRecord> cells;
    table.getAllCells(cells);
    EXPECT_EQ(cells.at(1).text, L"a");
    CString sStyle;
    table.getTableStyleName(sStyle);
    EXPECT_EQ(sStyle, L"Standard");
}

TEST_F(AnnotationWrapper, ACopiedDimensionStyleScalesTheMeasurement)
{
    CVykDimension dimension;
    EXPECT_EQ(dimension.attachEntity(CVykEntity(add(Line{{0, 0}, {1, 0}}))), Failed);
    const AcDbObjectId id = add(std::make_unique<AcDbAlignedDimension>(Point{0, 0}, Point{1234.6, 0}, Point{0, 100}));
    ASSERT_EQ(dimension.attachEntity(CVykEntity(id)), Ok);
    EXPECT_EQ(dimension.getMeasurementText(), L"1235");

    CVykDimStyleDef style;
    AcDbObjectId standardId, halfId, againId;
    style.getCurrentId(standardId);
    EXPECT_EQ(style.has(L"HALF"), NotFound);
    EXPECT_EQ(dimension.setStyleByName(L"HALF"), KeyNotFound);
    ASSERT_EQ(style.createCopy(standardId, L"HALF", halfId, true, 0.5), Ok);
    ASSERT_EQ(style.createCopy(standardId, L"HALF", againId, true, 9), Ok);
    EXPECT_EQ(againId, halfId);
    ASSERT_EQ(dimension.setStyle(style), Ok);
    EXPECT_EQ(dimension.getMeasurementText(), L"617");

    ASSERT_EQ(style.setCurrent(), Ok);
    CString sCurrent;
    style.getCurrentName(sCurrent);
    EXPECT_EQ(sCurrent, L"HALF");
}

} // namespace
