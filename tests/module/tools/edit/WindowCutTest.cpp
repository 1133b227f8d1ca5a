// The window commands that cut the drawing where it is: what crosses the window's outline is cut there.
#include "database/hatch/HatchPattern.h"
#include "geometry/Chain.h"
#include "support/ModuleTest.h"
#include "system/Encoding.h"

#include "database/Access.h"
#include "tools/edit/cut/CcmdTrim.h"
#include "tools/edit/cut/WindowHelpers.h"
#include "wrap/database/CVykGroup.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Database.h>
#include <host/Dimensions.h>
#include <host/Format.h>
#include <host/Hatch.h>
#include <host/Polylines.h>
#include <host/Spline.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace support;
using namespace testing;

struct WindowCut : ModuleTest {
    // The window runs from (0, 0) to (100, 100), given from its top right corner.
    static Steps cutIn(const char* command) { return {command, Point{100, 100}, Point{0, 0}}; }

    // Quadratic splines from (x, y) through a bump of the given width and height, in a drawing of their own.
    void openSplines(std::initializer_list<std::tuple<double, double, double, double>> bumps)
    {
        // DXF puts each group code and each value on a line of its own. The text is written with |
        // for the line ends, which are put in below, so no value may contain that character.
        std::string text = "0|SECTION|2|ENTITIES|";
        // Three control points and the knots 0 0 0 1 1 1 make one quadratic Bézier arc. It rises
        // to half the height of its middle control point, hence 2 * height: for {20, 20, 60, 30}
        // the points are (20, 20), (50, 80) and (80, 20), and the peak is at y = 50.
        for (const auto& [x, y, width, height] : bumps)
            text += host::toUtf8(host::format(L"0|SPLINE|100|AcDbEntity|8|0|100|AcDbSpline|70|8|71|2|72|6|73|3|40|0|"
                                              L"40|0|40|0|40|1|40|1|40|1|10|%g|20|%g|10|%g|20|%g|10|%g|20|%g|",
                                              x, y, x + width / 2, y + 2 * height, x + width, y));
        text += "0|ENDSEC|0|EOF";
        std::ranges::replace(text, '|', '\n');
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before openDrawing reads it.
        std::ofstream(tempPath("splines.dxf")) << text << '\n';
        openDrawing(tempPath("splines.dxf"));
    }

    static std::vector<Box> splineExtents()
    {
        // The boxes follow the curve and not its control points: the spline with its middle
        // control point at y = 60 is expected to reach 30.
        std::vector<Box> boxes;
        for (const AcDbObjectId id : entitiesOf(AcDbSpline::desc()))
            boxes.push_back(extentsOf(id));
        return boxes;
    }

    static bool isLive(AcDbObjectId id)
    {
        // The id is looked up among the entities now in the drawing, so an entity replaced by a
        // new piece of the same shape does not count as live.
        const std::vector<AcDbObjectId> all = entities();
        return std::ranges::find(all, id) != all.end();
    }
};

TEST_F(WindowCut, DeletingInsideKeepsTheOutsidePartsOfWhatCrossesTheOutline)
{
    // The window is upright, but the plan may lie far from the origin.
    for (const Frame& frame : {Frame{}, Frame{kSkewFrame.origin, 0}}) {
        newDrawing();
        add(frame(Line{{-50, 50}, {150, 50}}));
        add(frame(Line{{20, 20}, {80, 80}}));
        // This enters the window at (0, 10), turns inside it and leaves at (50, 0). Its two outer
        // parts come back as plain lines, which is why no polyline is expected at the end.
        add(frame(Polyline{{{-50, 10}, {50, 10}, {50, -40}}}));
        // The text starts inside at (90, 90) and runs out over the outline. Text is not cut: this
        // command keeps it whole, while VORNDELOUTAREA below removes it.
        add(frame(Text{"通し", {90, 90}, 30}));
        const AcDbObjectId outside = add(frame(Line{{200, 0}, {300, 0}}));
        // Reaching the outline from outside is not crossing it, so this line must keep its id and
        // not be replaced by an equal piece.
        const AcDbObjectId endsOnOutline = add(frame(Line{{-30, 70}, {0, 70}}));

        play("VORNDELINAREA", frame(100, 100), frame(0, 0));

        EXPECT_THAT(frame.local(lines()), LinesAre({{{-50, 50}, {0, 50}},
                                                    {{100, 50}, {150, 50}},
                                                    {{-50, 10}, {0, 10}},
                                                    {{50, 0}, {50, -40}},
                                                    {{200, 0}, {300, 0}},
                                                    {{-30, 70}, {0, 70}}}));
        EXPECT_THAT(textContents(), ElementsAre("通し"));
        EXPECT_TRUE(isLive(outside));
        EXPECT_TRUE(isLive(endsOnOutline));
        EXPECT_THAT(polylines(), IsEmpty());
    }
}

TEST_F(WindowCut, HatchesAndDimensionsAcrossTheOutlineAreExplodedAndCut)
{
    using host::Segment;
    auto hatch = std::make_unique<AcDbHatch>();
    const AcGePoint3d corners[] = {{-100, 20, 0}, {50, 20, 0}, {50, 80, 0}, {-100, 80, 0}};
    hatch->appendLoop({{Segment::line(corners[0], corners[1]), Segment::line(corners[1], corners[2]),
                        Segment::line(corners[2], corners[3]), Segment::line(corners[3], corners[0])},
                       true});
    // Scaled by 20, the base 0.5 becomes y = 10 and the offset 1 becomes a step of 20. That gives
    // 10, 30, 50, 70 and so on, of which 30, 50 and 70 fall between the hatch's edges at 20 and
    // 80.
    hatch->setPattern(L"LINES", {{.base = {0, 0.5}, .offset = {0, 1}}}, 20, 0); // lines at y = 30, 50 and 70
    add(std::move(hatch));
    play(cutIn("VORNDELINAREA"));
    EXPECT_THAT(entitiesOf(AcDbHatch::desc()), IsEmpty());
    // Each pattern line runs from x = -100 to 50 and meets the window's left side at 0, so the
    // part from -100 to 0 is what stays.
    EXPECT_THAT(lines(), LinesAre({{{-100, 30}, {0, 30}}, {{-100, 50}, {0, 50}}, {{-100, 70}, {0, 70}}}));

    newDrawing();
    auto dimension = std::make_unique<AcDbAlignedDimension>(AcGePoint3d(-60, -40, 0), AcGePoint3d(40, -40, 0),
                                                            AcGePoint3d(-10, -20, 0));
    dimension->setDatabaseDefaults();
    add(std::move(dimension));
    // This window spans x from 0 to 100 and y from -100 to 100, given from its top left corner.
    // The dimension measures from x = -60 to 40 and so lies across its left side.
    play("VORNDELINAREA", Point{0, 100}, Point{100, -100});
    EXPECT_THAT(entitiesOf(AcDbDimension::desc()), IsEmpty());
    // How many lines the dimension falls into is not pinned. The test asks that some remain and
    // that none reaches past x = 0 into the window.
    const std::vector<Line> parts = lines();
    ASSERT_THAT(parts, Not(IsEmpty()));
    for (const Line& part : parts)
        EXPECT_LE(std::max(part.from.x, part.to.x), 1e-6);
}

TEST_F(WindowCut, AReferenceToWhatTheHostDoesNotUnderstandIsLeftAlone)
{
    const std::string groups =
        "0|SECTION|2|BLOCKS|0|BLOCK|2|DOORS|70|0|10|0|20|0|0|DOOR|100|AcDbEntity|8|0|100|OtherDoor|"
        "0|LINE|8|0|10|0|20|0|11|100|21|0|0|ENDBLK|0|ENDSEC|0|SECTION|2|ENTITIES|"
        "0|INSERT|8|0|2|DOORS|10|-50|20|50|0|LINE|8|0|10|-50|20|60|11|150|21|60|0|ENDSEC|0|EOF";
    std::string text = groups;
    std::ranges::replace(text, '|', '\n');
    const std::string path = tempPath("doors.dxf");
    std::ofstream(path) << text << '\n';
    openDrawing(path);
    const std::vector<AcDbObjectId> before = entities();
    ASSERT_THAT(before, SizeIs(2));

    play(cutIn("VORNDELINAREA"));
    const std::vector<AcDbObjectId> after = entities();
    // before[0] is the INSERT, which comes first in the file. It must survive under its own id,
    // and no piece of the block's line at y = 50 may turn up among the lines below.
    EXPECT_THAT(after, Contains(before[0]));
    EXPECT_THAT(lines(), LinesAre({{{-50, 60}, {0, 60}}, {{100, 60}, {150, 60}}}));
}

TEST_F(WindowCut, SplinesGoWithWhatTheyShow)
{
    // One inside the window, one across its outline and one beside it; a bump of height 30 peaks at 30.
    openSplines({{20, 20, 60, 30}, {-50, 50, 200, 30}, {200, 0, 100, 30}});
    play(cutIn("VORNDELINAREA"));
    // The spline from x = -50 to 150 crosses the outline, and no spline is left of it, not even
    // for its outer parts.
    EXPECT_THAT(splineExtents(), ElementsAre(Box{200, 0, 300, 30}));

    openSplines({{20, 20, 60, 30}, {200, 0, 100, 30}});
    // The base point is the corner (100, 100), so the contents move by 1000 along X: the spline
    // from 20 to 80 is copied to 1020 to 1080. The one beside the window is not copied.
    play(cutIn("VORNCUTCOPY"), Point{1100, 100});
    EXPECT_THAT(splineExtents(),
                UnorderedElementsAre(Box{20, 20, 80, 50}, Box{200, 0, 300, 30}, Box{1020, 20, 1080, 50}));
}

TEST_F(WindowCut, PiecesKeepTheLinetypeScaleOfWhatWasCut)
{
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(-50, 50, 0), AcGePoint3d(150, 50, 0));
    line->setLinetypeScale(3);
    add(std::move(line));
    auto polyline = std::make_unique<AcDbPolyline>();
    for (const AcGePoint2d& vertex : {AcGePoint2d(-50, 10), AcGePoint2d(50, 10), AcGePoint2d(50, -40)})
        polyline->addVertexAt(polyline->numVerts(), vertex);
    polyline->setLinetypeScale(2);
    add(std::move(polyline));

    play(cutIn("VORNDELINAREA"));
    std::vector<double> scales;
    for (const AcDbObjectId id : entitiesOf(AcDbLine::desc()))
        scales.push_back(host::peek<AcDbLine>(id)->linetypeScale());
    // Each entity leaves two outer pieces. The line gives two with scale 3, and the polyline gives
    // two lines with scale 2, so the scale has to pass from a polyline to lines as well.
    EXPECT_THAT(scales, UnorderedElementsAre(3, 3, 2, 2));
}

TEST_F(WindowCut, LockedFrozenAndHiddenLayersAreNeverTouched)
{
    // The first entry is spelled as a std::pair because it sets the element type of the list; the
    // bare braces after it could not give one.
    for (const auto& [layer, state] :
         {std::pair{"locked", LayerState::Locked}, {"frozen", LayerState::Frozen}, {"off", LayerState::Off}})
        addLayer(layer, state);
    // The locked layer holds both a line across the outline and one inside, so neither cutting nor
    // erasing may reach it. The order matters, as the check below compares ids one by one.
    const std::vector<AcDbObjectId> kept = {
        add(Line{{-50, 50}, {150, 50}}, "locked"), add(Line{{10, 10}, {20, 20}}, "locked"),
        add(Line{{-50, 60}, {150, 60}}, "frozen"), add(Line{{10, 30}, {20, 30}}, "off")};

    AcDbDatabase& drawing = *acdbHostApplicationServices()->workingDatabase();
    // This has the same coordinates as the crossing line in model space, so a selection by place
    // alone would find it. It is not among entities() and is therefore looked up by its id.
    const AcDbObjectId onPaper = host::appendEntity(
        drawing.paperSpaceId(), std::make_unique<AcDbLine>(AcGePoint3d(-50, 50, 0), AcGePoint3d(150, 50, 0)));

    // The commands run one after another on the same drawing, which works because each must leave
    // it unchanged.
    for (const char* command : {"VORNDELINAREA", "VORNDELOUTAREA", "VORNCUTCOPY"}) {
        play(cutIn(command));
        EXPECT_THAT(entities(), ElementsAreArray(kept)) << command;
        EXPECT_TRUE(host::peek<AcDbLine>(onPaper)) << command;
    }
}

TEST_F(WindowCut, DeletingOutsideKeepsTheWindowsContentsWithTheirHandles)
{
    const AcDbObjectId inside = add(Line{{20, 20}, {80, 20}});
    add(Line{{-50, 50}, {150, 50}});
    add(Line{{200, 0}, {300, 0}});
    add(Text{"通し", {90, 90}, 30});
    add(Circle{{50, 50}, 500}); // round the window: it does not cross the outline, and lies outside

    play(cutIn("VORNDELOUTAREA"));

    // The inner line stays as it is, and the line from x = -50 to 150 is cut down to the window's
    // width, 0 to 100.
    EXPECT_THAT(lines(), LinesAre({{{20, 20}, {80, 20}}, {{0, 50}, {100, 50}}}));
    EXPECT_TRUE(isLive(inside));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(circles(), IsEmpty());
}

TEST_F(WindowCut, TheCutCopyLeavesTheDrawingAsItWasAndPlacesTheCutContents)
{
    const std::vector<AcDbObjectId> before = {add(Line{{-50, 50}, {150, 50}}), add(Line{{20, 20}, {80, 20}}),
                                              add(Polyline{{{-50, 10}, {50, 10}, {50, -40}}}),
                                              add(Text{"通し", {90, 90}, 30})};

    // The copy's base point is the first corner given, (100, 100).
    play(cutIn("VORNCUTCOPY"), Point{1100, 100});

    const std::vector<AcDbObjectId> after = entities();
    // A fatal check, because the next line takes the first four elements and needs them to exist.
    ASSERT_THAT(after, SizeIs(Gt(4)));
    EXPECT_THAT(std::vector(after.begin(), after.begin() + 4), ElementsAreArray(before));
    // The first two are the originals. The rest are the cut contents moved by 1000 along X; the
    // polyline's inner part, (0, 10) to (50, 10) to (50, 0), arrives as two lines.
    EXPECT_THAT(lines(), LinesAre({{{-50, 50}, {150, 50}},
                                   {{20, 20}, {80, 20}},
                                   {{1000, 50}, {1100, 50}},
                                   {{1020, 20}, {1080, 20}},
                                   {{1000, 10}, {1050, 10}},
                                   {{1050, 10}, {1050, 0}}}));
    EXPECT_THAT(polylines(), SizeIs(1));
    // One text means that the original is still there and was not copied, as it crosses the
    // outline.
    EXPECT_THAT(textContents(), ElementsAre("通し"));
    EXPECT_THAT(blockNames(), Not(Contains("ZEL_CUT_OBJ_BLK")));
}

TEST_F(WindowCut, EscapeAtThePlacementLeavesTheDrawingAsItWas)
{
    const AcDbObjectId line = add(Line{{-50, 50}, {150, 50}});
    // Both corners have been answered by now, so whatever was prepared for the copy has to be
    // undone, and the line must still have its first id.
    play(cutIn("VORNCUTCOPY"), escape);
    EXPECT_THAT(entities(), ElementsAre(line));
    EXPECT_THAT(lines(), LinesAre({{{-50, 50}, {150, 50}}}));
}

// ESC at each prompt of each window command, the placement of the copies included, leaves every entity where it was,
// with its handle.
TEST_F(WindowCut, EscapeAtAnyPromptLeavesTheDrawingAsItWas)
{
    // Each run is a command followed by its answers in the order of the prompts. A new command
    // joins the test by adding a row that ends with its last answer.
    const std::vector<std::vector<Steps>> runs = {
        {"VORNDELINAREA", Point{1000, 1000}, Point{0, 0}},
        {"VORNDELOUTAREA", Point{1000, 1000}, Point{0, 0}},
        {"VORNCUTCOPY", Point{1000, 1000}, Point{0, 0}, Point{5000, 0}},
        {"VORNSCOPECOPY", Point{0, 0}, Point{1000, 1000}, 2, Point{5000, 0}},
        {"VORNCUTSCOPECOPY", Point{0, 0}, Point{1000, 1000}, 2, Point{5000, 0}},
        {"VORNCUTSCOPECOPY", Point{0, 0}, Point{1000, 1000}, 1, Point{5000, 0}},
    };
    for (const std::vector<Steps>& run : runs) {
        // At least the command itself is played, and the last answer never is, since Escape takes
        // its place. A run of four steps is thus escaped three times: at the first corner, at the
        // second and at the placement.
        for (std::size_t answered = 1; answered < run.size(); ++answered) {
            newDrawing();
            const std::vector<AcDbObjectId> before = {
                add(Line{{-500, 500}, {1500, 500}}), add(Line{{200, 200}, {800, 800}}),
                add(Polyline{{{-200, 100}, {300, 100}, {300, -300}}, false, {0.3}}), add(Text{"通し", {400, 600}, 30}),
                add(Circle{{500, 500}, 2000})};
            Steps steps;
            // Joins the first steps of the run into one sequence. With answered = 2 that is the
            // command and its first corner.
            for (std::size_t step = 0; step < answered; ++step)
                steps = {steps, run[step]};
            play(Steps{steps, escape});

            SCOPED_TRACE(testing::Message() << run.front().entries.front().line << " after " << answered);
            EXPECT_THAT(entities(), ElementsAreArray(before));
            EXPECT_THAT(lines(), LinesAre({{{-500, 500}, {1500, 500}}, {{200, 200}, {800, 800}}}));
            EXPECT_THAT(polylines(), ElementsAre(Polyline{{{-200, 100}, {300, 100}, {300, -300}}, false, {0.3}}));
            EXPECT_THAT(circles(), ElementsAre(Circle{{500, 500}, 2000}));
            EXPECT_THAT(textContents(), ElementsAre("通し"));
            EXPECT_THAT(blockNames(), Not(Contains(StartsWith("ZEL_"))));
        }
    }
}

TEST_F(WindowCut, EnterAtACornerChangesNothing)
{
    const AcDbObjectId line = add(Line{{-50, 50}, {150, 50}});
    for (const char* command : {"VORNDELINAREA", "VORNDELOUTAREA", "VORNCUTCOPY"}) {
        // Enter is tried at the second corner, then at the first.
        play(command, Point{0, 0}, enter);
        play(command, enter);
        EXPECT_THAT(entities(), ElementsAre(line));
    }
}

TEST_F(WindowCut, TheWindowMarkIsExtendedDataOfItsOwn)
{
    const AcDbObjectId rectangle = add(Polyline{Box{0, 0, 100, 100}.corners(), true});
    run([&] {
        // Marking reports success and leaves extended data under xTrimScope on the entity. A null
        // id is refused with false.
        EXPECT_TRUE(CcmdTrim().markScopeEntity(rectangle));
        EXPECT_TRUE(CVykEntity(rectangle).hasXData(L"xTrimScope"));
        EXPECT_FALSE(CcmdTrim().markScopeEntity(AcDbObjectId()));
    });
}

TEST_F(WindowCut, TheHelpersFindWhatOnlyCrossesAndTakeAnEntityOutOfItsGroups)
{
    const AcDbObjectId crossing = add(Line{{-50, 50}, {150, 50}});
    const AcDbObjectId inside = add(Line{{20, 20}, {80, 20}});
    run([&] {
        HostSelection found;
        ASSERT_TRUE(selectCrossingOnly({0, 0, 0}, {100, 100, 0}, found.out()));
        // The line wholly inside the window is not reported, although an ordinary crossing
        // selection would include it.
        EXPECT_THAT(found.ids(), ElementsAre(crossing));

        CVykGroup::create(L"G1", {crossing, inside});
        CVykGroup::create(L"G2", {crossing});
        // One call takes the line out of both groups. G1 must keep its other member; G2 had no
        // other.
        removeEntityFromGroups(crossing);
        EXPECT_FALSE(CVykGroup::hasEntityId(L"G1", crossing));
        EXPECT_FALSE(CVykGroup::hasEntityId(L"G2", crossing));
        EXPECT_TRUE(CVykGroup::hasEntityId(L"G1", inside));
    });
    // The three answers after the body serve its three calls in turn: (50, 20) lies on the inner
    // line, "abc" is typed text, and (500, 500) hits nothing.
    run(
        [&] {
            AcDbObjectId picked;
            AcGePoint3d at;
            CString typed;
            EXPECT_EQ(pickEntity(picked, at, typed), EntityPick::Picked);
            EXPECT_EQ(picked, inside);
            EXPECT_EQ(pickEntity(picked, at, typed), EntityPick::Typed);
            EXPECT_EQ(typed, CString(L"abc"));
            EXPECT_EQ(pickEntity(picked, at, typed), EntityPick::Nothing);
        },
        Point{50, 20}, "abc", Point{500, 500});
}

} // namespace
