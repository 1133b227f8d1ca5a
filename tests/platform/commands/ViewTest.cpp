/*
 * Plays zoom and grid commands in the host and checks the view or system variable they leave
 * behind.
 */
#include "editor/Screen.h"
#include "editor/SystemVariables.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Commands.h>

using namespace support;

namespace {

using View = HostTest;

TEST_F(View, ZoomShowsTheExtentsAWindowAndTheViewBefore)
{
    add(Line{{1000, 1000}, {9000, 1200}});
    play("ZOOM", "E");
    EXPECT_EQ(Point(host::view().centre), Point(5000, 1100));
    EXPECT_GE(host::view().width(), 8000);

    // The window is taller than wide, so its height of 100 sets the scale and the view's top lies
    // at 50 + 50.
    play("ZOOM", "W", Point{0, 0}, Point{10, 100});
    EXPECT_EQ(Point(host::view().centre), Point(5, 50));
    EXPECT_NEAR(host::pointVariable(L"VSMAX").y, 100, kTolerance);

    play("ZOOM", "P");
    EXPECT_EQ(Point(host::view().centre), Point(5000, 1100));
}

TEST_F(View, AllAndAScaleReferToTheLimits)
{
    host::setPointVariable(L"LIMMAX", {100, 1000, 0});
    add(Line{{-100, 0}, {0, 0}});
    play("ZOOM", "A");
    EXPECT_EQ(Point(host::view().centre), Point(0, 500));
    // A plain number scales against the limits, not the current view: 1000 / 4 = 250.
    play("ZOOM", "S", "4.00");
    EXPECT_DOUBLE_EQ(host::view().height, 250);
}

TEST_F(View, TheGridTakesTwoSpacings)
{
    // The list is untyped and ends at RTNONE, so a value after RTREAL must be a double; a plain
    // 910 would be passed as an int.
    run([] { EXPECT_EQ(acedCommand(RTSTR, L".GRID", RTSTR, L"A", RTREAL, 910.0, RTREAL, 455.0, RTNONE), RTNORM); });
    EXPECT_EQ(Point(host::pointVariable(L"GRIDUNIT")), Point(910, 455));
}

} // namespace
