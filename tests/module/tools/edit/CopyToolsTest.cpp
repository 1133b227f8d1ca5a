// VORNPITCHCOPY copies along a line at pitches; VORNROTCOPY copies to points and turns each copy there.
#include "support/ModuleTest.h"

namespace {

using namespace support;
using namespace testing;

using CopyTools = ModuleTest;

TEST_F(CopyTools, PitchesAddUpAlongTheReferenceLineTowardsTheDirectionPoint)
{
    add(Line{{0, 0}, {0, 100}});
    add(Line{{-1000, -500}, {1000, -500}}); // the reference
    play("VORNPITCHCOPY", Point{0, 50}, enter, Point{500, -500}, Point{0, 0}, Point{300, 0}, "900", "900", "450",
         enter);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {0, 100}},
                                   {{-1000, -500}, {1000, -500}},
                                   {{900, 0}, {900, 100}},
                                   {{1800, 0}, {1800, 100}},
                                   {{2250, 0}, {2250, 100}}}));

    newDrawing();
    add(Line{{0, 0}, {0, 100}});
    add(Polyline{{{-1000, -500}, {1000, -500}, {1000, 500}}}); // a segment of a polyline serves too
    play("VORNPITCHCOPY", Point{0, 50}, enter, Point{500, -500}, Point{0, 0}, Point{-300, 0}, "900", enter);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {0, 100}}, {{-900, 0}, {-900, 100}}}));
}

TEST_F(CopyTools, EachCopyTurnsAboutItsOwnTarget)
{
    add(Line{{0, 0}, {100, 0}});
    play("VORNROTCOPY", Point{50, 0}, enter, Point{0, 0}, Point{1000, 0}, "90", Point{2000, 0}, "90", escape, escape);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {100, 0}}, {{1000, 0}, {1000, 100}}, {{2000, 0}, {2000, 100}}}));
}

TEST_F(CopyTools, ACopyWhoseTurnIsCancelledIsRemoved)
{
    add(Line{{0, 0}, {100, 0}});
    play("VORNROTCOPY", Point{50, 0}, enter, Point{0, 0}, Point{1000, 0}, escape, escape);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {100, 0}}}));
}

} // namespace
