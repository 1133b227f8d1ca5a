/*
 * Plays VORNENVEWC, which takes a selection of columns and then one of walls, and checks that both
 * read as one outline afterwards. An empty Enter closes each of the two stages. Columns are told
 * from walls by their layer, which prepare creates and names in the settings; it has to be called
 * again after each startAfresh. The last test sweeps angles, thicknesses and end positions and
 * repeats the command to show that its result is stable.
 */
#include "EnvelopeTest.h"

#include "support/Placements.h"

namespace {

using namespace support;
using namespace testing;

constexpr const char* kColumnLayer = "柱";
constexpr Box kSquare{-300, -300, 300, 300};
// Spans x = 2250 to 2750, clear of the square, whose right edge is at 300.
const Circle kRound{{2500, 0}, 250};

struct WallsColumns : EnvelopeTest {
    // Serves the tests that draw at once, without a fresh start.
    WallsColumns() { prepare(); }

    void prepare()
    {
        addLayer(kColumnLayer);
        writeSetting("HashiraSet", "CreateLayer", kColumnLayer);
    }

    void drawColumns(const Frame& frame)
    {
        // The square is four separate lines, not one closed polyline, so the column must be put
        // together from its edges.
        add(frame(sidesOf(kSquare.corners())), kColumnLayer);
        add(frame(kRound), kColumnLayer);
    }

    // Picks each of the points, and ends the selection.
    static Steps picks(const Frame& frame, const std::vector<Point>& points) { return {frame(points), enter}; }

    // Both columns in one selection, then each wall on its own.
    static Steps envelopeAll(const Frame& frame, const std::vector<Steps>& wallSelections)
    {
        // One pick for each edge of the square and one for the circle. The right edge is picked at
        // y = 200 because a wall's end may lie along its middle. The first Enter ends the
        // selection, the second the column stage.
        Steps steps{"VORNENVEWC", picks(frame, {{0, -300}, {300, 200}, {0, 300}, {-300, 0}, {2750, 0}}), enter};
        for (const Steps& selection : wallSelections)
            steps = {steps, selection};
        return {steps, enter};
    }
};

TEST_F(WallsColumns, WallsAndColumnsBecomeOneOutline)
{
    // Runs from the square's centre to the circle's, so both of its caps lie inside a column and
    // have to go.
    const Wall between = straight({0, 0}, {2500, 0}, 150);
    inEveryFrame([&](const Frame& frame) {
        startAfresh();
        prepare();
        drawColumns(frame);
        draw(frame, between);
        // The caps are picked at y = 40 and the sides at y = 75 and -75, half the thickness.
        play(envelopeAll(frame, {picks(frame, {{0, 40}, {1000, 75}, {1000, -75}, {2500, 40}})}));
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({kSquare, kRound, between.area}));
    });
}

// A wall's end along a column's edge goes, and so does that stretch of the edge; two picked sides find their own ends.
TEST_F(WallsColumns, AnEndAlongAnEdgeAndAWallOfTwoPickedSidesAreJoinedToo)
{
    // The flush wall's cap covers the square's right edge from y = -100 to 100. The other wall
    // starts at the circle's centre and is picked by its sides alone, without its caps.
    const Wall flush = straight({300, 0}, {1000, 0}, 200), down = straight({2500, 0}, {2500, -1500});
    for (const Frame& frame : kFrames) {
        startAfresh();
        prepare();
        drawColumns(frame);
        draw(frame, flush);
        draw(frame, down);
        play(envelopeAll(frame, {picks(frame, {{300, 50}, {700, 100}, {700, -100}, {1000, 50}}),
                                 picks(frame, {down.onSide1(0.5), down.onSide2(0.5)})}));
        EXPECT_THAT(strokesIn(frame), OutlineOfUnion({kSquare, kRound, flush.area, down.area}));
    }
}

TEST_F(WallsColumns, ColumnsInPiecesAreRecognised)
{
    const Wall wall = straight({0, 0}, {2500, 0}, 150);
    add(std::vector<Line>{{{-300, -300}, {0, -300}},
                          {{0, -300}, {300, -300}},
                          {{300, -300}, {300, 300}},
                          {{300, 300}, {-300, 300}},
                          {{-300, 300}, {-300, -300}}},
        kColumnLayer);
    add(Arc{kRound.centre, kRound.radius, 0, 200}, kColumnLayer);
    add(Arc{kRound.centre, kRound.radius, 200, 360}, kColumnLayer);
    draw({}, wall);
    // The first window holds the wall as well, but that lies on another layer and is not taken for
    // a column.
    play("VORNENVEWC", window({-400, -400}, {2800, 400}), enter, enter, window({-100, -100}, {2600, 100}), enter,
         enter);
    EXPECT_THAT(strokes(), OutlineOfUnion({kSquare, kRound, wall.area}));
}

TEST_F(WallsColumns, WithoutColumnsNothingChangesAndALockedLayerKeepsWhatIsOnIt)
{
    const Wall wall = straight({0, 0}, {2500, 0}, 150);
    drawColumns({});
    draw({}, wall);
    const std::vector<Line> before = lines();
    // The column stage is closed empty; the walls are still asked for.
    play("VORNENVEWC", enter, window({-100, -100}, {2600, 100}), enter, enter);
    EXPECT_THAT(lines(), LinesAre(before));
    play("VORNENVEWC", window({-400, -400}, {2800, 400}), escape);
    EXPECT_THAT(lines(), LinesAre(before));

    for (const char* locked : {kColumnLayer, kLayer}) {
        startAfresh();
        prepare();
        drawColumns({});
        draw({}, wall);
        const std::vector<Line> lockedBefore = lines(locked);
        addLayer(locked, LayerState::Locked);
        play(envelopeAll({}, {{window({-100, -100}, {2600, 100}), enter}}));
        EXPECT_THAT(lines(locked), LinesAre(lockedBefore)) << locked;
        // The snapshot from the first drawing still serves, as the same shapes were drawn again.
        EXPECT_THAT(lines(), Not(LinesAre(before))) << "the other layer's part is cut";
    }
    // Looks at the last round, with the walls' layer locked: the round column was opened into an
    // arc, so no full circle is left.
    EXPECT_THAT(circles(kColumnLayer), IsEmpty());
}

// A wall comes in at every angle in steps of 15 degrees to a square or a round column, through its centre or beside
// it, and ends short of it, in it or past it; another column stands free. Cleaned by VORNENVEWC over everything, the
// walls and columns read as the outline of their union; a second run changes nothing, nor does a window, which pairs
// walls only.
TEST_F(WallsColumns, WallsMeetColumnsAtAnyAngle)
{
    // The free column's nearest corner is about 2687 from the origin, while the wall ends at most
    // about 960 beyond it, so they never touch.
    const Box square{-300, -300, 300, 300}, free{-2400, -2400, -1900, -1900};
    const Circle round{{0, 0}, 300};
    // ALL is given at both stages, so the command itself must sort columns from walls.
    const Steps everything{"VORNENVEWC", "ALL", enter, enter, "ALL", enter, enter};
    std::mt19937 random(106);
    // Both column shapes look the same after a quarter turn, so angles from 90 on would repeat
    // these.
    for (int angle = 0; angle < 90; angle += 15) {
        for (const double thickness : {150.0, 240.0}) {
            // Beside the centre at 220, the wall of 150 spans 145 to 295 and stays within the
            // column's half width of 300; the one of 240 spans 100 to 340, so one side passes the
            // column.
            for (const double aside : {0.0, 220.0}) {
                // Short of the column, at its centre and out on the far side. At 500 it clears
                // even the square's corner, about 424 from the centre.
                for (const double end : {500.0, 0.0, -900.0}) {
                    const Frame along{{}, static_cast<double>(angle)};
                    const Wall wall = straight(along(3000, aside), along(end, aside), thickness);
                    for (const bool isRound : {false, true}) {
                        const Frame frame = anyFarFrame(random);
                        SCOPED_TRACE(Message()
                                     << angle << " degrees, " << thickness << ", aside " << aside << ", ending at "
                                     << end << (isRound ? ", round, " : ", square, ") << frame);
                        startAfresh();
                        prepare();
                        if (isRound)
                            add(frame(round), kColumnLayer);
                        else
                            add(frame(sidesOf(square.corners())), kColumnLayer);
                        add(frame(sidesOf(free.corners())), kColumnLayer);
                        draw(frame, wall);
                        play(everything);
                        EXPECT_THAT(strokesIn(frame),
                                    OutlineOfUnion({isRound ? Area(round) : Area(square), free, wall.area}));
                        expectUnchangedBy(everything);
                        expectUnchangedBy(windowRound(frame, 1000));
                        if (HasFailure())
                            return;
                    }
                }
            }
        }
    }
}

} // namespace
