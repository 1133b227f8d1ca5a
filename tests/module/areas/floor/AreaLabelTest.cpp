#include "../AreaTest.h"

#include "wrap/CVykUtil.h"

#include <cmath>
#include <random>

namespace {

using namespace support;
using namespace testing;

struct AreaLabel : AreaTest {
    void labelIn(const char* unit, bool roundFlag, bool showUnit = true)
    {
        writeSetting("PolyAreaSet", "AreaType", unit);
        writeSetting("PolyAreaSet", "RoundFlag", roundFlag ? 1 : 0);
        writeSetting("PolyAreaSet", "DispAreaTypeFlag", showUnit ? 1 : 0);
        reloadModule();
        CVykUtil::setSysVarInt(L"LUPREC", 4);
    }
};

TEST_F(AreaLabel, ASquareOfThreeMetresInEachUnit)
{
    const std::tuple<const char*, bool, bool, std::string> cases[] = {
        {"1", true, true, "9.00\\A1;m{\\H0.7x;\\S2^;}"},
        {"2", true, true, "2.73坪"}, // 9 / 3.3 = 2.7272...
        {"2", false, true, "2.72坪"},
        {"0", true, false, "9000000.00"},
    };
    for (const auto& [unit, roundFlag, showUnit, expected] : cases) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kFigureLayer);
        labelIn(unit, roundFlag, showUnit);
        add(Polyline{{{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}, true});
        play("VORNADDAREAPOLY", Point{1500, 0}, enter, enter);
        EXPECT_THAT(texts(kFigureLayer), ElementsAre(Text{expected, {1500, 1500}, 300, 0}));
    }
}

TEST_F(AreaLabel, OnlyPolylinesAreLabelledEachAtTheMeanOfItsPoints)
{
    labelIn("1", true);
    // An open polyline has an area too; an arc counts with three of its points.
    add(Polyline{{{0, 0}, {2000, 0}, {2000, 1000}}, false});
    add(Polyline{{{5000, 0}, {7000, 0}, {7000, 2000}, {5000, 2000}}, true, {0, 1}});
    add(Circle{{0, 10000}, 500});
    play("VORNADDAREAPOLY", window(Point{-1000, -1000}, Point{8000, 11000}), enter, enter);
    // The bulge of 1 is a half circle of radius 1 m to the right of (7000, 0)-(7000, 2000).
    const double area = 2 * 2 + 3.14159265358979 * 1 * 1 / 2;
    std::vector<std::string> shown = textContents(kFigureLayer);
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_EQ(shown[0], "1.00\\A1;m{\\H0.7x;\\S2^;}");
    EXPECT_EQ(shown[1],
              (std::ostringstream() << std::fixed << std::setprecision(2) << area).str() + "\\A1;m{\\H0.7x;\\S2^;}");
    // (0,0) (2000,0) (2000,1000); then the vertices and the middle of the arc at (8000, 1000).
    EXPECT_EQ(texts(kFigureLayer)[0].place, Point(4000.0 / 3, 1000.0 / 3));
    EXPECT_EQ(texts(kFigureLayer)[1].place, Point((5000 + 7000 + 8000 + 7000 + 5000) / 5.0, 5000 / 5.0));
}

TEST_F(AreaLabel, APolylineThatThePersonDrawsWithAnArcIsLabelled)
{
    labelIn("1", true);
    play("PLINE", Point{0, 0}, "@4000,0", "A", "@0,2000", "L", "@-4000,0", "C");
    play("VORNADDAREAPOLY", Point{2000, 0}, enter, enter);
    // The arc leaves eastwards, so it is the half circle of radius 1 m east of (4000,0)-(4000,2000).
    const double area = 4 * 2 + 3.14159265358979 * 1 * 1 / 2;
    EXPECT_THAT(textContents(kFigureLayer),
                ElementsAre((std::ostringstream() << std::fixed << std::setprecision(2) << area).str() +
                            "\\A1;m{\\H0.7x;\\S2^;}"));
}

// The area between a flat arc and its chord, c^2 b / 3 + c^2 b^3 / 15 - ..., to far more digits than a label shows.
long double areaUnderFlatArc(long double chord, long double bulge)
{
    long double sum = 8 * bulge / 3;
    long double power = bulge;
    for (int n = 2; n < 8; ++n) {
        power *= bulge * bulge;
        const long double coefficient = 1.0L / (2 * n + 1) - 2.0L / (2 * n - 1) + 1.0L / (2 * n - 3);
        sum += (n % 2 == 0 ? coefficient : -coefficient) * power;
    }
    return chord * chord / 8 * sum;
}

// Half up to four decimals, as the drawing's LUPREC gives them, then half up to the label's own.
std::string labelOf(long double area, int precision)
{
    const auto tenThousandths = static_cast<long long>(std::floor(area * 10000 + 0.5L));
    long long scale = 1;
    for (int digit = precision; digit < 4; ++digit)
        scale *= 10;
    const long long shown = (tenThousandths + scale / 2) / scale;
    std::string text = std::to_string(shown);
    if (precision > 0)
        text.insert(text.size() - precision, ".");
    return text;
}

// Outlines of a few metres whose one edge rises a hair over its length, labelled in mm² at every precision.
TEST_F(AreaLabel, AFlatArcKeepsTheLowDigitsAtEveryPrecision)
{
    struct Outline {
        Point corner;
        double width, height, bulge;
    };
    std::vector<Outline> outlines{{{0, 0}, 20000, 10000, 1e-7}};
    std::mt19937 random(26);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 7; ++round) {
        const Point corner{std::round(unit(random) * 2e6) - 1e6, 100000.0 * (round + 1)};
        outlines.push_back({corner, std::round(1000 + unit(random) * 29000), std::round(1000 + unit(random) * 9000),
                            1e-9 * std::pow(1e5, unit(random))});
    }
    for (int precision = 0; precision <= 4; ++precision) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kFigureLayer);
        writeSetting("PolyAreaSet", "Precision", precision);
        labelIn("0", true, false);
        std::vector<std::string> expected;
        for (const auto& [corner, width, height, bulge] : outlines) {
            const auto at = [&](double dx, double dy) { return Point{corner.x + dx, corner.y + dy}; };
            add(Polyline{{at(0, 0), at(width, 0), at(width, height), at(0, height)}, true, {bulge}});
            play("VORNADDAREAPOLY", at(width, height / 2), enter, enter);
            expected.push_back(
                labelOf(static_cast<long double>(width) * height + areaUnderFlatArc(width, bulge), precision));
        }
        EXPECT_THAT(textContents(kFigureLayer), ElementsAreArray(expected)) << precision << " decimals";
    }
}

} // namespace
