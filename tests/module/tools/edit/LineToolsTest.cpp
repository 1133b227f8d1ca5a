// The line tools: near ends onto one edge, collinear lines joined, a line broken at another, and span offsets.
#include "support/ModuleTest.h"

namespace {

using namespace support;
using namespace testing;

using LineTools = ModuleTest;

TEST_F(LineTools, NearEndsMoveOntoTheEdgeThroughThePosition)
{
    add(Line{{0, 0}, {100, 0}});
    add(Line{{0, 50}, {300, 50}});
    add(Line{{250, 100}, {0, 100}});
    add(Line{{500, -100}, {500, 200}}); // vertical: its near end is its start, moved to y = 0
    play("VORNLNEXTEND", "ALL", enter, Point{200, 0}, enter);
    EXPECT_THAT(lines(),
                LinesAre({{{0, 0}, {200, 0}}, {{0, 50}, {200, 50}}, {{200, 100}, {0, 100}}, {{500, 0}, {500, 200}}}));
}

TEST_F(LineTools, AnObliqueLineIsMovedOnlyAfterYes)
{
    add(Line{{0, 0}, {100, 100}});
    play("VORNLNEXTEND", "ALL", enter, no, enter);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {100, 100}}}));
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("水平、垂直以外の線")));
    // The foot of (300, 100) on the line is (200, 200), and the line's end is the nearer one.
    play("VORNLNEXTEND", "ALL", enter, yes, Point{300, 100}, enter);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {200, 200}}}));
}

TEST_F(LineTools, CollinearLinesJoinAcrossAGapOrWhereTheyTouch)
{
    const AcDbObjectId first = add(Line{{0, 0}, {100, 0}});
    add(Line{{300, 0}, {200, 0}});
    add(Line{{0, 50}, {100, 50}});
    add(Line{{100, 50}, {250, 50}});
    add(Line{{0, 80}, {100, 80}});
    add(Line{{0, 90}, {100, 95}});
    play("VORNLNJOINT", Point{50, 0}, Point{250, 0}, Point{50, 50}, Point{200, 50}, Point{50, 80}, Point{50, 92.5},
         Point{50, 80}, Point{50, 80}, escape);
    EXPECT_THAT(lines(),
                LinesAre({{{0, 0}, {300, 0}}, {{0, 50}, {250, 50}}, {{0, 80}, {100, 80}}, {{0, 90}, {100, 95}}}));
    EXPECT_THAT(lineOf(first), Eq(Line{{0, 0}, {300, 0}}));
    EXPECT_THAT(messages(), ElementsAre("同一線上にありません"));
}

TEST_F(LineTools, ALineBreaksWhereTheCuttingLineCrossesItAndNeverIntoNothing)
{
    add(Line{{0, 0}, {100, 0}});
    add(Line{{40, -50}, {40, 50}});
    add(Line{{0, 200}, {100, 200}});
    add(Line{{100, 150}, {100, 250}}); // through the end
    play("VORNLNBREAK", Point{10, 0}, Point{40, 30}, Point{10, 200}, Point{100, 170}, Point{10, 0}, Point{100, 230},
         enter);
    EXPECT_THAT(lines(), LinesAre({{{0, 0}, {40, 0}},
                                   {{40, 0}, {100, 0}},
                                   {{40, -50}, {40, 50}},
                                   {{0, 200}, {100, 200}},
                                   {{100, 150}, {100, 250}}}));
    EXPECT_THAT(messages(), ElementsAre("交点が見つかりません"));
}

TEST_F(LineTools, ALineOnALockedLayerIsNeitherJoinedNorBroken)
{
    const Line first{{0, 0}, {100, 0}}, second{{200, 0}, {300, 0}};
    const Line cutters[] = {{{50, -50}, {50, 50}}, {{250, -50}, {250, 50}}};
    for (const bool firstLocked : {false, true}) {
        newDrawing();
        add(first, firstLocked ? "locked" : "");
        add(second, firstLocked ? "" : "locked");
        add(std::vector<Line>{cutters[0], cutters[1]});
        addLayer("locked", LayerState::Locked);
        const Point lockedLine = firstLocked ? Point{20, 0} : Point{220, 0};
        const Point itsCutter = firstLocked ? Point{50, 30} : Point{250, 30};
        play("VORNLNJOINT", Point{20, 0}, Point{280, 0}, enter, "VORNLNBREAK", lockedLine, itsCutter, enter);
        EXPECT_THAT(lines(), LinesAre({first, second, cutters[0], cutters[1]})) << "locked first: " << firstLocked;
        EXPECT_THAT(transcript(), HasSubstr("ロックされた画層"));
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(LineTools, SpansAddUpFromTheBaseAndGoOnFromTheLastLine)
{
    add(Line{{0, 0}, {1000, 0}});
    add(Polyline{{{0, 5000}, {1000, 5000}, {1000, 6000}}});
    play("VORNLINEOFFSET", Point{500, 0}, Point{0, 100}, Point{1000, 100}, "900*2,450", enter, escape);
    EXPECT_THAT(lines("QVN_DRAFT"), LinesAre({{{0, 900}, {1000, 900}},
                                              {{0, 1800}, {1000, 1800}},
                                              {{0, 2250}, {1000, 2250}},
                                              {{0, 3150}, {1000, 3150}},
                                              {{0, 4050}, {1000, 4050}},
                                              {{0, 4500}, {1000, 4500}}}));
    EXPECT_THAT(setting("LineOffset", "Offset"), Eq("900*2,450"));

    // A straight segment of a polyline serves as the base too; bad lists are asked again.
    play("VORNLINEOFFSET", Point{500, 5000}, Point{0, 4900}, Point{1000, 4900}, "100*0", "1e400", "100*999999999", "x",
         "250", escape);
    EXPECT_THAT(lines("QVN_DRAFT"), Contains(Line{{0, 4750}, {1000, 4750}}));
    EXPECT_THAT(lines("QVN_DRAFT"), SizeIs(7));
}

} // namespace
