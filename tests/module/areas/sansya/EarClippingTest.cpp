#include "../AreaTest.h"

#include "areas/sansya/CcmdSansya.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

using namespace support;
using namespace testing;

struct EarClipping : AreaTest {
    static double signedArea(const std::vector<Point>& outline)
    {
        double twice = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point& a = outline[i];
            const Point& b = outline[(i + 1) % outline.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        return twice / 2;
    }

    // Crossings of a ray to the right; the points tested here never lie on the outline.
    static bool isInside(const Point& p, const std::vector<Point>& outline)
    {
        bool inside = false;
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Point& a = outline[i];
            const Point& b = outline[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    }

    std::vector<Polyline> triangulate(const std::vector<Point>& outline)
    {
        newDrawing();
        setUpDrawing(100);
        addLayer(kFigureLayer);
        addLayer(kSymbolLayer);
        add(Polyline{outline, true}, "敷地");
        play("VORNADDSANSYAAUTO", outline[0]);
        return polylines(kFigureLayer);
    }

    // The triangles, which turn as their ears did, lie inside the outline and add up to its area, so they cover it
    // without overlapping.
    void expectTiling(const std::vector<Point>& outline)
    {
        const std::vector<Polyline> triangles = triangulate(outline);
        double covered = 0;
        for (const Polyline& triangle : triangles) {
            ASSERT_THAT(triangle.vertices, SizeIs(3));
            covered += std::abs(signedArea(triangle.vertices));
            const Point* v = triangle.vertices.data();
            const Point middle{(v[0].x + v[1].x + v[2].x) / 3, (v[0].y + v[1].y + v[2].y) / 3};
            EXPECT_TRUE(isInside(middle, outline)) << triangle;
        }
        EXPECT_NEAR(covered, std::abs(signedArea(outline)), 1e-3) << testing::PrintToString(outline);
        EXPECT_THAT(transcript(), Not(HasSubstr("三角形に分割できない")));
    }
};

TEST_F(EarClipping, ASquareInEitherTurnIsTwoTrianglesWithTheLongestSideFirst)
{
    const std::vector<Point> counterClockwise{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const std::vector<Point> clockwise{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    for (const auto& outline : {counterClockwise, clockwise}) {
        EXPECT_THAT(triangulate(outline), ElementsAre(Polyline{{{0, 0}, {1000, 1000}, {1000, 0}}, true},
                                                      Polyline{{{1000, 1000}, {0, 0}, {0, 1000}}, true}));
        EXPECT_THAT(textContents(kSymbolLayer), ElementsAre("1", "2"));
    }
}

TEST_F(EarClipping, OutlinesWithVerticesOnTheirSidesAreTiledExactly)
{
    const std::vector<Point> outlines[] = {
        // A corner on the diagonal of the first ear must not let that ear reach outside: 36, not 42.
        {{0, 6000}, {0, 0}, {8000, 0}, {8000, 3000}, {4000, 3000}, {4000, 6000}},
        {{0, 0}, {5000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}},
        {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 5000}},
        {{0, 0}, {3000, 0}, {3000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}, {1000, 1000}, {0, 1000}},
    };
    for (const auto& outline : outlines)
        expectTiling(outline);
}

TEST_F(EarClipping, SeededRandomOutlinesAreTiledExactly)
{
    std::mt19937 random(20261229);
    // Steps of a grid of 910 mm, whose tops are often level with their neighbours'.
    for (int round = 0; round < 15; ++round) {
        const int columns = std::uniform_int_distribution(2, 9)(random);
        std::uniform_int_distribution height(1, 4);
        std::vector<Point> outline{{0, 0}, {columns * 910.0, 0}};
        for (int column = columns - 1; column >= 0; --column) {
            const double top = height(random) * 910.0;
            outline.push_back({(column + 1) * 910.0, top});
            outline.push_back({column * 910.0, top});
        }
        outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
        SCOPED_TRACE("grid round " + std::to_string(round));
        expectTiling(outline);
    }
    // Star-shaped outlines with corners at any angle, one in each of as many equal turns about the centre.
    for (int round = 0; round < 10; ++round) {
        const int corners = std::uniform_int_distribution(4, 14)(random);
        const double slice = 2 * std::numbers::pi / corners;
        std::uniform_real_distribution within(0.0, slice * 0.9);
        std::vector<double> angles;
        angles.reserve(corners);
        for (int corner = 0; corner < corners; ++corner)
            angles.push_back(corner * slice + within(random));
        std::uniform_real_distribution radius(1000.0, 9000.0);
        std::vector<Point> outline;
        for (const double angle : angles) {
            const double r = radius(random);
            outline.push_back({50000 + r * std::cos(angle), -20000 + r * std::sin(angle)});
        }
        SCOPED_TRACE("star round " + std::to_string(round));
        expectTiling(outline);
    }
}

TEST_F(EarClipping, AnOutlineThatClosesAHairShortOfItsStartIsCoveredWhole)
{
    // Survey figures: the last corner lies within the distance at which two points count as one, but not on the first.
    const std::tuple<std::vector<Point>, double> cases[] = {
        {{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}, {0, 0.01}}, 24e6},
        {{{0, 0}, {6000, 0}, {6000, 4000}, {3000, 6000}, {0, 4000}, {0.0006, 0.0008}}, 30e6},
    };
    for (const Frame& frame : kFrames) {
        for (const auto& [corners, area] : cases) {
            std::vector<Point> outline;
            for (const Point& corner : corners)
                outline.push_back(frame(corner));
            SCOPED_TRACE(PrintToString(outline));
            double covered = 0;
            for (const Polyline& triangle : triangulate(outline))
                covered += std::abs(signedArea(triangle.vertices));
            // The corner merged into the first one takes a sliver of at most 0.01 x 4000 / 2 with it.
            EXPECT_NEAR(covered, area, 20.0);
        }
    }

    // Star-shaped plots whose last corner lies up to 0.03 from the first, towards their middle: they do not cross
    // themselves.
    std::mt19937 random(20261230);
    for (int round = 0; round < 8; ++round) {
        const int corners = std::uniform_int_distribution(4, 12)(random);
        std::uniform_real_distribution radius(1000.0, 9000.0), gap(0.0005, 0.03);
        std::vector<Point> outline;
        for (int corner = 0; corner < corners; ++corner) {
            const double angle = 2 * std::numbers::pi * (corner + 0.5) / corners;
            const double r = radius(random);
            outline.push_back({70000 + r * std::cos(angle), 30000 + r * std::sin(angle)});
        }
        const Point middle{70000, 30000};
        const double by = gap(random) / std::hypot(middle.x - outline[0].x, middle.y - outline[0].y);
        outline.push_back(
            {outline[0].x + by * (middle.x - outline[0].x), outline[0].y + by * (middle.y - outline[0].y)});
        SCOPED_TRACE("round " + std::to_string(round));
        double covered = 0;
        for (const Polyline& triangle : triangulate(outline))
            covered += std::abs(signedArea(triangle.vertices));
        // Leaving out the last corner changes the area by less than 0.03 x 9000.
        EXPECT_NEAR(covered, std::abs(signedArea(outline)), 270.0);
    }
}

TEST_F(EarClipping, OutlinesThatCannotBeCutAreLeftAlone)
{
    const std::vector<Point> refused[] = {
        {{0, 0}, {1000, 0}}, {{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}, // crossed
    };
    for (const auto& outline : refused)
        EXPECT_THAT(triangulate(outline), IsEmpty());
    add(Circle{{0, 0}, 1000});
    play("VORNADDSANSYAAUTO", Point{1000, 0});
    EXPECT_THAT(polylines(kFigureLayer), IsEmpty());
}

TEST_F(EarClipping, ARingWithoutAnEarStopsWithAMessage)
{
    // Corners in one line turn neither way, so none of them is an ear, however long the walk goes round.
    CcmdSansya command;
    bool clipped = true;
    run([&] { clipped = command.clipEars({{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}, {0, 0, 0}}); });
    EXPECT_FALSE(clipped);
    EXPECT_THAT(transcript(), HasSubstr("三角形に分割できない部分が残りました"));
    EXPECT_THAT(polylines(kFigureLayer), IsEmpty());
}

} // namespace
