/*
 * Checks CclsCurve, the model of a wall as two sides with curves that close its ends. Walls come
 * from wallOf, which takes sides already drawn and looks for the end curves, or from drawWall,
 * which draws a new closed one. The tests then cut walls at junctions, cut them by boundaries or
 * join them at corners. They compare the drawing with the outline expected, and the wall's member
 * ids with the entities that are left.
 */
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/Matchers.h"
#include "support/Placements.h"
#include "support/WallUnion.h"
#include "walls/model/CclsCurve.h"

namespace {

using namespace support;
using namespace testing;

struct WallModel : HostTest {
    // The end curves are looked for in the drawing, so a test has to add them before it calls
    // this.
    static CclsCurve wallOf(AcDbObjectId side1, AcDbObjectId side2)
    {
        CclsCurve wall;
        EXPECT_TRUE(wall.setCurves({side1, side2}, {}, /*requireApart=*/true));
        wall.findEndCurves();
        return wall;
    }

    // The corners are the start points of the edges that straightWall gives. The sides can be told
    // from the caps only once the lines exist, hence the order of the two calls; the centre line
    // itself is not drawn.
    static CclsCurve drawWall(const Line& centre, double thickness = 100, const CString& layer = {})
    {
        const AcDbLine line(centre.from, centre.to);
        AcGePoint3dArray corners;
        for (const Line& edge : straightWall(centre.from, centre.to, thickness).edges.lines)
            corners.append(edge.from);
        CclsCurve wall;
        EXPECT_TRUE(wall.createLines(corners, /*closed=*/true, layer) && wall.assignSidesByCenterLine(&line));
        return wall;
    }

    // Filled by cutAtJunction with the walls that stay whole. Calls add to what is there, so a
    // test that loops has to empty them first.
    CclsCurve::Pieces piecesOfA, piecesOfB;
};

TEST_F(WallModel, TheCapsPairTheNearerEndsWhicheverWayTheSidesRun)
{
    const AcDbObjectId start = add(Line{{0, 0}, {0, 100}});
    const AcDbObjectId end = add(Polyline{{{900, 100}, {900, 40}, {900, 0}}});
    // The second side is drawn once each way; start and end still follow the first side, and so do
    // the outline's corners.
    for (const Line& side2 : {Line{{0, 100}, {900, 100}}, Line{{900, 100}, {0, 100}}}) {
        const CclsCurve wall = wallOf(add(Line{{0, 0}, {900, 0}}), add(side2));
        EXPECT_TRUE(wall.isOnStartCap({0, 30, 0}) && wall.isOnEndCap({900, 30, 0}));
        // The point is on the end cap, 900 away from the start.
        EXPECT_FALSE(wall.isOnStartCap({900, 30, 0}));

        AcDbObjectIdArray caps;
        // Both calls append to the same array, so the order of the calls is the order of the ids.
        EXPECT_TRUE(wall.getEndCapCurves(caps) && wall.getStartCapCurves(caps));
        EXPECT_THAT(caps, ElementsAre(end, start));
        EXPECT_EQ(polylineOf(add(wall.createOutline())), (Polyline{{{0, 100}, {0, 0}, {900, 0}, {900, 100}}, true}));
    }
}

// As a side is where a wall has been opened once already.
TEST_F(WallModel, TheCapsNeverCrossWhereOneSideIsOnlyAPieceOfTheOther)
{
    // The start at X 3060 is closer to the other side's end, 3015 away along X, than to its start
    // at 3060. Pairing by that end alone would cross the caps. Paired rightly, their middles are
    // (3060 + 0) / 2 = 1530 and (6000 + 6075) / 2 = 6037.5.
    for (const Line& side2 : {Line{{0, -75}, {6075, -75}}, Line{{6075, -75}, {0, -75}}}) {
        const CclsCurve wall = wallOf(add(Line{{3060, 75}, {6000, 75}}), add(side2));
        EXPECT_TRUE(wall.isOnStartCap({1530, 0, 0}) && wall.isOnEndCap({6037.5, 0, 0}));
    }
}

TEST_F(WallModel, SidesThatMeetAndEndsOffTheCapsAreRefused)
{
    const AcDbObjectId side = add(Line{{0, 0}, {900, 0}});
    const AcDbObjectId parallel = add(Line{{0, 100}, {900, 100}});
    // It drops 10 over 900, so it would meet the first side if both were extended; requireApart
    // decides whether that matters.
    const AcDbObjectId slanted = add(Line{{0, 100}, {900, 90}});
    CclsCurve wall;
    EXPECT_FALSE(wall.setCurves({side}, {}, false));
    EXPECT_FALSE(wall.setCurves({side, slanted}, {}, true));
    EXPECT_FALSE(wall.setCurves({side, parallel}, {slanted}, true));
    // After the refusals the wall holds no members, not even the sides that were good.
    EXPECT_THAT(wall.getMemberIds(), SizeIs(0));
    EXPECT_TRUE(wall.setCurves({side, slanted}, {}, false));
}

TEST_F(WallModel, EndCurvesLieOnOneCapOnASidesLayerInModelSpace)
{
    const AcDbObjectId side1 = add(Polyline{{{0, 0}, {900, 0}}}, "A");
    const AcDbObjectId side2 = add(Polyline{{{0, 100}, {900, 100}}}, "B");
    const AcDbObjectId cap = add(Line{{0, 0}, {0, 100}}, "B");
    // This and the next three are not taken: a layer of neither side, a line from one cap to the
    // other, a curved segment, and a line in paper space.
    add(Line{{900, 0}, {900, 100}}, "C");
    add(Polyline{{{0, 50}, {900, 50}}}, "A");
    add(Polyline{{{900, 0}, {900, 100}}, false, {1}}, "A");
    auto pOnPaper = std::make_unique<AcDbLine>(Point{900, 0}, Point{900, 100});
    pOnPaper->setLayer(L"A");
    AcDbObjectId onPaper;
    ASSERT_EQ(CVykEntity::appendToSpace(std::move(pOnPaper), onPaper, nullptr, L"Layout1"), VykResultCode::Ok);

    EXPECT_THAT(wallOf(side1, side2).getMemberIds(), ElementsAre(side1, side2, cap));
}

TEST_F(WallModel, EndCurvesCanBeSoughtAmongCandidatesAlone)
{
    const AcDbObjectId side1 = add(Line{{0, 0}, {900, 0}}, "A"), side2 = add(Line{{0, 100}, {900, 100}}, "A");
    // The start curve is on "a" and the sides are on "A", which is the same layer, as layer names
    // ignore case.
    const AcDbObjectId start = add(Line{{0, 0}, {0, 100}}, "a"), end = add(Line{{900, 0}, {900, 100}}, "A");
    const AcDbObjectId elsewhere = add(Line{{900, 0}, {900, 100}}, "B"),
                       across = add(Line{{450, -50}, {450, 150}}, "A");
    CclsCurve wall;
    ASSERT_TRUE(wall.setCurves({side1, side2}, {}, /*requireApart=*/true));
    // The others are refused for crossing the middle of the wall, for their layer, and for being a
    // side already.
    wall.findEndCurvesAmong({across, elsewhere, start, side2});
    EXPECT_THAT(wall.getMemberIds(), ElementsAre(side1, side2, start));
    // A new search replaces the end curves of the one before, so the start curve is gone from the
    // list.
    wall.findEndCurvesAmong({end});
    EXPECT_THAT(wall.getEndIds(), ElementsAre(end));
}

TEST_F(WallModel, CreatingAndErasingReportWhatTheyCouldNotDo)
{
    CclsCurve wall;
    LooseCurves curves = linesThrough({{0, 0, 0}, {900, 0, 0}}, /*closed=*/true);
    // A polyline without vertices cannot be drawn. One such curve makes the whole creation fail,
    // and the good lines must not stay behind.
    curves.push_back(std::make_unique<AcDbPolyline>());
    EXPECT_FALSE(wall.createFromCurves(std::move(curves), L""));
    EXPECT_THAT(entities(), IsEmpty());

    wall = drawWall({{0, 0}, {900, 0}});
    // One member is gone beforehand. The wall's erase reports that, yet still erases the other
    // three and keeps all four ids.
    CVykEntity(wall.getMemberIds()[1]).erase();
    EXPECT_FALSE(wall.erase());
    EXPECT_THAT(wall.getMemberIds(), SizeIs(4));
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(WallModel, AJunctionIsCutAndTheWallsThatStayWholeAreReturned)
{
    const Line through{{0, 0}, {1000, 0}};
    // The numbers count the walls returned whole, first for the through wall and then for the
    // other. A wall that is parted in two is not returned and loses its members; one that is
    // merely shortened at its end is.
    const std::tuple<Line, std::size_t, std::size_t> cases[] = {
        {{{500, -500}, {500, 500}}, 0, 0}, // a cross
        {{{500, 0}, {700, 500}}, 0, 1},    // a T
        {{{500, -50}, {500, 500}}, 0, 1},  // a T that reaches the far side
        {{{1000, 0}, {1000, 500}}, 1, 1},  // an L
    };
    inEveryFrame([&](const Frame& frame) {
        for (const auto& [other, wholeA, wholeB] : cases) {
            newDrawing();
            // Emptied in each round, or the counts would include the cases before.
            piecesOfA = piecesOfB = {};
            CclsCurve a = drawWall(frame(through)), b = drawWall(frame(other));
            EXPECT_TRUE(a.cutAtJunction(b, piecesOfA, piecesOfB));
            EXPECT_THAT(strokesIn(frame), OutlineOfUnion({straightWall(through.from, through.to, 100),
                                                          straightWall(other.from, other.to, 100)}));
            EXPECT_EQ(std::pair(piecesOfA.size(), piecesOfB.size()), std::pair(wholeA, wholeB));
            EXPECT_EQ(a.getMemberIds().isEmpty(), wholeA == 0);
        }
    });
}

TEST_F(WallModel, AWallCanBeCutTwiceWithoutDoublingItsEnds)
{
    CclsCurve stem = drawWall({{500, 0}, {500, 900}}), first = drawWall({{0, 0}, {900, 0}});
    CclsCurve second = drawWall({{0, 900}, {900, 900}});
    // These two run parallel 900 apart and do not touch, so nothing is cut or returned.
    EXPECT_FALSE(first.cutAtJunction(second, piecesOfA, piecesOfB));
    EXPECT_TRUE(stem.cutAtJunction(first, piecesOfA, piecesOfB) && stem.cutAtJunction(second, piecesOfA, piecesOfB));
    // The stem is returned once for each of its two cuts.
    EXPECT_THAT(piecesOfA, SizeIs(2));
    EXPECT_THAT(strokes(), OutlineOfUnion({Box{0, -50, 900, 50}, Box{450, 0, 550, 900}, Box{0, 850, 900, 950}}));
}

TEST_F(WallModel, ACapOnACurvedSideFollowsIt)
{
    const CclsCurve curved = wallOf(add(Arc{{0, 0}, 1000, 0, 180}), add(Arc{{0, 0}, 1100, 0, 180}));
    // At X 600 the inner arc is at Y 800, the root of 1000² - 600², so the sides end on it. The
    // bulge is the rise over half the chord, 200 / 600.
    const CclsCurve stem = wallOf(add(Line{{600, 0}, {600, 800}}), add(Line{{-600, 0}, {-600, 800}}));
    // The arc rises 200 over a chord of 1200.
    EXPECT_EQ(polylineOf(add(stem.createOutlineAgainst(curved))),
              (Polyline{{{-600, 0}, {600, 0}, {600, 800}, {-600, 800}}, true, {0, 0, 200.0 / 600}}));
}

TEST_F(WallModel, CuttingInPlaceShortensTheWallAndLeavesWhatNoBoundaryCrosses)
{
    const auto pBoundary = drawWall({{900, -500}, {900, 500}}).createOutline();
    // The outline is a curve in memory that outlives the drawing, so the boundary's own lines do
    // not mix with the result.
    newDrawing();
    CclsCurve wall = drawWall({{0, 0}, {900, 0}});
    const AcDbObjectId startCap = wall.getMemberIds().last();
    // The boundary's band runs from X 850 to 950. The sides end at 850, and the end cap at 900,
    // inside the band, goes.
    const std::vector<Line> rest{{{0, 50}, {850, 50}}, {{0, -50}, {850, -50}}, {{0, -50}, {0, 50}}};
    // A null boundary is passed over.
    wall.cutByBoundaries({nullptr, pBoundary.get()});
    EXPECT_THAT(lines(), LinesAre(rest));
    // The start cap, the last line drawn, is not touched by the boundary and keeps its id.
    EXPECT_EQ(wall.getMemberIds().last(), startCap);

    wall.erase();
    wall = drawWall({{0, 0}, {900, 0}});
    EXPECT_TRUE(wall.cutByBoundary(pBoundary.get()));
    EXPECT_THAT(lines(), LinesAre(rest));
    EXPECT_THAT(wall.getMemberIds(), UnorderedElementsAreArray(entities()));
}

TEST_F(WallModel, ACurveThatCannotBeSplitIsKept)
{
    // A line without length in the middle of the start cap counts as an end curve, but there is
    // nothing in it to split. It has to survive the cut, as has the wall on the locked layer.
    const AcDbObjectId dot = add(Line{{0, 0}, {0, 0}});
    addLayer("locked", LayerState::Locked);
    CclsCurve a = wallOf(add(Line{{0, 50}, {900, 50}}), add(Line{{0, -50}, {900, -50}}));
    CclsCurve b = drawWall({{500, -500}, {500, 500}}, 100, L"locked");
    ASSERT_THAT(a.getEndIds(), ElementsAre(dot));
    a.cutAtJunction(b, piecesOfA, piecesOfB);
    EXPECT_THAT(lines(), Contains(Line{{0, 0}, {0, 0}}));
    EXPECT_THAT(lines("locked"), OutlineOf(Box{450, -500, 550, 500}));
}

TEST_F(WallModel, ACornerIsMitredWhicheverWayItsWallsRunAndComeFirst)
{
    // The thin wall ends within the cap of the thick one, so that no two sides cross until they are extended.
    const Frame bend{{1000, 0}, 30};
    // The thick wall's face is 150 off its centre line, the thin one's 50. At 30 degrees they meet
    // (150 - 50 cos 30) / sin 30 = 300 - 86.6 = 213.4 beyond the bend on the outer side, and as
    // far before it on the inner one.
    const double shift = 300 - 50 * std::sqrt(3.0);
    const std::tuple<Line, double, std::vector<Point>> corners[] = {
        {{{1000, 0}, {1000, 900}}, 100, {{0, -50}, {1050, -50}, {1050, 900}, {950, 900}, {950, 50}, {0, 50}}},
        {{{1000, 900}, {1000, 0}}, 100, {{0, -50}, {1050, -50}, {1050, 900}, {950, 900}, {950, 50}, {0, 50}}},
        {{bend(0, 0), bend(900, 0)},
         300,
         {{0, -50}, {1000 + shift, -50}, bend(900, -150), bend(900, 150), {1000 - shift, 50}, {0, 50}}},
        {{bend(900, 0), bend(0, 0)},
         300,
         {{0, -50}, {1000 + shift, -50}, bend(900, -150), bend(900, 150), {1000 - shift, 50}, {0, 50}}},
    };
    inEveryFrame([&](const Frame& frame) {
        for (const auto& [centre, thickness, outline] : corners) {
            // Swapping the two walls must not change the corner, nor must the way the second was
            // drawn, which the table varies.
            for (const bool swapped : {false, true}) {
                newDrawing();
                CclsCurve a = drawWall(frame(Line{{0, 0}, {1000, 0}})), b = drawWall(frame(centre), thickness);
                if (swapped)
                    std::swap(a, b);
                EXPECT_TRUE(a.joinAtCorner(b, piecesOfA, piecesOfB));
                EXPECT_THAT(frame.local(lines()), OutlineOf(outline)) << centre << swapped;
            }
        }
    });
}

TEST_F(WallModel, ATeeAndWallsThatRunStraightOnAreNotJoined)
{
    // In turn: a stem that ends at the middle of the other wall, a wall that goes on in line, and
    // one that goes on 30 to the side.
    for (const Line& centre : {Line{{500, 500}, {500, 0}}, Line{{2000, 0}, {1000, 0}}, Line{{2000, 30}, {1000, 30}}}) {
        newDrawing();
        CclsCurve a = drawWall(centre), b = drawWall({{0, 0}, {1000, 0}});
        const std::vector<Line> before = lines();
        EXPECT_FALSE(a.joinAtCorner(b, piecesOfA, piecesOfB));
        // A refused join must not have moved or split a line.
        EXPECT_EQ(lines(), before);
    }
}

} // namespace
