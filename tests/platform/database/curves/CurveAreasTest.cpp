// Areas of curves with arcs, down to arcs so flat that the sector and the triangle agree in nearly every digit.
#include "Specimens.h"

#include <cmath>
#include <random>

using namespace specimens;

namespace {

// The area between an arc and its chord, from the chord and the bulge alone: c^2/8 times a power series in the bulge,
// whose terms come from expanding (1 + b^2)^2 atan(b) - b (1 - b^2). Long double, and no difference that cancels.
long double exactAreaUnderBulge(long double chord, long double bulge)
{
    const long double b = std::fabs(bulge);
    long double sum = 0;
    if (b > 0.5L) {
        const long double sweep = 4 * std::atan(b);
        const long double radius = chord * (1 + b * b) / (4 * b);
        sum = radius * radius * (sweep - std::sin(sweep)) / 2 * 8 / (chord * chord);
    } else {
        long double power = b;
        sum = 8 * b / 3;
        for (int n = 2; n < 40; ++n) {
            power *= b * b;
            const long double coefficient = 1.0L / (2 * n + 1) - 2.0L / (2 * n - 1) + 1.0L / (2 * n - 3);
            sum += (n % 2 == 0 ? coefficient : -coefficient) * power;
        }
    }
    return chord * chord / 8 * sum;
}

AcDbPolyline polylineOf(const std::vector<std::pair<AcGePoint2d, double>>& vertices)
{
    AcDbPolyline polyline;
    for (const auto& [point, bulge] : vertices)
        polyline.addVertexAt(polyline.numVerts(), point, bulge);
    polyline.setClosed(true);
    return polyline;
}

} // namespace

TEST(CurveAreas, CountEveryBulgeOfAnOutline)
{
    struct Row {
        const char* name;
        double bulge;
    };
    // A 20 m by 10 m outline whose bottom edge bulges outwards, as a floor plan's slightly curved wall.
    for (const auto [name, bulge] : {Row{"rising 0.001", 1e-7},
                                     {"rising 0.1", 1e-5},
                                     {"below an arc", 1e-8},
                                     {"hardly curved", 1e-9},
                                     {"half round", 1},
                                     {"inwards", -1e-7}}) {
        const AcDbPolyline outline =
            polylineOf({{{0, 0}, bulge}, {{20000, 0}, 0}, {{20000, 10000}, 0}, {{0, 10000}, 0}});
        const long double exact = 200000000.0L + exactAreaUnderBulge(20000, bulge) * (bulge < 0 ? -1 : 1);
        EXPECT_NEAR(ask(outline, &AcDbCurve::getArea), static_cast<double>(exact), 2e-7) << name;
    }
}

// Single segments closed by their chords, of every flatness and size, far from the origin, against the series.
TEST(CurveAreas, OfFlatArcsKeepTheirDigits)
{
    std::mt19937 random(26);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto logUniform = [&](double low, double high) { return low * std::pow(high / low, unit(random)); };
    for (int round = 0; round < 2000; ++round) {
        const AcGePoint2d from(logUniform(1, 1e7) * (unit(random) < 0.5 ? -1 : 1), logUniform(1, 1e7));
        const double chord = logUniform(1, 1e7);
        const double direction = unit(random) * 2 * host::kPi;
        const AcGePoint2d to = from + AcGeVector2d(std::cos(direction), std::sin(direction)) * chord;
        const double bulge = logUniform(1e-9, 1) * (unit(random) < 0.5 ? -1 : 1);
        SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.y << " chord " << chord << " bulge "
                                        << bulge);

        const long double dx = static_cast<long double>(to.x) - from.x;
        const long double dy = static_cast<long double>(to.y) - from.y;
        const long double exact = exactAreaUnderBulge(std::sqrt(dx * dx + dy * dy), bulge);
        EXPECT_NEAR(ask(polylineOf({{from, bulge}, {to, 0}}), &AcDbCurve::getArea), static_cast<double>(exact),
                    1e-13 * static_cast<double>(exact));

        // The same segment as an arc entity, which is measured through its sweep.
        const double sweep = 4 * std::atan(std::abs(bulge));
        const double radius = chord / (2 * std::sin(sweep / 2));
        const AcDbArc arc(AcGePoint3d(from.x, from.y, 0), radius, 0, sweep);
        const long double arcChord =
            2 * static_cast<long double>(radius) * std::sin(static_cast<long double>(sweep) / 2);
        const long double arcExact = exactAreaUnderBulge(arcChord, std::tan(static_cast<long double>(sweep) / 4));
        EXPECT_NEAR(ask(arc, &AcDbCurve::getArea), static_cast<double>(arcExact),
                    1e-12 * static_cast<double>(arcExact));
        if (testing::Test::HasFailure())
            return;
    }
}
