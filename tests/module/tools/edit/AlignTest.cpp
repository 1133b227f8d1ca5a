// VORNFITOBJ lines objects up with an edge of a base object.
#include "support/ModuleTest.h"

namespace {

using namespace support;
using namespace testing;

using Align = ModuleTest;

TEST_F(Align, EachObjectMovesByItsOwnOffsetOntoTheBasesEdge)
{
    struct Case {
        const char* edge;
        std::vector<Line> after;
    };
    // The base spans x 0..100 and y 0..1000; the others are narrower or wider, and lie elsewhere.
    const Case cases[] = {
        {"T", {{{0, 0}, {100, 1000}}, {{300, 900}, {340, 1000}}, {{500, 800}, {700, 1000}}}},
        {"b", {{{0, 0}, {100, 1000}}, {{300, 0}, {340, 100}}, {{500, 0}, {700, 200}}}},
        {"L", {{{0, 0}, {100, 1000}}, {{0, 50}, {40, 150}}, {{0, -300}, {200, -100}}}},
        {"R", {{{0, 0}, {100, 1000}}, {{60, 50}, {100, 150}}, {{-100, -300}, {100, -100}}}},
    };
    for (const Case& c : cases) {
        newDrawing();
        add(Line{{0, 0}, {100, 1000}});
        add(Line{{300, 50}, {340, 150}});
        add(Line{{500, -300}, {700, -100}});
        play("VORNFITOBJ", Point{50, 500}, "ALL", enter, c.edge);
        EXPECT_THAT(lines(), LinesAre(c.after)) << c.edge;
    }
}

TEST_F(Align, EscapeAtTheEdgeMovesNothing)
{
    add(Line{{0, 0}, {100, 1000}});
    add(Line{{300, 50}, {340, 150}});
    play("VORNFITOBJ", Point{50, 500}, "ALL", enter, escape);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {100, 1000}}, {{300, 50}, {340, 150}}}));
}

} // namespace
