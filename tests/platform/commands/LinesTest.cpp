// LINE and PLINE, as a person draws with them and as a module drives them.
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/Matchers.h"

#include <host/Commands.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace support;
using namespace testing;

namespace {

using Lines = HostTest;

const double kEighthTurnBulge = std::tan(std::numbers::pi / 8);

TEST_F(Lines, LineDrawsOneEntityASegmentAndIsOneUndoStep)
{
    play("LINE", Point{0, 0}, Point{100, 0}, Point{100, 100}, "U", "@0,50", Point{0, 50}, "C");
    EXPECT_THAT(lines(),
                LinesAre({{{0, 0}, {100, 0}}, {{100, 0}, {100, 50}}, {{100, 50}, {0, 50}}, {{0, 50}, {0, 0}}}));
    play("U");
    EXPECT_THAT(lines(), IsEmpty());
    play("REDO");
    EXPECT_EQ(lines().size(), 4U);
}

TEST_F(Lines, PolylineTakesStraightAndTangentArcSegmentsUndoAndClose)
{
    const std::pair<Steps, Polyline> cases[] = {
        // A half turn leaves the straight segment tangent; a straight one follows the arc's end.
        {{Point{0, 0}, Point{100, 0}, "A", Point{100, 100}, "L", "@-100,0", enter},
         {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false, {0, 1}}},
        // Undo takes back the last segment and the point that it reached, in the mode of the moment.
        {{Point{0, 0}, Point{100, 0}, "A", Point{100, 100}, "U", "L", "@0,50", enter},
         {{{0, 0}, {100, 0}, {100, 50}}, false}},
        // Closing in the arc mode ends with an arc tangent to the one before.
        {{Point{0, 0}, Point{100, 0}, "A", Point{100, 100}, "C"},
         {{{0, 0}, {100, 0}, {100, 100}}, true, {0, 1, kEighthTurnBulge}}},
        {{Point{0, 0}, Point{100, 0}, Point{100, 100}, "C"}, {{{0, 0}, {100, 0}, {100, 100}}, true}},
        // No arc leaves (100,0) eastwards for a point straight behind it; the question is asked again.
        {{Point{0, 0}, Point{100, 0}, "A", Point{-50, 0}, Point{100, 200}, enter},
         {{{0, 0}, {100, 0}, {100, 200}}, false, {0, 1}}},
    };
    for (const auto& [steps, expected] : cases) {
        newDrawing();
        play("PLINE", steps);
        EXPECT_THAT(polylines(), ElementsAre(expected)) << transcript();
    }
    play("U");
    EXPECT_THAT(polylines(), IsEmpty());
}

TEST_F(Lines, AnArcLeavesAlongTheSegmentBeforeItAnywhere)
{
    std::mt19937 random(7);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 60; ++round) {
        newDrawing();
        const Point start{between(-1e5, 1e5), between(-1e5, 1e5)};
        const double heading = between(0, 2 * std::numbers::pi);
        const double length = between(1, 5000);
        const double turn = between(0.05, 3.1) * (round % 2 == 0 ? 1 : -1);
        const double chord = between(1, 5000);
        const Point corner{start.x + length * std::cos(heading), start.y + length * std::sin(heading)};
        const Point end{corner.x + chord * std::cos(heading + turn), corner.y + chord * std::sin(heading + turn)};
        play("PLINE", start, corner, "A", end, enter);
        ASSERT_EQ(polylines().size(), 1U) << "round " << round;
        const Polyline made = polylines().front();
        ASSERT_EQ(made.vertices.size(), 3U);

        // The centre lies on the normal to the first segment at the corner, as far from the corner as from the end.
        const Point p = made.vertices[1];
        const Point q = made.vertices[2];
        const double dx = p.x - made.vertices[0].x;
        const double dy = p.y - made.vertices[0].y;
        const double unit = std::hypot(dx, dy);
        const Point normal{-dy / unit, dx / unit};
        const double toEnd = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        const double along = toEnd / (2 * (normal.x * (q.x - p.x) + normal.y * (q.y - p.y)));
        const Point expected{p.x + along * normal.x, p.y + along * normal.y};

        const double bulge = made.bulgeAt(1);
        const double factor = (1 - bulge * bulge) / (4 * bulge);
        const Point centre{(p.x + q.x) / 2 - (q.y - p.y) * factor, (p.y + q.y) / 2 + (q.x - p.x) * factor};
        EXPECT_NEAR(centre.x, expected.x, 1e-6 * (1 + std::abs(along))) << "round " << round;
        EXPECT_NEAR(centre.y, expected.y, 1e-6 * (1 + std::abs(along))) << "round " << round;
    }
}

TEST_F(Lines, AModuleDrivesBothWithoutPrompts)
{
    run([] {
        EXPECT_EQ(acedCommand(RTSTR, L"_.LINE", RTPOINT, AcGePoint3d(0, 0, 0), RTPOINT, AcGePoint3d(10, 0, 0), RTSTR,
                              L"", RTNONE),
                  RTNORM);
        EXPECT_EQ(acedCommand(RTSTR, L"_.PLINE", RTPOINT, AcGePoint3d(0, 0, 0), RTPOINT, AcGePoint3d(100, 0, 0), RTSTR,
                              L"_A", RTPOINT, AcGePoint3d(100, 100, 0), RTSTR, L"_C", RTNONE),
                  RTNORM);
    });
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {10, 0}}}));
    EXPECT_THAT(polylines(), ElementsAre(Polyline{{{0, 0}, {100, 0}, {100, 100}}, true, {0, 1, kEighthTurnBulge}}));
}

} // namespace
