// VORNOFFSET1 lays down parallel copies one after another; VORNOFFSET2 offsets a chain and joins its corners.
#include "support/ModuleTest.h"

#include <host/Variables.h>

namespace {

using namespace support;
using namespace testing;

struct Offset : ModuleTest {
    static int variable(const ACHAR* name)
    {
        resbuf value;
        acedGetVar(name, &value);
        return value.resval.rint;
    }
};

TEST_F(Offset, EachEnterOffsetsTheLastResultAgainTowardsTheSameSide)
{
    add(Line{{0, 0}, {1000, 0}});
    // The direction point lies well along the line: the copies still go straight up, one distance apart.
    play("VORNOFFSET1", Point{500, 0}, Point{900, 50}, "100", enter, enter, enter, "Q");
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {1000, 0}},
                                   {{0, 100}, {1000, 100}},
                                   {{0, 200}, {1000, 200}},
                                   {{0, 300}, {1000, 300}},
                                   {{0, 400}, {1000, 400}}}));
    EXPECT_THAT(setting("ExtOffset1", "Offset"), StartsWith("100"));
}

TEST_F(Offset, EnterBeforeAnyObjectAsksTheDirectionAndTheDistanceAndOffsetsNothing)
{
    add(Line{{0, 0}, {1000, 0}});
    play("VORNOFFSET1", enter, Point{0, 50}, "100", "Q");
    EXPECT_THAT(lines(), SizeIs(1));
}

TEST_F(Offset, AnOffsetThatMakesNothingTakesNoOtherEntity)
{
    add(Circle{{0, 0}, 50});
    add(Line{{500, 0}, {1000, 0}});
    play("VORNOFFSET1", Point{50, 0}, Point{0, 0}, "100", enter, enter, "Q");
    EXPECT_THAT(circles(), ElementsAre(Circle{{0, 0}, 50}));
    EXPECT_THAT(lines(), LinesAre({{{500, 0}, {1000, 0}}}));
}

TEST_F(Offset, AChainAroundATriangleMeetsAtEveryCornerWhenClosed)
{
    for (const Frame& frame : kFrames) {
        newDrawing();
        add(frame(Line{{0, 0}, {1000, 0}}));
        add(frame(Line{{1000, 0}, {0, 1000}}));
        add(frame(Line{{0, 1000}, {0, 0}}));
        play("VORNOFFSET2", "100", frame(500, 0), frame(500, 10), frame(500, 500), frame(400, 400), frame(0, 500),
             frame(10, 500), "C");
        const double far = 1000 - 100 - 100 * std::sqrt(2.0); // where the slanted result meets the other two
        const std::vector<Line> all = frame.local(lines());
        EXPECT_THAT(std::vector(all.begin() + 3, all.end()),
                    LinesAre({{{100, 100}, {far, 100}}, {{far, 100}, {100, far}}, {{100, far}, {100, 100}}}));
    }
}

TEST_F(Offset, WithoutJoiningTheResultsStayAsTheHostMadeThem)
{
    add(Line{{0, 0}, {1000, 0}});
    add(Line{{1000, 0}, {1000, 1000}});
    const int osmode = variable(L"OSMODE"), cmdecho = variable(L"CMDECHO");
    play("VORNOFFSET2", "100", Point{500, 0}, Point{500, 10}, "N", Point{1000, 500}, Point{990, 500}, enter);
    const std::vector<Line> all = lines();
    EXPECT_THAT(std::vector(all.begin() + 2, all.end()), LinesAre({{{0, 100}, {1000, 100}}, {{900, 0}, {900, 1000}}}));
    EXPECT_EQ(variable(L"OSMODE"), osmode);
    EXPECT_EQ(variable(L"CMDECHO"), cmdecho);
}

TEST_F(Offset, JoinedNeighboursAreTrimmedToTheirCorner)
{
    add(Line{{0, 0}, {1000, 0}});
    add(Line{{1000, 0}, {1000, 1000}});
    play("VORNOFFSET2", "100", Point{500, 0}, Point{500, 10}, Point{1000, 500}, Point{990, 500}, enter);
    const std::vector<Line> all = lines();
    EXPECT_THAT(std::vector(all.begin() + 2, all.end()), LinesAre({{{0, 100}, {900, 100}}, {{900, 100}, {900, 1000}}}));
}

} // namespace
