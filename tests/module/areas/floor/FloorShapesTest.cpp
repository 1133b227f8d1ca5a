/*
 * Draws floor figures through their commands and checks what each leaves in the drawing: the
 * outline, the tag, the remembered shape, the symbol and the dimension texts. Most tests play the
 * points, then an answer for the symbol, then an enter that ends the run, and read the result back
 * from the drawing by layer or by tag. Tests that loop over cases begin a new drawing each time,
 * because the numbers offered and the entities counted depend on what is already there.
 */
#include "../AreaTest.h"

#include "areas/floor/AreaShapeRecord.h"
#include "areas/shared/AreaTag.h"
#include "wrap/CVykUtil.h"

namespace {

using namespace support;
using namespace testing;

struct FloorShapes : AreaTest {
    // One case of the shape table. The steps stop before the symbol is asked for, and an empty
    // outline means that the outline is not compared.
    struct Figure {
        Steps steps;
        std::vector<Point> outline;
        AreaShapeRecord shape;
        std::vector<std::string> dimensions; // the texts on the figure layer, in the order drawn
    };

    static AcGePoint3d at(double x, double y) { return {x, y, 0}; }

    // Uses EXPECT because the ASSERT macros cannot return from a function that has a value to
    // give. With no figure it gives a null id instead of taking the first of an empty array.
    AcDbObjectId onlyFigure()
    {
        const auto figures = selectTaggedEntities(kFloorAreaApp);
        EXPECT_EQ(figures.length(), 1);
        return figures.isEmpty() ? AcDbObjectId() : figures.first();
    }
};

TEST_F(FloorShapes, EachShapeIsOutlinedTaggedMarkedAndRemembered)
{
    // Lengths are drawn in millimetres and labelled in metres, so a side of 3640 reads 3.64.
    // Shapes defined by three points keep a default fourth point, which is compared as well.
    const Figure figures[] = {
        {{"VORNDEFYUKAREC", Point{0, 0}, Point{3640, 0}, Point{3640, 2730}},
         {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}},
         {kRectangle, at(0, 0), at(3640, 0), at(3640, 2730), {}},
         {"3.64", "2.73"}},
        {{"VORNDEFYUKATRAP", Point{0, 0}, Point{4000, 0}, Point{3000, 2000}, Point{1000, 2000}},
         {{0, 0}, {4000, 0}, {3000, 2000}, {1000, 2000}},
         {kTrapezoid, at(0, 0), at(4000, 0), at(3000, 2000), at(1000, 2000)},
         {"4.00", "2.00", "2.00"}},
        {{"VORNDEFYUKATRI", Point{0, 2000}, Point{-1500, 0}, Point{1500, 0}},
         {{0, 2000}, {-1500, 0}, {1500, 0}},
         {kTriangle, at(0, 2000), at(-1500, 0), at(1500, 0), {}},
         {"3.00", "2.00"}},
        // Picked clockwise, kept counter-clockwise.
        {{"VORNDEFYUKASECTOR", Point{0, 2000}, Point{1414.2135624, 1414.2135624}, Point{2000, 0}},
         {},
         {kSector, at(2000, 0), at(1414.2135624, 1414.2135624), at(0, 2000), {}},
         {"2.00", "90.00"}},
    };
    for (const Figure& figure : figures) {
        newDrawing();
        setUpDrawing(100);
        addLayer(kFigureLayer);
        addLayer(kSymbolLayer);
        // A-1 answers the question for the symbol; the enter then ends the run instead of starting
        // another figure.
        play(figure.steps, "A-1", enter);
        const AcDbObjectId id = onlyFigure();
        AreaTagRecord tag{kFloorAreaApp};
        ASSERT_TRUE(tryReadAreaTag(tag, id));
        EXPECT_EQ(tag.value, L"A-1");
        AreaShapeRecord shape;
        ASSERT_TRUE(readAreaShape(shape, id));
        EXPECT_EQ(shape.type, figure.shape.type);
        EXPECT_THAT((std::vector<Point>{shape.p1, shape.p2, shape.p3, shape.p4}),
                    ElementsAre(Point(figure.shape.p1), Point(figure.shape.p2), Point(figure.shape.p3),
                                Point(figure.shape.p4)));
        if (!figure.outline.empty()) {
            EXPECT_EQ(polylineOf(id), (Polyline{figure.outline, true}));
        }
        EXPECT_EQ(layerOf(id), kFigureLayer);
        // The symbol circle is 8 mm across on paper, and its text narrowed for three characters.
        ASSERT_THAT(circles(kSymbolLayer), SizeIs(1));
        // At the scale of 100, 8 mm becomes 800 across, hence a radius of 400.
        EXPECT_DOUBLE_EQ(circles(kSymbolLayer)[0].radius, 400);
        EXPECT_THAT(textContents(kSymbolLayer), ElementsAre("A-1"));
        EXPECT_THAT(textContents(kFigureLayer), ElementsAreArray(figure.dimensions));
    }
}

TEST_F(FloorShapes, TheDimensionsStandBesideTheirSidesAndTheHeightLineReachesTheBase)
{
    // The text is 2.5 * 100 = 250 high and a quarter of that is 62.5, which is the offset above
    // the base's middle at x = 1500 and to the right of the height line at x = 1000.
    play("VORNDEFYUKATRI", Point{1000, 2000}, Point{0, 0}, Point{3000, 0}, enter, enter);
    // The base text above the base, a quarter of the 2.5 mm text height off it; the height's beside the height line,
    // read from the apex down.
    EXPECT_THAT(texts(kFigureLayer),
                ElementsAre(Text{"3.00", {1500, 62.5}, 250, 0}, Text{"2.00", {1062.5, 1000}, 250, 270}));
    EXPECT_THAT(lines(kFigureLayer), ElementsAre(Line{{1000, 2000}, {1000, 0}}));
}

TEST_F(FloorShapes, ABowIsItsArcAndChordWithTheAngleMarkAtTheCentre)
{
    // The three points lie on a circle of radius 2000 round the origin, so the chord is 4000 and
    // the arc a half turn.
    play("VORNDEFYUKABOWED", Point{2000, 0}, Point{0, 2000}, Point{-2000, 0}, enter, enter);
    const Polyline outline = polylineOf(onlyFigure());
    EXPECT_THAT(outline.vertices, UnorderedElementsAre(Point{2000, 0}, Point{-2000, 0}));
    // The mark's radius is half the 8 mm symbol, without the scale.
    EXPECT_THAT(arcs(kFigureLayer), ElementsAre(Arc{{0, 0}, 4, 0, 180}));
    // The centre of a half circle is the middle of its chord, so the second line has no length but
    // is still drawn.
    EXPECT_THAT(lines(kFigureLayer), ElementsAre(Line{{-2000, 0}, {2000, 0}}, Line{{0, 0}, {0, 0}}));
    EXPECT_THAT(textContents(kFigureLayer), ElementsAre("4.00", "2.00", "180.00"));
}

TEST_F(FloorShapes, WrongPointsAreRefusedWithAReasonAndAskedForAgain)
{
    // The near misses set the limits: a corner 0.001 out over a side of 1000 is already not
    // square, and a triangle 0.02 high on a base of 1000 is already flat. Three points on one line
    // give no arc.
    const std::tuple<Steps, std::string> cases[] = {
        {{"VORNDEFYUKAREC", Point{0, 0}, Point{1000, 0}, Point{1000.001, 1000}}, "辺が直交していません"},
        {{"VORNDEFYUKATRAP", Point{0, 0}, Point{1000, 0}, Point{1000, 500}, Point{0, 1000}},
         "上底と下底が平行ではありません"},
        {{"VORNDEFYUKATRAP", Point{0, 0}, Point{1000, 0}, Point{1500, 0}, Point{3000, 0}}, "台形が作成できません"},
        {{"VORNDEFYUKATRI", Point{500, 0.02}, Point{0, 0}, Point{1000, 0}}, "三角形が作成できません"},
        {{"VORNDEFYUKASECTOR", Point{0, 0}, Point{500, 0}, Point{1000, 0}}, "円弧が作成できません"},
    };
    for (const auto& [steps, reason] : cases) {
        newDrawing();
        setUpDrawing(100);
        play(steps, enter);
        EXPECT_THAT(transcript(), HasSubstr(reason));
        EXPECT_THAT(polylines(), IsEmpty()) << reason;
        // The last prompt is for a first point, an apex or a start again, so a refusal goes back
        // to the beginning of the figure and not just to the last point.
        EXPECT_THAT(prompts().back(), AnyOf(HasSubstr("1点目"), HasSubstr("頂点"), HasSubstr("始点")));
    }
}

TEST_F(FloorShapes, ParallelBasesAreParallelInAPlanOfSurveyCoordinates)
{
    // Near 3e7 a double moves in steps of about 4e-9, so turned corners are rounded and the bases
    // are parallel only to within that error. An exact comparison could refuse this trapezoid.
    const Frame survey{{30'000'000, -20'000'000}, 31};
    play("VORNDEFYUKATRAP", survey(0, 0), survey(12000, 0), survey(9000, 6000), survey(3000, 6000), enter, enter);
    EXPECT_THAT(transcript(), Not(HasSubstr("平行ではありません")));
    EXPECT_THAT(polylines(), SizeIs(1));
}

TEST_F(FloorShapes, ACancelledSymbolTakesTheFigureAwayAndOrthogonalModeComesBack)
{
    // Set beforehand so that the value to come back is known.
    CVykUtil::setSysVarInt(L"ORTHOMODE", 0);
    // The three corners are complete here, so the escape falls on the question for the symbol. In
    // the next run it comes before the third corner.
    play("VORNDEFYUKAREC", Point{0, 0}, Point{1000, 0}, Point{1000, 1000}, escape);
    EXPECT_THAT(polylines(), IsEmpty());
    play("VORNDEFYUKAREC", Point{0, 0}, Point{1000, 0}, escape);
    EXPECT_THAT(entities(), IsEmpty());
    // Starts at -1 so that a failed read cannot pass for the expected 0.
    int ortho = -1;
    CVykUtil::getSysVarInt(L"ORTHOMODE", ortho);
    EXPECT_EQ(ortho, 0);
}

TEST_F(FloorShapes, WithoutSymbolsNothingIsAskedAndTheNextNumberIsTheTag)
{
    writeSetting("YukaAreaSet", "KigouFlag", 0);
    // Two points make each circle and the next circle's follow at once; an answer between them
    // would be out of step, as no symbol is asked for.
    play("VORNDEFYUKACIR", Point{0, 0}, Point{1000, 0}, Point{5000, 0}, Point{6000, 0}, enter);
    EXPECT_THAT(circles(), IsEmpty());
    std::vector<std::wstring> tags;
    for (const AcDbObjectId id : selectTaggedEntities(kFloorAreaApp))
        tags.push_back(readAreaTag({kFloorAreaApp}, id).value.str());
    EXPECT_THAT(tags, ElementsAre(L"1", L"2"));
    EXPECT_THAT(textContents(kFigureLayer), ElementsAre("1.00", "1.00"));
}

// Each figure of a run is offered the number after the highest among the tags that stand on layers that are on and
// thawed, those of the figures just drawn included: a typed number counts, a typed name does not, and figures on a
// layer that is off count for nothing.
TEST_F(FloorShapes, EachFigureOfARunIsOfferedTheNumberAfterTheHighestShown)
{
    struct Row {
        const char* name;
        std::vector<const char*> earlier; // tags of a run before, on the figure layer
        std::vector<const char*> typed;   // an empty answer takes the number offered
        LayerState figures;
        std::vector<std::wstring> tags; // of the run's figures
    };
    // In the third row 20 is typed, so 21 is offered; B-2 leaves the highest at 21 and the last
    // figure gets 22. In the last row the new figures land on the switched-off layer too, so the
    // second is offered 1 again.
    const Row rows[] = {
        {"a fresh drawing", {}, {"", "", ""}, LayerState::Normal, {L"1", L"2", L"3"}},
        {"after an earlier run", {"7", "A"}, {"", ""}, LayerState::Normal, {L"8", L"9"}},
        {"a typed number and a typed name",
         {},
         {"", "20", "", "B-2", ""},
         LayerState::Normal,
         {L"1", L"20", L"21", L"B-2", L"22"}},
        {"below zero", {}, {"-5", ""}, LayerState::Normal, {L"-5", L"-4"}},
        {"on a layer that is off", {"7"}, {"", ""}, LayerState::Off, {L"1", L"1"}},
    };
    // Builds one run of rectangles 5000 apart, which leaves 1360 between neighbours. With a count
    // of zero the command is just started and ended.
    const auto rectangles = [](std::size_t count, const std::vector<const char*>& typed, double y) {
        Steps steps{"VORNDEFYUKAREC"};
        for (std::size_t i = 0; i < count; ++i) {
            const double x = static_cast<double>(i) * 5000;
            steps = {steps, Point{x, y}, Point{x + 3640, y}, Point{x + 3640, y + 2730}};
            steps = {steps, typed[i][0] ? Steps{typed[i]} : Steps{enter}};
        }
        return Steps{steps, enter};
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        newDrawing();
        setUpDrawing(100);
        addLayer(kFigureLayer);
        addLayer(kSymbolLayer);
        play(rectangles(row.earlier.size(), row.earlier, -10000));
        // Entities from this index on belong to the second run, which relies on entities() listing
        // them in the order they were added.
        const std::size_t before = entities().size();
        // The layer changes state only after the earlier run, so those figures were drawn while it
        // was on.
        addLayer(kFigureLayer, row.figures);
        play(rectangles(row.typed.size(), row.typed, 0));
        std::vector<std::wstring> tags;
        const std::vector<AcDbObjectId> all = entities();
        for (std::size_t i = before; i < all.size(); ++i) {
            // Symbols, texts and dimensions carry no floor tag and are passed over.
            if (AreaTagRecord tag{kFloorAreaApp}; tryReadAreaTag(tag, all[i]))
                tags.push_back(tag.value.str());
        }
        EXPECT_EQ(tags, row.tags);
    }
}

} // namespace
