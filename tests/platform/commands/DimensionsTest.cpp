/*
 * Plays the dimension commands in the host and compares the geometry of the entities they make.
 * The steps given to play stand for the user's input; afterwards the drawing is read back as a
 * list of plain records in entity order, compared with a tolerance and printed legibly on failure.
 * In the chained tests the first command creates the dimension that the later ones build on, so
 * the order of the calls matters.
 */
#include "database/Access.h"
#include "editor/Screen.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Dimensions.h>

#include <numbers>

using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

using Dimensions = HostTest;

// The expected dimLine is not the point the user picked but the place where the dimension line
// meets the second extension line. aligned comes last with a default, so rows for rotated
// dimensions can leave it out.
struct Measured {
    Point xLine1;
    Point xLine2;
    Point dimLine;
    double length = 0;
    bool aligned = false;

    bool operator==(const Measured& other) const
    {
        // Projected points carry rounding error, so coordinates and lengths are compared to within
        // 1e-6.
        auto near = [](Point a, Point b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; };
        return near(xLine1, other.xLine1) && near(xLine2, other.xLine2) && near(dimLine, other.dimLine) &&
               std::abs(length - other.length) < 1e-6 && aligned == other.aligned;
    }
    friend std::ostream& operator<<(std::ostream& out, const Measured& m)
    {
        return out << (m.aligned ? "aligned " : "rotated ") << m.xLine1.x << "," << m.xLine1.y << " " << m.xLine2.x
                   << "," << m.xLine2.y << " line " << m.dimLine.x << "," << m.dimLine.y << " = " << m.length;
    }
};

Measured measuredBy(const host::LinearDimension& dimension)
{
    double length = 0;
    dimension.measurement(length);
    return {dimension.xLine1Point(), dimension.xLine2Point(), dimension.dimLinePoint(), length,
            AcDbAlignedDimension::cast(&dimension) != nullptr};
}

std::vector<Measured> dimensions()
{
    std::vector<Measured> found;
    for (const AcDbObjectId id : entities())
        if (const auto* dimension = host::LinearDimension::of(host::peek(id)))
            found.push_back(measuredBy(*dimension));
    return found;
}

double baselineSpacing()
{
    // Reads the newest entity, which must be a linear dimension, so call this straight after
    // creating one. The stored spacing is multiplied by the overall scale to give drawing units.
    const auto* dimension = host::LinearDimension::of(host::peek(lastEntity()));
    return dimension->real(host::DimVar::Dli) * dimension->dimscale();
}

TEST_F(Dimensions, LinearMeasuresAcrossOrUpAndDownByWhereTheLineGoes)
{
    struct Row {
        Steps location;
        Measured expected;
    };
    // The points span 300 across and 400 up. A location above or below them measures across, one
    // beside them measures up and down. The last two rows use H and V to force the other direction
    // at the same locations: with H, (900, 200) puts the line at y = 200, which meets the second
    // extension line at (300, 200).
    const Row rows[] = {
        {Point{150, 800}, {{0, 0}, {300, 400}, {300, 800}, 300}},
        {Point{150, -200}, {{0, 0}, {300, 400}, {300, -200}, 300}},
        {Point{900, 200}, {{0, 0}, {300, 400}, {900, 400}, 400}},
        {{"H", Point{900, 200}}, {{0, 0}, {300, 400}, {300, 200}, 300}},
        {{"V", Point{150, 800}}, {{0, 0}, {300, 400}, {150, 400}, 400}},
    };
    for (const auto& [location, expected] : rows) {
        // Starting afresh for each row keeps the list at one dimension.
        newDrawing();
        play("DIMLINEAR", Point{0, 0}, Point{300, 400}, location);
        EXPECT_THAT(dimensions(), ElementsAre(expected));
    }
}

TEST_F(Dimensions, LinearTurnsToAGivenAngleAndTakesAText)
{
    // Turned by 90 degrees, the line runs vertically through x = -100 and measures 400. The typed
    // text changes what is shown, not the measurement.
    play("DIMLINEAR", Point{0, 0}, Point{300, 400}, "R", 90, "T", "柱芯", Point{-100, 0});
    const auto* dimension = AcDbRotatedDimension::cast(host::peek(lastEntity()));
    ASSERT_TRUE(dimension);
    EXPECT_NEAR(dimension->rotation(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(std::wstring(dimension->dimensionText()), L"柱芯");
    EXPECT_THAT(dimensions(), ElementsAre(Measured{{0, 0}, {300, 400}, {-100, 400}, 400}));
}

TEST_F(Dimensions, AlignedMeasuresBetweenItsPoints)
{
    // The points are 500 apart (300, 400, 500). The location is 500 off the line along the normal
    // (-0.8, 0.6), so the dimension line meets the second extension line at (300 - 400, 400 + 300)
    // = (-100, 700).
    play("DIMALIGNED", Point{0, 0}, Point{300, 400}, Point{-400, 300});
    EXPECT_THAT(dimensions(), ElementsAre(Measured{{0, 0}, {300, 400}, {-100, 700}, 500, true}));
}

TEST_F(Dimensions, TheLineFollowsTheCursorBeforeItIsPlaced)
{
    // The check runs between the cursor move and the pick, while the dimension exists just as a
    // preview.
    play("DIMLINEAR", Point{0, 0}, Point{1000, 0}, moveTo({500, -300}), then([] {
             const auto* shown = host::LinearDimension::of(host::overlay().preview.entity);
             ASSERT_TRUE(shown);
             EXPECT_EQ(measuredBy(*shown), (Measured{{0, 0}, {1000, 0}, {1000, -300}, 1000}));
         }),
         Point{500, -300});
}

TEST_F(Dimensions, ContinuedOnesGoOnFromTheEndOfTheLast)
{
    play("DIMLINEAR", Point{0, 0}, Point{1000, 0}, Point{500, -300});
    // Each new dimension starts where the one before ended and keeps its line at y = -300; enter
    // ends the chain.
    play("DIMCONTINUE", Point{2000, 0}, Point{3500, 0}, enter);
    EXPECT_THAT(dimensions(), ElementsAre(Measured{{0, 0}, {1000, 0}, {1000, -300}, 1000},
                                          Measured{{1000, 0}, {2000, 0}, {2000, -300}, 1000},
                                          Measured{{2000, 0}, {3500, 0}, {3500, -300}, 1500}));
}

TEST_F(Dimensions, BaselineOnesStartAtTheFirstOriginAndStackOutwards)
{
    play("DIMLINEAR", Point{0, 0}, Point{1000, 0}, Point{500, -300});
    // Taken before DIMBASELINE runs, while the base dimension is still the newest entity.
    const double spacing = baselineSpacing();
    ASSERT_GT(spacing, 0);
    // Both start from the base's first origin, and each line lies one spacing further from the
    // measured points: -300 - spacing, then -300 - 2 * spacing.
    play("DIMBASELINE", Point{2000, 0}, Point{3500, 0}, enter);
    EXPECT_THAT(dimensions(), ElementsAre(Measured{{0, 0}, {1000, 0}, {1000, -300}, 1000},
                                          Measured{{0, 0}, {2000, 0}, {2000, -300 - spacing}, 2000},
                                          Measured{{0, 0}, {3500, 0}, {3500, -300 - 2 * spacing}, 3500}));
}

TEST_F(Dimensions, AChainTakesBackItsLastAndGoesOnFromAnother)
{
    play("DIMALIGNED", Point{0, 0}, Point{0, 1000}, Point{-300, 500});
    play("DIMLINEAR", Point{0, 2000}, Point{1000, 2000}, Point{500, 2300});
    // The chain starts from the newest dimension, the linear one. U drops the piece to 1800, S
    // picks the aligned dimension by its line, and the next piece runs from that one's end at (0,
    // 1000) to (0, 1600), 600 long and aligned like its base. Two bases and one piece make three.
    play("DIMCONTINUE", Point{1800, 2000}, "U", "S", Point{-300, 500}, Point{0, 1600}, enter);
    EXPECT_THAT(dimensions(), SizeIs(3));
    EXPECT_EQ(dimensions().back(), (Measured{{0, 1000}, {0, 1600}, {-300, 1600}, 600, true}));
}

} // namespace
