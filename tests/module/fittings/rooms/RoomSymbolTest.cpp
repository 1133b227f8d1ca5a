/*
 * Places room symbols in a drawing and compares the resulting texts, frames and lines with
 * positions worked out from the text height and the margin. The fixture stores a complete set of
 * settings, so a test plays just the steps in which it differs. All expected coordinates are
 * relative to the picked point. The tests also check that the command's working block is gone
 * afterwards, whether points were given or not.
 */
#include "resources/rooms/resource.h"
#include "support/ModuleTest.h"

#include <database/Access.h>
#include <host/Texts.h>

#include <cmath>

namespace {

using namespace support;
using namespace testing;

// At 1/100 a text 4 mm high is 400 high in the drawing, and a margin of 1 mm is 100.
constexpr double h = 400;
constexpr double o = 100;
constexpr Point place{1000, 2000};

struct RoomSymbol : ModuleTest {
    static constexpr const char* kLayer = "室名";

    // With name, layer, style and size already stored, OK passes without any further input.
    RoomSymbol()
    {
        setUpDrawing(100);
        addLayer(kLayer);
        writeSetting("RoomKigou", "StampName", "居間");
        writeSetting("RoomKigouSet", "CreateLayer", kLayer);
        writeSetting("RoomKigouSet", "TextStyle", "Standard");
        writeSetting("RoomKigouSet", "Size", 4);
        writeSetting("RoomKigouSet", "Offset", 1);
        writeSetting("RoomKigouSet", "FloorHeight", "");
        writeSetting("RoomKigouSet", "CeilingHeight", "");
        writeSetting("RoomKigouSet", "FrameFlag", 1);
    }

    // Switches to the second page and leaves it open, so steps for the name must select tab 0
    // first.
    static Steps withHeights(const char* floor, const char* ceiling)
    {
        return {tab(1), set(IDC_ROOMSET_FLOOR, floor), set(IDC_ROOMSET_CEILING, ceiling)};
    }

    // The enter ends the prompt for points, which would otherwise go on asking after the first
    // one.
    void placeOnce(const Steps& steps) { play("VORNADDHEYAKIGO", steps, ok, place, enter); }

    static Point at(double x, double y) { return {place.x + x, place.y + y}; }

    static double widthFactorOf(AcDbObjectId id) { return host::peek<AcDbText>(id)->widthFactor(); }

    // The corners run clockwise from the top left and the outline is closed; the comparison
    // depends on this order, and so does the use of the first vertex as the top left corner
    // further down.
    static Polyline rectangle(double width, double bottom, double top)
    {
        return {{at(-width / 2, top), at(width / 2, top), at(width / 2, bottom), at(-width / 2, bottom)}, true};
    }
};

TEST_F(RoomSymbol, ANameAloneSitsInAFrameThatHugsIt)
{
    placeOnce({});
    const auto placed = entitiesOf(AcDbText::desc(), kLayer);
    ASSERT_EQ(placed.size(), 1U);
    // The middle of the text lies 400 / 2 + 100 = 300 above the point, half way up a frame that
    // reaches from 0 to 600.
    EXPECT_THAT(texts(kLayer), ElementsAre(Text{"居間", at(0, h / 2 + o), h}));
    const AcDbText* pText = host::peek<AcDbText>(placed[0]);
    EXPECT_EQ(pText->horizontalMode(), AcDb::kTextCenter);
    EXPECT_EQ(pText->verticalMode(), AcDb::kTextVertMid);

    const Box name = extentsOf(placed[0]);
    // The width starts from the diagonal of the text's extents, not from their horizontal side,
    // and adds a margin at both ends.
    const double width = std::hypot(name.right - name.left, name.top - name.bottom) + 2 * o;
    EXPECT_THAT(polylines(kLayer), ElementsAre(rectangle(width, 0, h + 2 * o)));
    EXPECT_THAT(lines(kLayer), IsEmpty());
    EXPECT_THAT(blockNames(), Not(Contains("VORNROOMBLK")));
}

TEST_F(RoomSymbol, HeightsTakeTheLowerCellsOfATwoRowFrame)
{
    // The frame is 8 * 400 + 4 * 100 = 3600 wide and 2 * 400 + 4 * 100 = 1200 high, centred on the
    // point. The lower cells are 1800 wide, so their texts sit at 900 to the left and right and
    // 300 below.
    const double width = 8 * h + 4 * o;
    const double height = 2 * h + 4 * o;
    // An empty ceiling height drops its text but keeps its cell, so both cases share one frame.
    const std::pair<Steps, std::vector<Text>> cases[] = {
        {withHeights("500", "2400"),
         {{"居間", at(0, h / 2 + o), h},
          {"500", at(-(2 * h + o), -(h / 2 + o)), h},
          {"2400", at(2 * h + o, -(h / 2 + o)), h}}},
        {withHeights("500", ""), {{"居間", at(0, h / 2 + o), h}, {"500", at(-(2 * h + o), -(h / 2 + o)), h}}},
    };
    for (const auto& [steps, expected] : cases) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kLayer);
        placeOnce(steps);
        EXPECT_THAT(texts(kLayer), UnorderedElementsAreArray(expected));
        EXPECT_THAT(polylines(kLayer), ElementsAre(rectangle(width, -height / 2, height / 2)));
        // The first line separates the rows over the full width; the second divides the lower row
        // alone.
        EXPECT_THAT(lines(kLayer), LinesAre({{at(-width / 2, 0), at(width / 2, 0)}, {at(0, 0), at(0, -height / 2)}}));
    }
}

TEST_F(RoomSymbol, WithoutAFrameOnlyTheTextsArePlaced)
{
    // A floor height of "0" is a value and is written, unlike an empty one.
    placeOnce({withHeights("0", "2400"), click(IDC_ROOMSET_NO_FRAME)});
    EXPECT_THAT(textContents(kLayer), UnorderedElementsAre("居間", "0", "2400"));
    EXPECT_THAT(polylines(kLayer), IsEmpty());
    EXPECT_THAT(lines(kLayer), IsEmpty());
}

TEST_F(RoomSymbol, LongTextsAreNarrowed)
{
    // A name of 6 characters keeps its full width, 8 characters give 0.75 and 14 give 0.5. For the
    // heights, 4 digits fit, 5 give 0.75 and 6 give 0.5. An empty height has no text and so no
    // factor in the list.
    const std::tuple<const char*, const char*, const char*, std::vector<double>> cases[] = {
        // room name, floor, ceiling: their width factors in that order
        {"六文字の部屋", "1234", "12345", {1.0, 1.0, 0.75}},
        {"七文字の広い部屋", "123456", "", {0.75, 0.5}},
        {"十一文字もある長い名前の部屋", "", "2400", {0.5, 1.0}},
    };
    for (const auto& [name, floor, ceiling, factors] : cases) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kLayer);
        placeOnce({tab(0), set(IDC_STAMP_TEXT, name), withHeights(floor, ceiling)});
        std::vector<double> placed;
        // The factors are compared in the order in which the texts are found, so this also relies
        // on the name being created before the heights.
        for (const AcDbObjectId id : entitiesOf(AcDbText::desc(), kLayer))
            placed.push_back(widthFactorOf(id));
        EXPECT_THAT(placed, ElementsAreArray(factors)) << name;
    }
    newDrawing();
    setUpDrawing(100);
    // The layer of the settings is not added to this drawing, so the text is looked up without a
    // layer name.
    placeOnce({tab(0), set(IDC_STAMP_TEXT, "六文字の部屋")});
    EXPECT_EQ(widthFactorOf(entitiesOf(AcDbText::desc())[0]), 1.0);
}

TEST_F(RoomSymbol, EachPointGetsACopyOfItsOwn)
{
    // Three points with three texts each give the 9 texts expected below.
    play("VORNADDHEYAKIGO", withHeights("500", "2400"), ok, Point{0, 0}, Point{10000, 0}, Point{0, 10000}, enter);
    // No block reference may appear: the copies must be plain entities.
    EXPECT_THAT(entityKinds(kLayer), Each(AnyOf("TEXT", "LWPOLYLINE", "LINE")));
    EXPECT_EQ(entitiesOf(AcDbText::desc(), kLayer).size(), 9U);
    std::vector<Point> corners;
    for (const Polyline& frame : polylines(kLayer))
        corners.push_back(frame.vertices[0]);
    // The top left corner of a frame is at -1800, 600 from its point.
    const double left = -(8 * h + 4 * o) / 2, top = (2 * h + 4 * o) / 2;
    EXPECT_THAT(corners, ElementsAre(Point{left, top}, Point{10000 + left, top}, Point{left, 10000 + top}));
    EXPECT_THAT(blockNames(), Not(Contains("VORNROOMBLK")));
}

TEST_F(RoomSymbol, NothingIsLeftWhenNoPointIsGiven)
{
    play("VORNADDHEYAKIGO", ok, escape);
    EXPECT_THAT(entities(kLayer), IsEmpty());
    EXPECT_THAT(blockNames(), Not(Contains("VORNROOMBLK")));
}

TEST_F(RoomSymbol, OnALockedLayerOnlyThePlacedCopiesAreLeft)
{
    // The same steps run first on an unlocked layer, and their result is the measure for the
    // locked one.
    const Steps steps{"VORNADDHEYAKIGO", withHeights("500", "2400"), ok, Point{0, 0}, Point{10000, 0}, enter};
    play(steps);
    const std::vector<std::string> kinds = entityKinds();
    const std::vector<Text> words = texts();
    const std::vector<Polyline> frames = polylines();
    const std::vector<Line> rules = lines();

    newDrawing();
    setUpDrawing(100);
    addLayer(kLayer, LayerState::Locked);
    play(steps);
    // The layer's own entities must match all those of the first drawing; the comparisons below
    // take no layer, so leftovers elsewhere would show as well.
    EXPECT_EQ(entityKinds(kLayer), kinds);
    EXPECT_EQ(texts(), words);
    EXPECT_EQ(polylines(), frames);
    EXPECT_EQ(lines(), rules);
}

} // namespace
