// The host's commands that make and move entities: RECTANG, COPY, MOVE, ROTATE, OFFSET and ID.
#include "editor/Screen.h"
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/Matchers.h"

#include <host/Commands.h>
#include <host/Selection.h>
#include <host/Variables.h>

#include <numbers>

using namespace support;
using namespace testing;

namespace {

using DrawingEdits = HostTest;

TEST_F(DrawingEdits, ARectangleStartsAtTheFirstCornerAndHasTheSecondAsItsThirdVertex)
{
    addLayer("frame");
    setCurrentLayer("frame");
    // The second corner lies to the left and below, which tells the vertex order apart from a
    // sorted one: along x first, to (-20, 50), then down to (-20, 10).
    play("RECTANG", Point{100, 50}, Point{-20, 10});
    EXPECT_THAT(polylines("frame"), ElementsAre(Polyline{{{100, 50}, {-20, 50}, {-20, 10}, {100, 10}}, true}));
}

TEST_F(DrawingEdits, CopyTypedRepeatsButAModuleGetsOneCopyACall)
{
    add(Line{{0, 0}, {100, 0}});
    // Typed, the command keeps asking for target points, each measured from the base point (0, 0),
    // until enter.
    play("COPY", Point{50, 0}, enter, Point{0, 0}, Point{0, 100}, Point{0, 300}, enter);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {100, 0}}, {{0, 100}, {100, 100}}, {{0, 300}, {100, 300}}}));

    newDrawing();
    add(Line{{0, 0}, {100, 0}});
    run([] {
        ads_name all;
        acedSSGet(L"X", nullptr, nullptr, nullptr, all);
        // From a module the command is finished after one target point, with no closing enter in
        // the list.
        EXPECT_EQ(acedCommand(RTSTR, L"_COPY", RTPICKS, all, RTSTR, L"", RTPOINT, AcGePoint3d(0, 0, 0), RTPOINT,
                              AcGePoint3d(10, 20, 0), RTNONE),
                  RTNORM);
        // The selection set belongs to the caller and has to be released.
        acedSSFree(all);
        // Erasing the last entity removes the copy, so the original alone is left; this also needs
        // COPY to have ended.
        EXPECT_EQ(acedCommand(RTSTR, L"_ERASE", RTSTR, L"L", RTSTR, L"", RTNONE), RTNORM);
    });
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {100, 0}}}));
}

TEST_F(DrawingEdits, MoveAndCopyShowTheSelectionAtTheCursorWhileTheyAsk)
{
    const auto ids = add({{{0, 0}, {100, 0}}, {{0, 50}, {100, 50}}});
    const auto showsMovedBy = [](std::vector<AcDbObjectId> dragged, Point offset) {
        // Captured by value, because the step runs during play, after this helper has returned.
        return then([dragged, offset] {
            const host::Preview& preview = host::overlay().preview;
            EXPECT_EQ(preview.dragged, dragged);
            // Any point would do to test the transform: with an offset of (30, 40), (10, 20) must
            // land on (40, 60).
            EXPECT_EQ(Point(preview.transform * AcGePoint3d(10, 20, 0)), Point(10 + offset.x, 20 + offset.y));
        });
    };
    // The cursor at (130, 40) is (30, 40) from the base point, which is what the preview shows.
    // The final pick at (100, 100) moves the lines by (0, 100).
    play("MOVE", window({-10, -10}, {110, 60}), enter, Point{100, 0}, moveTo({130, 40}), showsMovedBy(ids, {30, 40}),
         Point{100, 100});
    EXPECT_THAT(lines(), LinesAre({{{0, 100}, {100, 100}}, {{0, 150}, {100, 150}}}));
    EXPECT_TRUE(host::overlay().preview.dragged.empty());

    // The pick at (50, 100) hits the first line where MOVE left it. After the first copy the
    // preview is still measured from the base point and not from that copy.
    play("COPY", Point{50, 100}, enter, Point{0, 0}, moveTo({0, -70}), showsMovedBy({ids[0]}, {0, -70}), Point{0, -100},
         moveTo({5, 5}), showsMovedBy({ids[0]}, {5, 5}), enter);
    EXPECT_THAT(lines(), LinesAre({{{0, 100}, {100, 100}}, {{0, 150}, {100, 150}}, {{0, 0}, {100, 0}}}));
    // Each command is undone as one step, so two undos bring back the original lines.
    play("U", "U");
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {100, 0}}, {{0, 50}, {100, 50}}}));
}

TEST_F(DrawingEdits, RotateTurnsAboutTheBasePointAndAPauseLetsTheUserGiveTheAngle)
{
    add(Line{{100, 0}, {200, 0}});
    play("ROTATE", Point{150, 0}, enter, Point{100, 0}, "90");
    EXPECT_THAT(lines(), LinesAre({{{100, 0}, {100, 100}}}));

    run(
        [] {
            ads_name all;
            acedSSGet(L"X", nullptr, nullptr, nullptr, all);
            // The lone backslash pauses the command for user input. The "-90" passed to run
            // answers it and turns the line back to where it began.
            EXPECT_EQ(acedCommand(RTSTR, L"_ROTATE", RTPICKS, all, RTSTR, L"", RTPOINT, AcGePoint3d(100, 0, 0), RTSTR,
                                  L"\\", RTNONE),
                      RTNORM);
            acedSSFree(all);
        },
        "-90");
    EXPECT_THAT(lines(), LinesAre({{{100, 0}, {200, 0}}}));
}

TEST_F(DrawingEdits, OffsetGoesTowardsThePointAndKeepsTheLayer)
{
    addLayer("walls");
    add(Line{{0, 0}, {100, 0}}, "walls");
    add(Arc{{500, 0}, 100, 0, 90}, "walls");
    add(Circle{{1000, 0}, 50}, "walls");
    add(Polyline{{{0, 500}, {100, 500}}, false, {1}}, "walls"); // a half circle below the chord, round (50, 500)
    // After the distance the points come in pairs, one to pick an entity and one for the side. The
    // arc grows from 100 to 110, the circle shrinks from 50 to 40 towards its centre, and the half
    // circle also goes from 50 to 40, which moves its ends to x = 10 and 90.
    play("OFFSET", "10", Point{50, 0}, Point{50, -30}, Point{600, 0}, Point{700, 0}, Point{1000, 50}, Point{1000, 0},
         Point{50, 450}, Point{50, 500}, "E");

    EXPECT_THAT(lines("walls"), LinesAre({{{0, 0}, {100, 0}}, {{0, -10}, {100, -10}}}));
    EXPECT_THAT(arcs("walls"), UnorderedElementsAre(Arc{{500, 0}, 100, 0, 90}, Arc{{500, 0}, 110, 0, 90}));
    EXPECT_THAT(circles("walls"), UnorderedElementsAre(Circle{{1000, 0}, 50}, Circle{{1000, 0}, 40}));
    const std::vector<Polyline> bulged = polylines("walls");
    ASSERT_THAT(bulged, SizeIs(2));
    EXPECT_THAT(bulged[1].vertices, ElementsAre(Point{10, 500}, Point{90, 500}));
}

TEST_F(DrawingEdits, AnOffsetThatComesToNothingMakesNothing)
{
    add(Circle{{0, 0}, 5});
    // Going 10 inwards from a radius of 5 leaves no circle, so the original stays alone.
    play("OFFSET", "10", Point{5, 0}, Point{0, 0}, enter);
    EXPECT_THAT(circles(), ElementsAre(Circle{{0, 0}, 5}));
}

TEST_F(DrawingEdits, IdMakesThePointTheLastPoint)
{
    play("ID", Point{12.5, -3});
    EXPECT_THAT(transcript(), HasSubstr("X = 12.5000  Y = -3.0000"));
    // Relative to the ID point, the first corner is (12.5, -3) itself and the second is (22.5, 2).
    play("RECTANG", "@0,0", "@10,5"); // each corner from the point before it
    EXPECT_THAT(polylines(), ElementsAre(Polyline{{{12.5, -3}, {22.5, -3}, {22.5, 2}, {12.5, 2}}, true}));
}

TEST_F(DrawingEdits, GroupOnlySaysThatThereIsNoDialog)
{
    play("_GROUP");
    EXPECT_THAT(transcript(), HasSubstr("グループのダイアログはありません"));
}

} // namespace
