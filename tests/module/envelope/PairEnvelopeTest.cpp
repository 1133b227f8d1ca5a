/*
 * Plays VORNENVECROSS, VORNENVET and VORNENVEL on two drawn walls whose sides are picked one wall
 * after the other, and compares what is left with the outline of the walls' united areas.
 * Junctions are laid out in local coordinates, drawn through a frame and read back through the
 * same frame, so one table serves all placements. Where a wall runs past the junction, the command
 * asks which part to keep, and the answers follow the side picks. The later tests cover refusals,
 * repeated questions, excluded and locked layers and Escape, where the lines must stay as they
 * were or the next valid pick must be taken.
 */
#include "EnvelopeTest.h"

#include "support/Placements.h"

namespace {

using namespace support;
using namespace testing;

struct PairEnvelope : EnvelopeTest {
    // Draws both walls, picks them in the given order and answers what else is asked.
    void envelope(const char* command, const Frame& frame, const Wall& first, const Wall& second,
                  const Steps& answers = {})
    {
        // The tests call this in loops, so each round must start without the strokes of the one
        // before; otherwise the outline would hold both.
        startAfresh();
        draw(frame, first);
        draw(frame, second);
        play(command, pickSides(frame, first), pickSides(frame, second), answers);
    }

    void expectUnion(const Frame& frame, const Wall& first, const Wall& second)
    {
        // Fits junctions that cut nothing off the walls' outer ends. Lines inside the other wall
        // must be gone, or the strokes would be more than the outline.
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({first.area, second.area}));
    }
};

TEST_F(PairEnvelope, CrossingWallsOpenIntoEachOther)
{
    const Wall horizontal = straight({0, 0}, {2000, 0}), upright = straight({1000, -1000}, {1000, 1000});
    // Differs from the other wall in thickness, 150 against 100, and meets it at a slant, so the
    // four crossings do not form a square.
    const Wall oblique = straight({300, -900}, {1700, 800}, 150);
    inEveryFrame([&](const Frame& frame) {
        for (const Wall& other : {upright, oblique}) {
            envelope("VORNENVECROSS", frame, horizontal, other);
            expectUnion(frame, horizontal, other);
            // The pick order is turned round while the expected outline stays the same.
            envelope("VORNENVECROSS", frame, other, horizontal);
            expectUnion(frame, horizontal, other);
        }
    });
}

using Wall = EnvelopeTest::Wall;

// The expected walls are those that the junction leaves: a wall that was trimmed is given as what remains of it.
struct JunctionCase {
    const char* name;
    Wall first, second;
    // Answers to the question which side to keep, in local coordinates. Empty where no wall runs
    // past the junction and nothing is asked.
    std::vector<Point> keepSidePicks;
    std::vector<Area> result;
};

TEST_F(PairEnvelope, TJunctionsOfEveryKindAreCleaned)
{
    // The wall is 100 thick, so its sides lie at y = -50 and y = 50. The stems below end at -50,
    // 0, 50 and 600 to meet the near side, the inside, the far side and the open space beyond.
    const Wall through = straight({0, 0}, {2000, 0});
    const Wall stops = straight({1000, -1000}, {1000, -50});       // on the near line
    const Wall between = straight({1000, -1000}, {1000, 0});       // crossing the near line
    const Wall onFar = straight({1000, -1000}, {1000, 50});        // on the far line
    const Wall beyond = straight({1000, -1000}, {1000, 600});      // through and out again
    const Wall fromAbove = straight({1300, 900}, {1300, 50}, 150); // on the other line, drawn towards it
    // The last two rows draw the same walls and differ in the answer. A pick at (1050, -700) on
    // the stem's side keeps its lower part, so the stub from 50 to 600 goes. A pick at (300, 50)
    // on the through wall keeps its left part, which then ends at x = 1050, the stem's far side,
    // and the stem stays whole.
    const JunctionCase cases[] = {
        {"stem stops on the near line", through, stops, {}, {through.area, stops.area}},
        {"stem crosses the near line", through, between, {}, {through.area, between.area}},
        {"stem ends on the far line", through, onFar, {}, {through.area, onFar.area}},
        {"stem from the other side", through, fromAbove, {}, {through.area, fromAbove.area}},
        {"stem kept below",
         through,
         beyond,
         {{1050, -700}},
         {through.area, straightWall({1000, -1000}, {1000, 50}, 100)}},
        {"through wall kept on the left",
         through,
         beyond,
         {{300, 50}},
         {straightWall({0, 0}, {1050, 0}, 100), beyond.area}},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const JunctionCase& row : cases) {
            SCOPED_TRACE(row.name);
            envelope("VORNENVET", frame, row.first, row.second, frame(row.keepSidePicks));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(row.result));
            // The answers are the same in this order too: they belong to the part kept, not to the
            // wall picked first.
            envelope("VORNENVET", frame, row.second, row.first, frame(row.keepSidePicks));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(row.result));
        }
    });
}

TEST_F(PairEnvelope, SidesMayBePolylines)
{
    const Wall through = straight({0, 0}, {2000, 0}), stops = straight({1000, -1000}, {1000, -50});
    const Wall beyond = straight({1000, -1000}, {1000, 600});
    for (const Frame& frame : kFrames) {
        // The stem that stops on the near side needs no answer; the one that runs through gets a
        // pick on its lower part.
        for (const auto& [stem, keepSide] :
             {std::pair(stops, Steps{}), std::pair(beyond, Steps(frame(Point{1050, -700})))}) {
            startAfresh();
            draw(frame, through, true, kLayer, /*sidesAsPolylines=*/true);
            draw(frame, stem, true, kLayer, /*sidesAsPolylines=*/true);
            play("VORNENVET", pickSides(frame, through), pickSides(frame, stem), keepSide);
            // One outline fits both stems. The kept part of the longer one reaches y = 50, but its
            // stretch from -50 to 50 lies in the through wall and adds nothing to the union.
            EXPECT_THAT(strokesIn(frame),
                        OutlineOfUnion({through.area, straightWall({1000, -1000}, {1000, -50}, 100)}));
        }
    }
}

TEST_F(PairEnvelope, CurvedWallsAreJoinedToo)
{
    const Wall ring = curved({{0, 0}, 1100, 200, 340});
    // Crosses the ring's band, y = -1200 to -1000 at x = 0, and runs on to -500, so the command
    // has to ask which part stays.
    const Wall radial = straight({0, -2000}, {0, -500});
    const Wall quarter = curved({{0, 0}, 1100, 0, 90}), onward = straight({0, 1100}, {-2000, 1100}, 200);
    inEveryFrame([&](const Frame& frame) {
        startAfresh();
        draw(frame, ring);
        draw(frame, radial);
        // The ring's sides are picked at radii 1200 and 1000. The angle 4.0 is in radians, about
        // 229 degrees, and so within the ring's 200 to 340. The last step answers the question by
        // a pick on the radial wall's outer part.
        play("VORNENVET", frame(1200 * std::cos(4.0), 1200 * std::sin(4.0)),
             frame(1000 * std::cos(4.0), 1000 * std::sin(4.0)), enter, pickSides(frame, radial, 0.1),
             frame(radial.onSide1(0.1)));
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({ring.area, straightWall({0, -2000}, {0, -1100}, 100)}));

        startAfresh();
        draw(frame, quarter);
        draw(frame, onward);
        // 0.5 radians is about 29 degrees, well inside the quarter and away from the corner at 90
        // degrees. Neither wall passes the corner, so no answer follows.
        play("VORNENVEL", frame(1200 * std::cos(0.5), 1200 * std::sin(0.5)),
             frame(1000 * std::cos(0.5), 1000 * std::sin(0.5)), enter, pickSides(frame, onward));
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({quarter.area, onward.area}));
    });
}

// The inner sides stop inside the other wall without meeting each other, so the corner is closed by extending them.
TEST_F(PairEnvelope, CurvedWallsCloseTheirCorner)
{
    // The centre lines meet at (0, 1100), at 90 degrees on the first arc and 0 on the second. Each
    // runs 3 degrees further, about 58 units at radius 1100, which is less than half the thickness
    // of 200 and so ends within the other wall.
    const Arc first{{0, 0}, 1100, 0, 93}, second{{-1100, 1100}, 1100, -3, 90};
    const auto sidesAt = [](const Frame& frame, const Arc& centre, double angle) {
        // A frame about the arc's centre, turned by the angle, puts (radius ± 100, 0) on the two
        // sides at that angle. It is applied before the drawing's frame, since the arcs are given
        // in local coordinates.
        const Frame turned{centre.centre, angle};
        return Steps{frame(turned(centre.radius + 100, 0)), frame(turned(centre.radius - 100, 0)), enter};
    };
    const Strokes closed = closedCorner(first, second);
    inEveryFrame([&](const Frame& frame) {
        for (const bool secondFirst : {false, true}) {
            SCOPED_TRACE(secondFirst ? "second wall picked first" : "first wall picked first");
            startAfresh();
            draw(frame, curved(first));
            draw(frame, curved(second));
            // 30 and 40 degrees lie on both arcs' spans and far from the corner, so each pick
            // meets a side of its own wall.
            const Steps pickFirst = sidesAt(frame, first, 30), pickSecond = sidesAt(frame, second, 40);
            play("VORNENVEL", secondFirst ? pickSecond : pickFirst, secondFirst ? pickFirst : pickSecond);
            // Arcs and lines are compared one by one with the strokes worked out by closedCorner,
            // not as the outline of a union: the sides are lengthened here, so the result reaches
            // beyond the drawn areas.
            EXPECT_THAT(frame.local(arcs()), UnorderedElementsAreArray(closed.arcs));
            EXPECT_THAT(frame.local(lines()), LinesAre(closed.lines));
        }
    });
}

TEST_F(PairEnvelope, LJunctionsAreClosedOnThePickedSides)
{
    const Wall horizontal = straight({0, 0}, {2000, 0});
    const Wall butting = straight({1500, 1000}, {1500, 50});
    const Wall crossing = straight({1500, -500}, {1500, 1000});
    const Wall meeting = straight({0, 0}, {1050, 0}), meetingUp = straight({1000, 1000}, {1000, -50});
    // The closed corner: the horizontal wall ends at x = 1550, the upright one's outer side, and
    // the upright one at y = -50, the horizontal one's lower side. Their union is a full corner
    // without a notch.
    const Area corner[] = {straightWall({0, 0}, {1550, 0}, 100), straightWall({1500, 1000}, {1500, -50}, 100)};
    // Only walls that run past the corner need an answer. In the first row that is the horizontal
    // one, from 1550 to 2000; in the second both, answered for the horizontal wall and then for
    // the upright one. In the third the sides already end on each other and nothing is asked.
    const JunctionCase cases[] = {
        {"one wall butts against the other", horizontal, butting, {{400, 50}}, {corner[0], corner[1]}},
        {"both run past the corner", horizontal, crossing, {{400, 50}, {1550, 800}}, {corner[0], corner[1]}},
        {"the lines meet already", meeting, meetingUp, {}, {meeting.area, meetingUp.area}},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const JunctionCase& row : cases) {
            SCOPED_TRACE(row.name);
            envelope("VORNENVEL", frame, row.first, row.second, frame(row.keepSidePicks));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(row.result));
        }
    });
}

// The upright wall's outer line stops short of the other wall: it is first made to cross it, then the wall whose line
// now sticks out is asked which side it keeps.
TEST_F(PairEnvelope, APartlyOverlappingCornerIsClosedToo)
{
    const Wall horizontal = straight({0, 0}, {2000, 0});
    // Drawn as single lines because its two sides end at different heights: the inner one at y =
    // 20 inside the horizontal wall, the outer one at y = 100, which is 50 above that wall's upper
    // side. There is no cap at the lower end.
    const std::vector<Line> upright{
        {{1850, 1000}, {1850, 20}}, {{1950, 1000}, {1950, 100}}, {{1850, 1000}, {1950, 1000}}};
    inEveryFrame([&](const Frame& frame) {
        for (const bool uprightFirst : {false, true}) {
            SCOPED_TRACE(uprightFirst ? "upright picked first" : "horizontal picked first");
            startAfresh();
            draw(frame, horizontal);
            add(frame(upright), kLayer);
            const Steps pickHorizontal = pickSides(frame, horizontal);
            const Steps pickUpright{frame(Point{1850, 600}), frame(Point{1950, 600}), enter};
            // One answer serves both pick orders. It keeps the horizontal wall's left part, so its
            // stretch from 1950 to 2000 is dropped.
            play("VORNENVEL", uprightFirst ? pickUpright : pickHorizontal, uprightFirst ? pickHorizontal : pickUpright,
                 frame(Point{400, 50}));
            // The outer side has been lengthened from y = 100 down to -50, and the horizontal wall
            // cut back to x = 1950.
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion({Box{0, -50, 1950, 50}, Box{1850, -50, 1950, 1000}}));
        }
    });
}

TEST_F(PairEnvelope, ASharedLineOrWallsThatNeverMeetAreRefusedWithoutAChange)
{
    const Wall horizontal = straight({0, 0}, {2000, 0}), upright = straight({1000, -1000}, {1000, 1000});
    const Wall parallel = straight({0, 500}, {2000, 500}), apart = straight({1000, 200}, {1000, 1000});
    // The first pick is always the horizontal wall. The first row then mixes a side of the upright
    // wall with a line that is already picked, and is told that the selection holds the same line
    // twice. The parallel wall and the one that starts at y = 200, 150 above the nearest side, are
    // told that there is no crossing.
    const std::tuple<Wall, Steps, std::string> cases[] = {
        {upright,
         {Point{1000 + 50, -600}, horizontal.onSide2(0.2), enter},
         "選択されたラインに同一のものが含まれています"},
        {parallel, pickSides({}, parallel), "\n交点がありません"},
        {apart, pickSides({}, apart), "\n交点がありません"},
    };
    for (const auto& [other, secondPick, message] : cases) {
        startAfresh();
        draw({}, horizontal);
        draw({}, other);
        // Taken after drawing and before the command, so the comparison shows whether a refused
        // run left part of its work behind.
        const std::vector<Line> before = lines();
        play("VORNENVECROSS", pickSides({}, horizontal), secondPick);
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_THAT(lines(), LinesAre(before));
    }
}

TEST_F(PairEnvelope, WallsThatOnlyTouchPassTheCheck)
{
    // Ends at y = 50, exactly on the horizontal wall's side. Contact counts as a crossing here,
    // unlike the gap of 150 that is refused above.
    const Wall horizontal = straight({0, 0}, {2000, 0}), touching = straight({1000, 50}, {1000, 1000});
    envelope("VORNENVET", {}, horizontal, touching);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(strokes(), OutlineOfUnion({horizontal.area, touching.area}));
}

TEST_F(PairEnvelope, APickOfOtherThanTwoCurvesIsAskedAgain)
{
    const Wall horizontal = straight({0, 0}, {2000, 0}), upright = straight({1000, -1000}, {1000, 1000});
    const Circle circle{{300, 300}, 20};
    draw({}, horizontal);
    draw({}, upright);
    add(circle, kLayer);
    // The first selection holds three lines and the second a circle with one side. Neither is
    // taken as a wall, and the two proper selections after them are.
    play("VORNENVECROSS", horizontal.onSide1(0.2), horizontal.onSide2(0.2), upright.onSide1(0.2), enter,
         Point{320, 300}, horizontal.onSide1(0.2), enter, pickSides({}, horizontal), pickSides({}, upright));
    // The circle belongs to the expected outline because it must survive being picked.
    EXPECT_THAT(strokes(kLayer), OutlineOfUnion({horizontal.area, upright.area, circle}));
}

TEST_F(PairEnvelope, LinesOnExcludedLayersCannotBePickedUnlessEveryLayerIsExcluded)
{
    const Wall horizontal = straight({0, 0}, {2000, 0}), upright = straight({1000, -1000}, {1000, 1000});
    // The first value shuts out the upright wall's layer, so its picks find nothing and the lines
    // stay. The second names the horizontal wall's layer as well, along with 0; the exclusion then
    // no longer holds and the crossing is opened.
    for (const char* excluded : {"B", "0,壁,B"}) {
        startAfresh();
        draw({}, horizontal);
        draw({}, upright, true, "B");
        const std::vector<Line> before = lines();
        writeSetting("EnveSet", "Layer", excluded);
        play("VORNENVECROSS", pickSides({}, horizontal), pickSides({}, upright));
        if (std::string(excluded) == "B")
            EXPECT_THAT(lines(), LinesAre(before));
        else
            EXPECT_THAT(strokes(), OutlineOfUnion({horizontal.area, upright.area}));
    }
}

TEST_F(PairEnvelope, WallsOnALockedLayerStayAsTheyAre)
{
    const Wall horizontal = straight({0, 0}, {2000, 0}), upright = straight({1000, -1000}, {1000, 1000});
    draw({}, horizontal);
    draw({}, upright);
    // Locked after drawing, since the walls have to get onto the layer first.
    addLayer(kLayer, LayerState::Locked);
    const std::vector<Line> before = lines();
    // Each command gets the answers that its questions would need, so it runs to its end and is
    // not stopped by a missing step.
    const std::pair<const char*, Steps> commands[] = {
        {"VORNENVECROSS", {}},
        {"VORNENVET", {Point{300, 50}}},
        {"VORNENVEL", {Point{300, 50}, Point{1050, 700}}},
    };
    // The three commands run on the same drawing without a fresh start, so the lines must still
    // match the first snapshot after the last one.
    for (const auto& [command, answers] : commands) {
        play(command, pickSides({}, horizontal), pickSides({}, upright), answers);
        EXPECT_THAT(lines(), LinesAre(before)) << command;
    }
}

TEST_F(PairEnvelope, EscapeAtAKeepSideQuestionLeavesTheDrawingAlone)
{
    const Wall horizontal = straight({0, 0}, {2000, 0}), crossing = straight({1500, -500}, {1500, 1000});
    draw({}, horizontal);
    draw({}, crossing);
    const std::vector<Line> before = lines();
    // The point at (3000, 3000) meets no line, so the question is put again; (400, 50) answers it
    // for the horizontal wall, and Escape comes at the question for the other. The wall already
    // answered for must not have been cut by then.
    play("VORNENVEL", pickSides({}, horizontal), pickSides({}, crossing), Point{3000, 3000}, Point{400, 50}, escape);
    EXPECT_THAT(lines(), LinesAre(before));
    // Here Escape comes at the first question.
    play("VORNENVET", pickSides({}, horizontal), pickSides({}, crossing), escape);
    EXPECT_THAT(lines(), LinesAre(before));
}

} // namespace
