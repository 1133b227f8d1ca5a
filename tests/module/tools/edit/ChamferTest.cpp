// VORNCHAMFER cuts the corner of two straight pieces; VORNCHAMFER0 makes them meet at it.
#include "resources/edit/resource.h"
#include "support/ModuleTest.h"

#include <cmath>

namespace {

using namespace support;
using namespace testing;

struct Chamfer : ModuleTest {
    static Steps byDistances(double l1, double l2)
    {
        return {"VORNCHAMFER", click(IDC_CHAMFER_BY_DISTANCES), set(IDC_CHAMFER_L1, l1), set(IDC_CHAMFER_L2, l2), ok};
    }
    static Steps byEdge(double l) { return {"VORNCHAMFER", click(IDC_CHAMFER_BY_EDGE), set(IDC_CHAMFER_L, l), ok}; }
};

TEST_F(Chamfer, TwoLinesAreCutBackByTheirOwnDistancesAndJoinedByALineOnLayerZero)
{
    addLayer("walls");
    setCurrentLayer("walls");
    add(Line{{0, 0}, {100, 0}}, "walls");
    add(Line{{0, 0}, {0, 100}}, "walls");
    play(byDistances(10, 30), Point{50, 0}, Point{0, 50}, enter);
    EXPECT_THAT(lines("walls"), LinesAre({{{10, 0}, {100, 0}}, {{0, 30}, {0, 100}}}));
    EXPECT_THAT(lines("0"), LinesAre({{{10, 0}, {0, 30}}}));
}

TEST_F(Chamfer, LinesThatFallShortAreExtendedAndACrossingOneKeepsThePickedSide)
{
    add(Line{{20, 0}, {100, 0}});
    add(Line{{0, -50}, {0, 50}}); // crosses the first one's line at the origin
    play(byDistances(10, 10), Point{50, 0}, Point{0, 40}, enter);
    EXPECT_THAT(lines(), LinesAre({{{10, 0}, {100, 0}}, {{0, 10}, {0, 50}}, {{10, 0}, {0, 10}}}));
}

TEST_F(Chamfer, ACornerCutHasAnEdgeOfTheGivenLength)
{
    for (const Frame& frame : kFrames) {
        newDrawing();
        add(frame(Line{{0, 0}, {100, 0}}));
        add(frame(Line{{0, 0}, {0, 100}}));
        play(byEdge(10), frame(50, 0), frame(0, 50), enter);
        const double leg = 5 / std::sin(M_PI / 4);
        EXPECT_THAT(frame.local(lines()), LinesAre({{{leg, 0}, {100, 0}}, {{0, leg}, {0, 100}}, {{leg, 0}, {0, leg}}}));
    }
    EXPECT_THAT(setting("Chamfer", "MenkiriFlag"), Eq("0"));
}

TEST_F(Chamfer, SegmentsOfOnePolylineFollowTheirRow)
{
    struct Case {
        Polyline before;
        Point pick1, pick2;
        Polyline after;
        std::vector<Line> line;
    };
    const Case cases[] = {
        // neighbours, in either order of picking
        {{{{0, 100}, {0, 0}, {100, 0}}}, {0, 50}, {50, 0}, {{{0, 100}, {0, 10}, {10, 0}, {100, 0}}}, {}},
        {{{{0, 100}, {0, 0}, {100, 0}}}, {50, 0}, {0, 50}, {{{0, 100}, {0, 10}, {10, 0}, {100, 0}}}, {}},
        // the closing side and the first one of a closed polyline
        {{Box{0, 0, 100, 100}.corners(), true},
         {50, 0},
         {0, 50},
         {{{0, 10}, {10, 0}, {100, 0}, {100, 100}, {0, 100}}, true},
         {}},
        // first and last segments meeting at coincident ends: the ends move apart, and a line closes the gap
        {{{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}},
         {50, 0},
         {0, 50},
         {{{10, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 10}}},
         {{{10, 0}, {0, 10}}}},
        // with coincident ends, segment 0 and a middle one are no pair of that row
        {{{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}},
         {50, 0},
         {100, 50},
         {{{0, 0}, {90, 0}, {100, 10}, {100, 100}, {0, 100}, {0, 0}}},
         {}},
    };
    for (const Case& c : cases) {
        newDrawing();
        add(c.before);
        play(byDistances(10, 10), c.pick1, c.pick2, enter);
        EXPECT_THAT(polylines(), ElementsAre(c.after));
        EXPECT_THAT(lines(), LinesAre(c.line));
    }
}

TEST_F(Chamfer, TwoSidesApartOnAClosedPolylineLeaveItAsItWas)
{
    const Polyline square{Box{0, 0, 100, 100}.corners(), true};
    add(square);
    play("VORNCHAMFER0", Point{50, 0}, Point{50, 100}, enter); // parallel: nothing
    add(Polyline{{{0, 0}, {100, 0}, {100, 50}, {200, 50}, {200, 0}, {300, 0}, {300, 100}}, true});
    play("VORNCHAMFER0", Point{50, 0}, Point{250, 0}, enter);
    EXPECT_THAT(
        polylines(),
        ElementsAre(square, Polyline{{{0, 0}, {100, 0}, {100, 50}, {200, 50}, {200, 0}, {300, 0}, {300, 100}}, true}));
}

TEST_F(Chamfer, TheCornerWithoutChamferBringsBothEndsToIt)
{
    add(Line{{20, 0}, {100, 0}});
    add(Line{{0, 30}, {0, 100}});
    add(Polyline{{{200, 0}, {300, 0}, {300, 50}, {400, 50}, {400, 150}}});
    play("VORNCHAMFER0", Point{50, 0}, Point{0, 50}, Point{250, 0}, Point{400, 100}, enter);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {100, 0}}, {{0, 0}, {0, 100}}}));
    EXPECT_THAT(polylines(), ElementsAre(Polyline{{{200, 0}, {400, 0}, {400, 150}}}));
}

TEST_F(Chamfer, APieceOnALockedLayerLeavesBothAsTheyAre)
{
    const Line free{{20, 0}, {100, 0}}, locked{{0, 30}, {0, 100}};
    const Polyline apart{{{200, 0}, {300, 0}, {300, 50}, {400, 50}, {400, 150}}};
    add(free);
    add(locked, "locked");
    add(apart, "locked");
    addLayer("locked", LayerState::Locked);
    play(byDistances(10, 10), Point{50, 0}, Point{0, 50}, enter);
    play("VORNCHAMFER0", Point{50, 0}, Point{0, 50}, Point{250, 0}, Point{400, 100}, enter);
    EXPECT_THAT(lines(), LinesAre({free, locked}));
    EXPECT_THAT(polylines(), ElementsAre(apart));
    EXPECT_THAT(transcript(), HasSubstr("ロックされた画層"));
}

TEST_F(Chamfer, TheDialogRefusesANegativeOrAnAbsurdDistanceAndStaysOpen)
{
    play("VORNCHAMFER", click(IDC_CHAMFER_BY_DISTANCES), set(IDC_CHAMFER_L1, -1), ok, set(IDC_CHAMFER_L1, 10),
         set(IDC_CHAMFER_L2, 1e16), ok, click(IDC_CHAMFER_BY_EDGE), set(IDC_CHAMFER_L, 2e15), ok, cancel);
    EXPECT_THAT(messages(),
                ElementsAre(HasSubstr("面取り距離:L1"), HasSubstr("面取り距離:L2"), HasSubstr("角切り距離:L")));
    EXPECT_THAT(setting("Chamfer", "L1"), Eq("100"));
}

} // namespace
