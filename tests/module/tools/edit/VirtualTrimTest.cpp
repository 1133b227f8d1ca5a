// VORNVTRIM cuts curves where they cross the segment between two points, and removes the part that was picked.
#include "support/ModuleTest.h"

#include <cmath>
#include <numbers>

namespace {

using namespace support;
using namespace testing;

// Steps are played in order: the command, the two ends of the edge, the picks, then an Enter that
// ends the picking.
struct VirtualTrim : ModuleTest {
    // The cutting edge runs up the Y axis from -100 to 100.
    static Steps trim(const Steps& picks) { return {"VORNVTRIM", Point{0, -100}, Point{0, 100}, picks, enter}; }
};

TEST_F(VirtualTrim, APickedLineLosesThePartUpToTheCrossingAndKeepsItsHandle)
{
    for (const Frame& frame : kFrames) {
        newDrawing();
        const AcDbObjectId line = add(frame(Line{{-50, 0}, {50, 0}}));
        const AcDbObjectId endsOnEdge = add(frame(Line{{0, 50}, {50, 50}}));
        // The first pick lies left of the crossing at (0, 0), so (0, 0) to (50, 0) remains. The
        // second is on a line that merely starts on the edge, so nothing is cut off it.
        play("VORNVTRIM", frame(0, -100), frame(0, 100), frame(-20, 0), frame(20, 50), enter);
        EXPECT_THAT(frame.local(lines()), LinesAre({{{0, 0}, {50, 0}}, {{0, 50}, {50, 50}}}));
        EXPECT_THAT(entities(), ElementsAre(line, endsOnEdge));
    }
}

TEST_F(VirtualTrim, ACircleCrossedTwiceLosesThePickedArcAndOneTouchedIsLeft)
{
    const AcDbObjectId circle = add(Circle{{30, 0}, 50});
    add(Circle{{-50, 0}, 50}); // touches the edge at the origin
    play(trim({Point{-20, 0}, Point{-50, 50}}));
    EXPECT_THAT(entities(), Contains(circle));
    EXPECT_THAT(circles(), ElementsAre(Circle{{-50, 0}, 50}));
    // acos(-0.6) is about 126.87°, so the arc left runs counterclockwise from 233.13° through 0°
    // to 126.87°, the side away from the pick at (-20, 0).
    const double meets = std::acos(-30.0 / 50) * 180 / std::numbers::pi; // where the circle meets x = 0
    EXPECT_THAT(arcs(), ElementsAre(Arc{{30, 0}, 50, 360 - meets, meets}));
}

TEST_F(VirtualTrim, AClosedPolylineCrossedTwiceIsOpenedBetweenTheCrossings)
{
    add(Polyline{Box{-50, -50, 50, 50}.corners(), true});
    play(trim({Point{-50, 0}}));
    ASSERT_THAT(polylines(), SizeIs(1));
    const Polyline rest = polylines().front();
    EXPECT_FALSE(rest.closed);
    // The picked left side goes with its two corners, and the crossings (0, 50) and (0, -50)
    // become the new ends. The order is left open because either direction of the polyline is
    // right.
    EXPECT_THAT(rest.vertices, UnorderedElementsAre(Point{0, 50}, Point{50, 50}, Point{50, -50}, Point{0, -50}));
}

TEST_F(VirtualTrim, AFenceTrimsEachLineItCrosses)
{
    for (const double y : {-60, 0, 60})
        add(Line{{-50, y}, {50, y}});
    addLayer("hidden", LayerState::Off);
    add(Line{{-50, 30}, {50, 30}}, "hidden");
    // The fence runs at x = -20, left of the edge, so the left halves go. It also crosses the line
    // at y = 30, which stays whole because its layer is off.
    play(trim({"f", Point{-20, -80}, Point{-20, 80}, enter}));
    EXPECT_THAT(lines(),
                LinesAre({{{0, -60}, {50, -60}}, {{0, 0}, {50, 0}}, {{0, 60}, {50, 60}}, {{-50, 30}, {50, 30}}}));
}

} // namespace
