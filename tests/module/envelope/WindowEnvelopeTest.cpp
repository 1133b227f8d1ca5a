/*
 * Plays VORNERECT, which takes a window by two corners and cleans the junction of the walls in it,
 * and compares the strokes with the outline of the walls' united areas. The window stays upright
 * in the drawing even when the walls are turned, so corners works out the upright box round the
 * turned one. The command goes on asking for windows until Enter, which lets a test clean several
 * junctions in one run or lay a second window over a clean one. Other tests check what must not be
 * touched: walls of differing layer or colour, locked layers and paper space.
 */
#include "EnvelopeTest.h"

#include "support/Placements.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Curves.h>

namespace {

using namespace support;
using namespace testing;

struct WindowEnvelope : EnvelopeTest {
    // Draws the walls in that order and opens a window over the box.
    void envelope(const Frame& frame, const std::vector<Wall>& walls, const Box& window, bool withCaps = true)
    {
        startAfresh();
        for (const Wall& wall : walls)
            draw(frame, wall, withCaps);
        play(windowOver(frame, window), enter);
    }

    // The window is upright in the drawing: the box round the frame's corners of this one.
    static Steps windowOver(const Frame& frame, const Box& box) { return {"VORNERECT", corners(frame, box)}; }

    static Steps corners(const Frame& frame, const Box& box)
    {
        // Starts inside out, so the first corner sets all four edges and the others widen them.
        Box upright{1e300, 1e300, -1e300, -1e300};
        // The upright box is larger than the turned one: at 45 degrees a window 300 wide becomes
        // about 424. The boxes in the tests therefore need some room to anything that should stay
        // outside.
        for (const Point& corner : frame(box.corners())) {
            upright = {std::min(upright.left, corner.x), std::min(upright.bottom, corner.y),
                       std::max(upright.right, corner.x), std::max(upright.top, corner.y)};
        }
        // Lower left first, then upper right, as the two clicks of one window.
        return {Point{upright.left, upright.bottom}, Point{upright.right, upright.top}};
    }

    // The expected result where no wall is shortened or lengthened beyond its drawn area.
    static std::vector<Area> areasOf(const std::vector<Wall>& walls)
    {
        std::vector<Area> areas;
        areas.reserve(walls.size());
        for (const Wall& wall : walls)
            areas.push_back(wall.area);
        return areas;
    }
};

using Wall = EnvelopeTest::Wall;

struct WindowCase {
    const char* name;
    std::vector<Wall> walls;
    Box window;
    // Left out where the walls' own areas are the result; needed where the junction moves an end.
    std::vector<Area> result{};
};

TEST_F(WindowEnvelope, TAndCrossJunctionsAreCleanedInEitherOrder)
{
    const Wall through = straight({0, 0}, {2000, 0});
    // The window reaches 150 to each side of (1000, 0), so the through wall's ends at x = 0 and
    // 2000 stay outside. The stems end on the near side, in the middle, on the far side or beyond
    // the wall.
    const WindowCase cases[] = {
        {"stem stops on the near line", {through, straight({1000, -1000}, {1000, -50})}, {850, -150, 1150, 150}},
        {"stem ends between the lines", {through, straight({1000, -1000}, {1000, 0})}, {850, -150, 1150, 150}},
        {"stem ends on the far line", {through, straight({1000, -1000}, {1000, 50})}, {850, -150, 1150, 150}},
        {"oblique stem", {through, straight({400, -900}, {1000, 0}, 150)}, {850, -150, 1150, 150}},
        {"cross", {through, straight({1000, -1000}, {1000, 1000})}, {850, -150, 1150, 150}},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const WindowCase& row : cases) {
            SCOPED_TRACE(row.name);
            envelope(frame, row.walls, row.window);
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(areasOf(row.walls)));
            // The walls are drawn in the other order, which changes the order in which the lines
            // come to the command but not the outline.
            envelope(frame, {row.walls[1], row.walls[0]}, row.window);
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(areasOf(row.walls)));
        }
    });
}

TEST_F(WindowEnvelope, LCornersAreClosed)
{
    // The horizontal wall passes the upright one's outer side at x = 1050 by 100 and ends at 1150,
    // still inside the window, and is cut back. In the first row the upright wall is lengthened
    // from y = 50 to -50, in the second cut back from -150. No question is asked about the side to
    // keep.
    const WindowCase cases[] = {
        {"one stops on the other, which runs past the corner",
         {straight({0, 0}, {1150, 0}), straight({1000, 1000}, {1000, 50})},
         {800, -200, 1200, 200},
         {straightWall({0, 0}, {1050, 0}, 100), straightWall({1000, 1000}, {1000, -50}, 100)}},
        {"both run past the corner",
         {straight({0, 0}, {1150, 0}), straight({1000, 1000}, {1000, -150})},
         {800, -200, 1200, 200},
         {straightWall({0, 0}, {1050, 0}, 100), straightWall({1000, 1000}, {1000, -50}, 100)}},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const WindowCase& row : cases) {
            SCOPED_TRACE(row.name);
            envelope(frame, row.walls, row.window);
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(row.result));
            envelope(frame, {row.walls[1], row.walls[0]}, row.window);
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion(row.result));
        }
    });
}

TEST_F(WindowEnvelope, CurvedWallsCloseTheirCorner)
{
    // The centre lines meet at (0, 1100), the middle of the window below, and each arc runs 3
    // degrees past that point. The inner sides do not meet as drawn, so the expected strokes come
    // from closedCorner and not from a union of the areas.
    const Arc first{{0, 0}, 1100, 0, 93}, second{{-1100, 1100}, 1100, -3, 90};
    const Strokes closed = closedCorner(first, second);
    inEveryFrame([&](const Frame& frame) {
        for (const auto& walls : {std::vector{curved(first), curved(second)}, {curved(second), curved(first)}}) {
            envelope(frame, walls, {-300, 800, 300, 1400});
            EXPECT_THAT(frame.local(arcs()), UnorderedElementsAreArray(closed.arcs));
            EXPECT_THAT(frame.local(lines()), LinesAre(closed.lines));
        }
    });
}

TEST_F(WindowEnvelope, AStemIsOpenedIntoACurvedWallWhereverItEnds)
{
    const Wall ring = curved({{0, 0}, 1100, 200, 340});
    // At x = 0 the ring's band lies between y = -1200 and -1000. The second stem runs on to -500,
    // and its window goes up to -400 to take that end in. The third comes from inside the ring.
    const WindowCase cases[] = {
        {"ending between the arcs", {ring, straight({0, -2000}, {0, -1100})}, {-150, -1300, 150, -950}},
        {"running on into the circle", {ring, straight({0, -2000}, {0, -500})}, {-150, -1300, 150, -400}},
        {"coming from the centre", {ring, straight({0, 0}, {0, -1100})}, {-150, -1300, 150, -950}},
    };
    // One entry for each case above, in the same order. The second stem loses its part from -1000
    // to -500; giving it as ending at -1100, within the band, leaves the union the same.
    const Area stemToTheMiddle[] = {straightWall({0, -2000}, {0, -1100}, 100),
                                    straightWall({0, -2000}, {0, -1100}, 100), straightWall({0, 0}, {0, -1100}, 100)};
    inEveryFrame([&](const Frame& frame) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].name);
            envelope(frame, cases[i].walls, cases[i].window);
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion({ring.area, stemToTheMiddle[i]}));
        }
    });
}

TEST_F(WindowEnvelope, SidesMayBePolylines)
{
    const Wall through = straight({0, 0}, {2000, 0}), stem = straight({1000, -1000}, {1000, -50});
    const Wall ring = curved({{0, 0}, 1100, 200, 340}), radial = straight({0, -2000}, {0, -1100});
    for (const Frame& frame : kFrames) {
        startAfresh();
        // Both walls' sides are polylines here; below, the ring has polyline sides and the radial
        // wall plain ones, so the two kinds also meet in one junction.
        draw(frame, through, true, kLayer, /*sidesAsPolylines=*/true);
        draw(frame, stem, true, kLayer, /*sidesAsPolylines=*/true);
        play(windowOver(frame, {850, -150, 1150, 150}), enter);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({through.area, stem.area}));
        // The same window again must find nothing left to do, although the through wall's side is
        // now in pieces.
        expectUnchangedBy({windowOver(frame, {850, -150, 1150, 150}), enter});

        startAfresh();
        draw(frame, ring, true, kLayer, /*sidesAsPolylines=*/true);
        draw(frame, radial);
        play(windowOver(frame, {-150, -1300, 150, -950}), enter);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({ring.area, radial.area}));
        expectUnchangedBy({windowOver(frame, {-150, -1300, 150, -950}), enter});
        // This window takes in the whole ring, whose outer radius is 1200, while the radial wall's
        // outer end at y = -2000 stays outside.
        expectUnchangedBy({windowOver(frame, {-1500, -1500, 1500, 1500}), enter});
    }
}

// The wall model draws a curved side's outline as an arc through its ends and its middle, so only the opening is
// checked.
TEST_F(WindowEnvelope, EllipticalSidesAreOpenedWhereAWallCrossesThem)
{
    const Wall crossing = straight({0, -2000}, {0, 0});
    draw({}, crossing);
    for (const double minor : {900, 1100}) {
        // The longer half axis is minor + 1000 along x, so the ratio makes the half axis along y
        // equal to minor: 900 and 1100. The span from 3.5 to 5.9 radians covers the lowest point
        // near 4.71, and at x = 0 the sides therefore lie at y = -900 and -1100, 200 apart.
        AcDbEllipse ellipse({0, 0, 0}, {0, 0, 1}, {minor + 1000, 0, 0}, minor / (minor + 1000), 3.5, 5.9);
        add(std::make_unique<AcDbEllipse>(ellipse), kLayer);
    }
    play(windowOver({}, {-200, -1300, 200, -800}), enter);
    // Each of the two ellipses is cut into two pieces where the wall passes.
    EXPECT_THAT(entitiesOf(AcDbEllipse::desc()), SizeIs(4));
    // True for a line that runs through the band uncut, with 50 to spare on both sides.
    const auto spansTheBand = [](const Line& line) {
        return std::min(line.from.y, line.to.y) < -1150 && std::max(line.from.y, line.to.y) > -850;
    };
    // Each straight side is cut in two, which makes four lines, and the two caps at the wall's far
    // ends remain.
    EXPECT_THAT(lines(), AllOf(SizeIs(6), Each(Not(Truly(spansTheBand)))));
}

TEST_F(WindowEnvelope, WallsWhollyInTheWindowAreCutToTheirCrossing)
{
    for (const Frame& frame : kFrames) {
        // With both walls wholly in the window, their arms go too and the square of the crossing,
        // 100 by 100, is all that stays. The walls have no caps, which would otherwise be among
        // the lines.
        envelope(frame, {straight({0, 0}, {1000, 0}), straight({500, -500}, {500, 500})}, {-100, -600, 1100, 600},
                 /*withCaps=*/false);
        EXPECT_THAT(frame.local(lines()), OutlineOf(Box{450, -50, 550, 50}));
    }
}

// A thin window along the slant from (900, -100) to (1150, 60) crosses all four sides but misses the stem's cap,
// which lies inside the through wall all the same.
TEST_F(WindowEnvelope, ACapOutsideTheWindowGoesWhenItLiesInTheOtherWall)
{
    // The cap lies at y = 20 from x = 950 to 1050, inside the through wall, whose upper side is at
    // 50.
    const Wall through = straight({0, 0}, {2000, 0}), stem = straight({1000, -1000}, {1000, 20});
    // About 32.6 degrees, from the rise of 160 over the run of 250 between the two points. Turning
    // the frame back by it makes the slant level in the drawing, so that an upright window can
    // follow it closely.
    const double slant = std::atan2(160.0, 250.0) * 180 / 3.14159265358979323846;
    for (const Frame& frame : {Frame{{0, 0}, -slant}, Frame{{-31415926.5, 98765432.1}, -slant}}) {
        startAfresh();
        draw(frame, through);
        draw(frame, stem);
        // Upright in the drawing, 20 wide.
        const Point from = frame(Point{900, -100}), to = frame(Point{1150, 60});
        // With 10 above and below the slant, the window passes the cap's nearest end, (1050, 20),
        // by a distance of about 20 and so misses it.
        play("VORNERECT", Point{from.x, from.y - 10}, Point{to.x, to.y + 10}, enter);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({through.area, stem.area}));
    }
}

TEST_F(WindowEnvelope, ACleanJunctionStaysCleanUnderAnotherWindow)
{
    // A finished T junction: the lower side is open from x = 950 to 1050, and the stem's sides end
    // on it without a cap.
    const std::vector<Line> cleanT{{{0, 50}, {2000, 50}},        {{0, -50}, {950, -50}},
                                   {{1050, -50}, {2000, -50}},   {{0, 50}, {0, -50}},
                                   {{2000, 50}, {2000, -50}},    {{950, -1000}, {950, -50}},
                                   {{1050, -1000}, {1050, -50}}, {{950, -1000}, {1050, -1000}}};
    for (const Frame& frame : kFrames) {
        startAfresh();
        add(frame(cleanT), kLayer);
        // Three windows in one run. Before turning, the first stops at y = 0 and misses the upper
        // side, the second covers the junction, and the third holds the whole T, arms included.
        play(windowOver(frame, {850, -150, 1150, 0}), corners(frame, {850, -150, 1150, 150}),
             corners(frame, {-100, -1100, 2100, 100}), enter);
        EXPECT_THAT(frame.local(lines()), LinesAre(cleanT));
    }
}

TEST_F(WindowEnvelope, AJunctionBesideOneCleanedBeforeIsCleanedToo)
{
    // The third wall starts on the first one's centre line and the second closes the corner at x =
    // 6000. The first wall's upper side is part of both junctions.
    const std::vector<Wall> walls{straight({0, 0}, {6000, 0}, 150), straight({6000, -75}, {6000, 4075}, 150),
                                  straight({3000, 0}, {3000, 4000}, 120)};
    for (const Frame& frame : kFrames) {
        startAfresh();
        for (const Wall& wall : walls)
            draw(frame, wall);
        // The T at x = 3000 is cleaned first and cuts that side in two, so the corner is then made
        // with a piece of it instead of the drawn line.
        play(windowOver(frame, {2800, -200, 3200, 200}), corners(frame, {5800, -200, 6200, 200}), enter);
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion(areasOf(walls)));
    }
}

TEST_F(WindowEnvelope, OnlyFourLinesOfOneKindMakeAJunction)
{
    const Wall through = straight({0, 0}, {2000, 0}), stem = straight({1000, -1000}, {1000, -50});
    const Box window{850, -150, 1150, 150};
    draw({}, through);
    draw({}, stem, true, "other");
    const std::vector<Line> before = lines();
    play(windowOver({}, window), enter);
    EXPECT_THAT(lines(), LinesAre(before)) << "on two layers";

    startAfresh();
    draw({}, through);
    // Colours the stem's sides and caps alone; both walls are on the same layer this time, so the
    // colour is the one difference.
    for (const AcDbObjectId id : draw({}, stem))
        CVykEntity(id).setColorIndex(3);
    play(windowOver({}, window), enter);
    // The first snapshot still fits, since the same two walls were drawn again.
    EXPECT_THAT(lines(), LinesAre(before)) << "in two colours";

    startAfresh();
    draw({}, through);
    draw({}, stem);
    const Wall other = straight({1500, -1000}, {1500, -50});
    draw({}, other);
    // Wide enough for both stems, at x = 1000 and 1500.
    play(windowOver({}, {850, -200, 1650, 150}), enter);
    // Three walls of four lines each make 12 before the command as well. Afterwards the through
    // wall has six, its lower side being in three pieces, and each stem three without its inner
    // cap. The outline below is what tells the two apart.
    EXPECT_THAT(lines(), SizeIs(12)) << "three walls";
    EXPECT_THAT(strokes(), OutlineOfUnion({through.area, stem.area, other.area})) << "three walls";
}

TEST_F(WindowEnvelope, LockedLayersAndPaperSpaceAreLeftAlone)
{
    const Wall through = straight({0, 0}, {2000, 0}), stem = straight({1000, -1000}, {1000, -50});
    draw({}, through);
    draw({}, stem);
    const std::vector<Line> before = lines();
    // The same junction in a layout.
    std::vector<AcDbObjectId> onPaper;
    // Keeps what was put on paper, in the same order as the ids, for the comparison by index at
    // the end.
    std::vector<Line> paperLines;
    for (const Wall& wall : {through, stem}) {
        for (const Line& line : {wall.side1, wall.side2, wall.caps[0], wall.caps[1]}) {
            paperLines.push_back(line);
            auto pLine = std::make_unique<AcDbLine>(line.from, line.to);
            pLine->setLayer(L"壁");
            // The line is handed over by move, and its id is written into the new last element of
            // onPaper.
            ASSERT_EQ(CVykEntity::appendToSpace(std::move(pLine), onPaper.emplace_back(), nullptr, L"Layout1"),
                      VykResultCode::Ok);
        }
    }

    addLayer(kLayer, LayerState::Locked);
    // The walls' layer is locked and not current, and in that state the junction stays as drawn.
    setCurrentLayer("0");
    play(windowOver({}, {850, -150, 1150, 150}), enter);
    EXPECT_THAT(lines(), LinesAre(before));

    // With the locked layer current, the same window does clean the junction, and the layer must
    // be current and locked again afterwards.
    setCurrentLayer(kLayer);
    play(windowOver({}, {850, -150, 1150, 150}), enter);
    EXPECT_EQ(currentLayer(), kLayer);
    bool locked = false;
    CVykLayer().isLocked(L"壁", locked);
    EXPECT_TRUE(locked) << "locked again";
    // The paper lines have the same coordinates as the model's, so a command that mixed up the
    // spaces would have cut them.
    for (std::size_t i = 0; i < onPaper.size(); ++i)
        EXPECT_EQ(lineOf(onPaper[i]), paperLines[i]);
    EXPECT_THAT(strokes(kLayer), OutlineOfUnion({through.area, stem.area})) << "the current layer is unlocked";
}

TEST_F(WindowEnvelope, EnterOrASingleClickEndsTheCommand)
{
    draw({}, straight({0, 0}, {2000, 0}));
    draw({}, straight({1000, -1000}, {1000, -50}));
    const std::vector<Line> before = lines();
    play("VORNERECT", enter);
    // The second click is at the same place as the first, so the window has no size. No Enter
    // follows, as this already ends the command.
    play("VORNERECT", Point{900, -100}, Point{900, -100});
    EXPECT_THAT(lines(), LinesAre(before));
}

} // namespace
