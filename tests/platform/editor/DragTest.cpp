/*
 * Tests dragging by moving the cursor and answering while a jig or a selection set is being
 * dragged, then looking at the overlay's preview. In LineJig, sampler() reads the input and stores
 * the end point, and update() applies it to the line when the sample brought a change. The
 * remaining tests cover cursor watching and inverting vectors.
 */
#include "editor/Screen.h"
#include "editor/Values.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Curves.h>
#include <host/Graphics.h>
#include <host/Input.h>
#include <host/Jig.h>
#include <host/Selection.h>

using namespace support;
using testing::ElementsAre;

namespace {

using Drag = HostTest;

/// Stretches a line from the origin.
struct LineJig : AcEdJig {
    DragStatus sampler() override
    {
        setUserInputControls(kAcceptOtherInputString);
        setKeywordList(L"Close Undo");
        AcGePoint3d point;
        // Keywords, Enter and Escape leave here with their own status, before the end point is
        // touched: "u" yields 2, the place of Undo in the list.
        if (const DragStatus status = acquirePoint(point, AcGePoint3d::kOrigin); status != kNormal)
            return status;
        acquireString(typed);
        // A cancel from a mere cursor move, as at (-5,0), skips that sample and the drag goes on;
        // given as an answer, "-1,0" ends it with -4.
        if (point.x < 0)
            return kCancel;
        // Stores the new point and compares it with the previous one. The end starts at the
        // origin, so the answer "0,0" is no change and update() is not called.
        return std::exchange(end, point) == point ? kNoChange : kNormal;
    }

    bool update() override
    {
        updates.push_back(end);
        return line->setEndPoint(end) == Acad::eOk;
    }

    AcDbEntity* entity() const override { return line.get(); }

    std::unique_ptr<AcDbLine> line = std::make_unique<AcDbLine>();
    AcGePoint3d end;
    ACHAR typed[16] = {};
    std::vector<Point> updates;
};

TEST_F(Drag, AJigFollowsTheCursorAndOnlyTheAnswerEndsIt)
{
    LineJig jig;
    // The then() step runs in mid-drag, while the preview still shows the jig's line; it must be
    // gone once drag() returns.
    run([&] { EXPECT_EQ(jig.drag(), AcEdJig::kNormal); }, moveTo({10, 0}), moveTo({-5, 0}),
        then([&] { EXPECT_EQ(host::overlay().preview.entity, jig.line.get()); }), Point{30, 40});
    EXPECT_THAT(jig.updates, ElementsAre(Point(10, 0), Point(30, 40)));
    EXPECT_EQ(host::overlay().preview.entity, nullptr);
}

TEST_F(Drag, EachAnswerGivesItsStatus)
{
    for (const auto& [answer, status] : {std::pair{"0,0", 0}, {"u", 2}, {enter, -1}, {escape, -4}, {"-1,0", -4}}) {
        LineJig jig;
        run([&, expected = status] { EXPECT_EQ(jig.drag(), expected); }, answer);
        EXPECT_TRUE(jig.updates.empty()) << answer;
    }
}

TEST_F(Drag, OtherTextComesWithTheCursorInTheSameSample)
{
    LineJig jig;
    run([&] { EXPECT_EQ(jig.drag(), AcEdJig::kNormal); }, moveTo({10, 20}), "100");
    EXPECT_STREQ(jig.typed, L"100");
    EXPECT_EQ(Point(jig.end), Point(10, 20));
}

// Sets only the x and y shift in the last column: with the cursor at (7,8), the point (1,1) lands
// on (8,9).
int shiftByCursor(ads_point cursor, ads_matrix matrix)
{
    matrix[0][3] = cursor[0];
    matrix[1][3] = cursor[1];
    return RTNORM;
}

TEST_F(Drag, ADraggedSetIsShownThroughTheCallbacksMatrix)
{
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
    const auto drag = [&] {
        ads_name set;
        ads_point point;
        acedSSGet(L"X", nullptr, nullptr, nullptr, set);
        // Lets text that is no point, here 250, end the drag with RTSTR.
        acedInitGet(RSG_OTHER, nullptr);
        EXPECT_EQ(acedDragGen(set, nullptr, 0, shiftByCursor, point), RTSTR);
        acedSSFree(set);
    };
    run(drag, moveTo({7, 8}), then([&] {
            EXPECT_THAT(host::overlay().preview.dragged, ElementsAre(line));
            EXPECT_EQ(Point(host::overlay().preview.transform * AcGePoint3d(1, 1, 0)), Point(8, 9));
        }),
        250);
    EXPECT_EQ(lineOf(line), (Line{{0, 0}, {100, 0}}));
}

TEST_F(Drag, AMouseWatcherSeesTheExactCursorEvenOutsideTheView)
{
    // Static, because a lambda converted to a plain function pointer can't capture a local
    // variable.
    static ads_point seen;
    const AcedWatchWinMsgFn watcher = [](const MSG* message) {
        acedCoordFromPixelToWorld({LOWORD(message->lParam), HIWORD(message->lParam)}, seen);
    };
    acedRegisterWatchWinMsg(watcher);
    host::moveCursor({-123456.7, 0.25, 0});
    acedRemoveWatchWinMsg(watcher);
    // Moves again after the watcher is removed; the point seen must stay the earlier one.
    host::moveCursor({1, 1, 0});
    EXPECT_EQ(Point(host::toPoint(seen)), Point(-123456.7, 0.25));
}

TEST_F(Drag, InvertingInkDrawnTwiceLeavesNothing)
{
    const ads_point a{0, 0, 0};
    const ads_point b{5, 5, 0};
    acedGrDraw(a, b, 1, 0);
    // The two inverting draws cancel out although their ends are swapped, which leaves only the
    // vector in colour 1.
    acedGrDraw(a, b, -1, 0);
    acedGrDraw(b, a, -1, 0);
    ASSERT_EQ(host::overlay().vectors.size(), 1U);
    EXPECT_EQ(host::overlay().vectors[0].colour, 1);
}

} // namespace
