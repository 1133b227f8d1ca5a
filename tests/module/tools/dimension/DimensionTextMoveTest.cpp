#include "support/ModuleTest.h"

#include "database/Access.h"

#include <host/Blocks.h>
#include <host/Dimensions.h>
#include <host/Texts.h>

#include <numbers>

namespace {

using namespace support;
using namespace testing;

constexpr double kSpan = 455;

struct DimensionTextMoves : ModuleTest {
    // Texts above their lines, wider than the dimensions, and far enough above them that a flipped one clears its
    // neighbours.
    static AcDbObjectId addDimension(Point from, Point to, Point line, double rotation = 0)
    {
        auto dimension = std::make_unique<AcDbRotatedDimension>(rotation, from, to, line);
        dimension->setVariable(host::DimVar::Txt, 300.0);
        dimension->setVariable(host::DimVar::Tad, 1);
        dimension->setVariable(host::DimVar::Tih, 0);
        dimension->setVariable(host::DimVar::Gap, 100.0);
        return add(std::move(dimension));
    }

    static std::vector<AcDbObjectId> addRowOf(int count, double lineY)
    {
        std::vector<AcDbObjectId> row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.push_back(addDimension({i * kSpan, 0}, {(i + 1) * kSpan, 0}, {0, lineY}));
        return row;
    }

    static Point textOf(AcDbObjectId id) { return host::peek<AcDbDimension>(id)->textPosition(); }

    static std::vector<Point> textsOf(const std::vector<AcDbObjectId>& ids)
    {
        std::vector<Point> places;
        places.reserve(ids.size());
        for (const AcDbObjectId id : ids)
            places.push_back(textOf(id));
        return places;
    }

    // The actual width and height of the dimension's text.
    static std::pair<double, double> textSize(AcDbObjectId id)
    {
        const auto* block = host::peek<AcDbBlockTableRecord>(host::peek<AcDbDimension>(id)->dimBlockId());
        for (const AcDbObjectId part : block->entityIds())
            if (const auto* text = host::peek<AcDbMText>(part))
                return {text->actualWidth(), text->actualHeight()};
        return {0, 0};
    }

    static Point mirrored(Point text, double lineY) { return {text.x, 2 * lineY - text.y}; }
};

TEST_F(DimensionTextMoves, EverySecondCollidingTextGoesToTheOtherSide)
{
    const auto row = addRowOf(5, -500);
    const auto before = textsOf(row);
    ASSERT_GT(before[0].y, -500);
    play("VORNMVDIMTXTUD", window({-100, -1000}, {2400, 100}), enter, enter);
    EXPECT_THAT(textsOf(row),
                ElementsAre(before[0], mirrored(before[1], -500), before[2], mirrored(before[3], -500), before[4]));
}

TEST_F(DimensionTextMoves, AnOverallDimensionMovesOnlyWhenItCollides)
{
    const auto row = addRowOf(5, -500);
    const AcDbObjectId overall = addDimension({0, 0}, {5 * kSpan, 0}, {0, -1500});
    const Point overallText = textOf(overall);
    const auto before = textsOf(row);
    play("VORNMVDIMTXTUD", window({-100, -2000}, {2400, 100}), enter, enter);
    EXPECT_EQ(textOf(overall), overallText);
    EXPECT_EQ(textOf(row[1]), mirrored(before[1], -500));

    // The same overall dimension close enough for the flipped texts to reach it.
    newDrawing();
    const auto near = addRowOf(3, -500);
    const AcDbObjectId close = addDimension({0, 0}, {3 * kSpan, 0}, {0, -700});
    const Point closeText = textOf(close);
    play("VORNMVDIMTXTUD", window({-100, -2000}, {2400, 100}), enter, enter);
    EXPECT_EQ(textOf(close), mirrored(closeText, -700));
}

TEST_F(DimensionTextMoves, LeftRightOnTwoMovesOnlyTheFirstOutward)
{
    const auto row = addRowOf(2, -500);
    const Point first = textOf(row[0]);
    const Point second = textOf(row[1]);
    const auto [width, height] = textSize(row[0]);
    play("VORNMVDIMTXTLR", window({-100, -1000}, {1000, 100}), enter, enter);
    EXPECT_EQ(textOf(row[0]), (Point{-(width / 2 + height / 4), first.y}));
    EXPECT_EQ(textOf(row[1]), second);
}

TEST_F(DimensionTextMoves, AVerticalChainMovesItsFirstTextDownAndItsLastUp)
{
    std::vector<AcDbObjectId> column;
    column.reserve(3);
    for (int i = 0; i < 3; ++i)
        column.push_back(addDimension({0, i * kSpan}, {0, (i + 1) * kSpan}, {-500, 0}, std::numbers::pi / 2));
    const auto before = textsOf(column);
    const auto [width, height] = textSize(column[0]);
    play("VORNMVDIMTXTLR", window({-1000, -100}, {100, 1500}), enter, enter);
    EXPECT_THAT(textsOf(column), ElementsAre(Point{before[0].x, -(width / 2 + height / 4)}, before[1],
                                             Point{before[2].x, 3 * kSpan + width / 2 + height / 4}));
}

TEST_F(DimensionTextMoves, MovingOutwardFirstThenFlipsWhatStillCollides)
{
    const auto row = addRowOf(3, -500);
    const auto before = textsOf(row);
    const auto [width, height] = textSize(row[0]);
    play("VORNMVDIMTXT", window({-100, -1000}, {2000, 100}), enter, enter);
    EXPECT_THAT(textsOf(row), ElementsAre(Point{-(width / 2 + height / 4), before[0].y}, before[1],
                                          Point{3 * kSpan + width / 2 + height / 4, before[2].y}));
}

TEST_F(DimensionTextMoves, OneDimensionAloneChangesNothing)
{
    const auto row = addRowOf(1, -500);
    const Point before = textOf(row[0]);
    for (const char* command : {"VORNMVDIMTXT", "VORNMVDIMTXTUD", "VORNMVDIMTXTLR"})
        play(command, window({-100, -1000}, {1000, 100}), enter, enter);
    EXPECT_EQ(textOf(row[0]), before);
}

} // namespace
