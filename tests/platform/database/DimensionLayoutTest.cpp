/*
 * Checks the measurement text and the geometry of a dimension as plain calculations, without a
 * drawing or the host. One part turns a number and a format into text. The other passes points, a
 * look and a label to layOutDimension and compares the lines, heads and text place that come back.
 * The look and label below are shared, so the expected coordinates are sums of their sizes.
 */
#include "database/dimensions/DimensionLayout.h"
#include "database/dimensions/MeasurementText.h"

#include <gtest/gtest.h>

namespace host {
namespace {

const DimensionLook kLook{.ends = {}, .headSize = 10, .originGap = 5, .extension = 8, .textGap = 2};
// A label 40 wide and 20 high with no place given, so the layout chooses one.
const DimensionLabel kLabel{40, 20, {}};

TEST(MeasurementText, FollowsTheFormat)
{
    const auto format = [](int decimals, bool dropsZeros = false, const wchar_t* pattern = L"") {
        return MeasurementFormat{decimals, 0, dropsZeros, dropsZeros, L'.', pattern};
    };
    // A value this close below a half counts as the half and goes up, while 227.499 goes down.
    // Likewise 1.005, which in binary lies slightly below its decimal value, still gives 1.01.
    EXPECT_EQ(measurementText(227.49999999, format(0)), L"228");
    EXPECT_EQ(measurementText(227.499, format(0)), L"227");
    EXPECT_EQ(measurementText(1.005, format(2)), L"1.01");
    EXPECT_EQ(measurementText(900, format(2)), L"900.00");
    EXPECT_EQ(measurementText(900, format(2, true)), L"900");
    EXPECT_EQ(measurementText(0.5, format(2, true)), L".5");
    // With both kinds of zeros dropped, a zero still leaves one digit.
    EXPECT_EQ(measurementText(0, format(2, true)), L"0");
    // 913 is first rounded to a multiple of 5, then written with one decimal and a comma. A
    // pattern without <> is put after the number.
    EXPECT_EQ(measurementText(913, {1, 5, false, false, L',', L"mm"}), L"915,0mm");
    // The last argument is the dimension's own text: its <> stands for the measurement already
    // formatted by the pattern. Without <> it replaces the measurement, and a single blank leaves
    // no text.
    EXPECT_EQ(measurementText(910, format(0, false, L"@<>"), L"約<>"), L"約@910");
    EXPECT_EQ(measurementText(910, format(0), L"有効"), L"有効");
    EXPECT_EQ(measurementText(910, format(0), L" "), L"");
}

TEST(DimensionLayout, LinesRunFromTheOriginsToTheDimensionLine)
{
    const DimensionLayout layout = layOutDimension({{{{0, 0}, {100, 30}}}, {7, 80}, {1, 0}}, kLook, kLabel);
    ASSERT_EQ(layout.extensionLines.size(), 2u);
    // From the origin's y 30 plus the gap of 5, to the dimension line at 80 plus the extension of
    // 8.
    EXPECT_EQ(layout.extensionLines[1].from, AcGePoint2d(100, 35));
    EXPECT_EQ(layout.extensionLines[1].to, AcGePoint2d(100, 88));
    ASSERT_EQ(layout.dimensionLines.size(), 1u);
    EXPECT_EQ(layout.dimensionLines[0].from, AcGePoint2d(0, 80));
    EXPECT_EQ(layout.dimensionLines[0].to, AcGePoint2d(100, 80));
    EXPECT_EQ(AcGePoint2d() + layout.heads.at(0).direction, AcGePoint2d(-1, 0));
}

TEST(DimensionLayout, TheTextIsAboveOrLeftOfTheLineWhicheverWayItWasDrawn)
{
    struct Case {
        AcGeVector2d direction;
        AcGeVector2d lift;
    };
    // The lift is half the text height plus the gap, 10 + 2. The last two directions are vertical
    // but for rounding noise, which must not flip the text to the other side.
    for (auto [direction, lift] : {Case{{1, 0}, {0, 12}},
                                   {{-1, 0}, {0, 12}},
                                   {{0, 1}, {-12, 0}},
                                   {{0, -1}, {-12, 0}},
                                   {{1e-13, -1}, {-12, 0}},
                                   {{-1e-13, 1}, {-12, 0}}}) {
        const AcGePoint2d start;
        const DimensionLayout layout =
            layOutDimension({{start, start + direction * 100}, start, direction}, kLook, kLabel);
        EXPECT_EQ(layout.textCentre, start + direction * 50 + lift);
        EXPECT_NEAR(std::sin(layout.textRotation), std::abs(direction.y), 1e-9);
    }
}

TEST(DimensionLayout, ATextOnTheLineInterruptsIt)
{
    const DimensionLayout layout =
        layOutDimension({{{{0, 0}, {100, 0}}}, {0, 50}, {1, 0}}, kLook, {40, 20, {{30, 55}}});
    ASSERT_EQ(layout.dimensionLines.size(), 2u);
    // The text centre is at x 30, so the break is half the width plus the gap to either side: 30 -
    // 22 = 8 and 30 + 22 = 52.
    EXPECT_EQ(layout.dimensionLines[0].to, AcGePoint2d(8, 50));
    EXPECT_EQ(layout.dimensionLines[1].from, AcGePoint2d(52, 50));
}

TEST(DimensionLayout, ArrowsWithoutRoomGoOutsideAndDotsStay)
{
    DimensionLook look = kLook;
    look.ends[1].isArrow = false;
    const DimensionLayout layout = layOutDimension({{{{0, 0}, {15, 0}}}, {0, 50}, {1, 0}}, look, kLabel);
    // Two heads of 10 don't fit into 15, so the arrow turns to point inwards and the line starts
    // two head sizes out, at -20. The dot at the other end needs no such tail, and the line stops
    // at 15.
    EXPECT_EQ(AcGePoint2d() + layout.heads.at(0).direction, AcGePoint2d(1, 0));
    EXPECT_EQ(layout.dimensionLines.at(0).from, AcGePoint2d(-20, 50));
    EXPECT_EQ(layout.dimensionLines.at(0).to, AcGePoint2d(15, 50));
}

} // namespace
} // namespace host
