/*
 * Checks VORNRESTOREWALL, which makes a whole wall out of the pieces left on the wall layer. The
 * tests draw pieces as lines and arcs, let the command select them, and compare the drawing with a
 * closed outline of two sides and two caps. Pieces that belong to no side stay as they are. Where
 * no wall can be found, or it cannot be drawn, a message is given and the pieces are kept.
 */
#include "WallTest.h"

#include "support/Placements.h"
#include "wrap/entities/CVykEntity.h"

namespace {

using namespace support;
using namespace testing;

struct RestoreWall : WallTest {
    // The drawing is started afresh, so that a test can call this several times and the command
    // sees nothing but these pieces.
    void restore(const Strokes& pieces, const Frame& frame = {})
    {
        startAfresh();
        add(frame(pieces.lines), kLayer);
        for (const Arc& arc : pieces.arcs)
            add(frame(arc), kLayer);
        restoreAll();
    }

    void restoreAll() { play("VORNRESTOREWALL", "ALL", enter, enter); }

    static Arc arc(double radius, double from, double to) { return {{0, 0}, radius, from, to}; }
    // Turned about the origin, where the arcs have their centre. The line runs from the first
    // radius to the second, so giving the larger one first reverses it.
    static Line radial(double angle, double from, double to) { return Frame{{}, angle}(Line{{from, 0}, {to, 0}}); }

    // Both faces must span the same angles, with a cap across the band at either end.
    static void expectBand(const Frame& frame, double inner, double outer, double from, double to)
    {
        EXPECT_THAT(frame.local(arcs()), UnorderedElementsAre(arc(outer, from, to), arc(inner, from, to)));
        EXPECT_THAT(frame.local(lines()), LinesAre({radial(from, inner, outer), radial(to, inner, outer)}));
    }
};

TEST_F(RestoreWall, AWallWithAnOpeningBecomesWholeAndSlantedLinesStay)
{
    const Line slanted{{100, -20}, {140, 20}};
    // One part is closed from X 0 to 900, the other has its sides alone, reaching 3000 above and
    // 2800 below. The wall must run to the farther end, 3000, and the cap at 900 must go.
    std::vector<Line> pieces = sidesOf(Box{0, -75, 900, 75}.corners());
    pieces.insert(pieces.end(), {slanted, {{3000, 75}, {1700, 75}}, {{1700, -75}, {2800, -75}}});
    std::vector<Line> expected = sidesOf(Box{0, -75, 3000, 75}.corners());
    expected.push_back(slanted);
    inEveryFrame([&](const Frame& frame) {
        restore({pieces}, frame);
        EXPECT_THAT(frame.local(lines()), LinesAre(expected));
    });
}

TEST_F(RestoreWall, TheLongerEdgesAreTheSidesAndTheFirstPieceGivesTheProperties)
{
    // The lines are 100 long and 500 apart, so the edges of 500 across them become the sides and
    // the picked lines the caps.
    const AcDbObjectId first = add(Line{{0, 0}, {100, 0}}, kLayer);
    add(Line{{0, 500}, {100, 500}}, kLayer);
    const AcDbObjectId onOtherLayer = add(Line{{0, 900}, {100, 900}}, "0");
    CVykEntity(first).setColorIndex(3);
    CVykEntity(first).setLinetypeScale(2.5);
    play("VORNRESTOREWALL", window({-10, -10}, {200, 1000}), enter, enter);

    ASSERT_THAT(lines(kLayer), OutlineOf(Box{0, 0, 100, 500}));
    EXPECT_EQ(lines(kLayer).front(), (Line{{0, 0}, {0, 500}}));
    // The window holds this line too, but it is on another layer and is not used.
    EXPECT_FALSE(onOtherLayer.isErased());
    // The colour and scale were set on the first piece alone, yet all four new lines must have
    // them.
    for (const AcDbObjectId id : entities(kLayer)) {
        int color = 0;
        double scale = 0;
        CVykEntity(id).getColorIndex(color);
        CVykEntity(id).getLinetypeScale(scale);
        EXPECT_EQ(std::pair(color, scale), std::pair(3, 2.5));
    }
}

TEST_F(RestoreWall, ArcsAreMergedAndExtendedOverAllThatIsLeftOfTheWall)
{
    inEveryFrame([&](const Frame& frame) {
        // The outer arcs overlap or leave gaps and start at 10, while the inner one goes on to
        // 170, so both faces run from 10 to 170.
        restore({{radial(10, 900, 1100)},
                 {arc(1100, 100, 150), arc(1100, 10, 40), arc(900, 30, 170), arc(1100, 60, 110), arc(1100, 20, 30)}},
                frame);
        expectBand(frame, 900, 1100, 10, 170);

        // The arcs pass through zero and cover 330 to 50 together. The caps lie farther out, at
        // 300 and 80, and extend both faces to themselves.
        restore({{radial(300, 900, 1100), radial(80, 1100, 1000)}, {arc(1100, 330, 20), arc(900, 350, 50)}}, frame);
        expectBand(frame, 900, 1100, 300, 80);
    });
}

TEST_F(RestoreWall, TheCapsGiveTheRadiusOfAMissingSide)
{
    // The arc is one face, and a cap reaches from it to the other: out to 1200 here, in to 850
    // below, where a single cap is enough.
    restore({{radial(0, 1000, 1200), radial(90, 1200, 1000)}, {arc(1000, 0, 90)}});
    expectBand({}, 1000, 1200, 0, 90);
    restore({{radial(0, 850, 1000)}, {arc(1000, 0, 90)}});
    expectBand({}, 850, 1000, 0, 90);
}

TEST_F(RestoreWall, ArcsOfAnotherRadiusOrCentreStay)
{
    // One lies between the two faces, the other has its centre 50 away. Both stay, while the inner
    // face grows from 60 to the 90 degrees of the outer one.
    const Arc between = arc(1000, 0, 45), elsewhere{{50, 0}, 2000, 0, 45};
    restore({{}, {between, elsewhere, arc(1100, 0, 90), arc(900, 0, 60)}});
    EXPECT_THAT(arcs(), ElementsAre(between, elsewhere, arc(1100, 0, 90), arc(900, 0, 90)));
}

TEST_F(RestoreWall, WhatIsNoWallIsLeftAlone)
{
    // The first case is a single line, which has no second side. In the last one 0 to 200 and 180
    // to 20 leave no gap between them, so the wall would have no ends.
    const Strokes cases[] = {
        {{{{0, 0}, {900, 0}}}},
        {{{{0, 0}, {900, 0}}, {{1000, 0}, {2000, 0}}}},                       // on one line
        {{{{0, 0}, {900, 0}}, {{0, 100}, {900, 500}}}},                       // no main direction
        {{}, {arc(1000, 0, 90)}},                                             // no thickness
        {{radial(0, 1000, 1200), radial(90, 800, 1000)}, {arc(1000, 0, 90)}}, // two thicknesses
        {{}, {arc(1100, 0, 90), {{5, 0}, 900, 0, 90}}},                       // no common centre
        {{}, {arc(1100, 0, 90), arc(900, 100, 150)}},                         // not side by side
        {{}, {arc(1100, 0, 180), arc(1100, 180, 0), arc(900, 0, 90)}},        // a whole circle
        {{}, {arc(1100, 0, 200), arc(900, 180, 20)}},                         // a whole circle together
    };
    for (const Strokes& pieces : cases) {
        restore(pieces, kSkewFrame);
        EXPECT_THAT(transcript(), HasSubstr("壁が特定できません。")) << pieces;
        // The count shows that nothing was added and no piece erased.
        EXPECT_THAT(entities(), SizeIs(pieces.lines.size() + pieces.arcs.size()));
    }
}

TEST_F(RestoreWall, OnALockedLayerNothingIsDrawnOverThePieces)
{
    const std::vector<AcDbObjectId> pieces = add({{{0, 0}, {900, 0}}, {{0, 150}, {900, 150}}}, kLayer);
    addLayer(kLayer, LayerState::Locked);
    restoreAll();
    EXPECT_THAT(transcript(), HasSubstr("壁が修復できません。"));
    // The ids are compared, so pieces replaced by equal ones would be noticed.
    EXPECT_EQ(entities(), pieces);
}

} // namespace
