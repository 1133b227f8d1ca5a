/*
 * Plays the VORNADDTORI2PNT command and checks the line it draws beside a picked one. A run takes
 * a distance, a point on the source line, a point on the side to draw on, and two points that are
 * projected to give the ends. SetUp draws the source first, so newLines can tell it from the
 * results by its place. The distance is read back from the settings, the layer from the last
 * entity.
 */
#include "GridTest.h"

namespace {

using namespace support;
using namespace testing;

struct TwoPointGrid : GridTest {
    static constexpr const char* kSourceLayer = "基準";

    void SetUp() override
    {
        GridTest::SetUp();
        add(Line{{0, 0}, {10000, 0}}, kSourceLayer);
    }

    // Beside the line along X, 3000 above it, from X 2000 to X 8000.
    static Steps drawAbove() { return {Point{5000, 0}, Point{5000, 100}, Point{2000, 50}, Point{8000, 3100}}; }

    // The source has to be the first line in the drawing, or a result is dropped in its place.
    std::vector<Line> newLines() const
    {
        std::vector<Line> drawn = lines();
        drawn.erase(drawn.begin());
        return drawn;
    }
};

TEST_F(TwoPointGrid, ALineRunsBesideThePickedOneBetweenTheProjectedPoints)
{
    // The side point gives the side alone: 1 below the line still moves it by the full 3000. The
    // second pair projects to X 0 and -100, so ends may lie beyond the source.
    play("VORNADDTORI2PNT", 3000, drawAbove(), Point{5000, 0}, Point{5000, -1}, Point{0, 0}, Point{-100, 0}, enter);
    ASSERT_THAT(newLines(), ElementsAre(Line{{2000, 3000}, {8000, 3000}}, Line{{0, -3000}, {-100, -3000}}));
    // The first of the two projected points becomes the start.
    EXPECT_EQ(newLines().front().from, (Point{2000, 3000}));
    EXPECT_EQ(layerOf(lastEntity()), kGridLayer);
    EXPECT_EQ(setting("Grid2Pnt", "GridOffset"), "3000.000000");
}

TEST_F(TwoPointGrid, ASideOnTheLineIsRefusedAndTheNextLineAskedFor)
{
    // A side point at Y 0 lies on neither side. The four points that follow are then taken as a
    // new pick, still with 3000.
    play("VORNADDTORI2PNT", 3000, Point{5000, 0}, Point{7000, 0}, drawAbove(), enter);
    EXPECT_THAT(messages(), ElementsAre("オフセット出来ません"));
    EXPECT_THAT(newLines(), ElementsAre(Line{{2000, 3000}, {8000, 3000}}));
}

TEST_F(TwoPointGrid, TheDistanceCanBeChangedOrKept)
{
    // "O" asks for the distance again; enter or escape there keeps the 3000 given before, a number
    // replaces it.
    const std::pair<Steps, double> cases[] = {
        {{"O", enter}, 3000},
        {{"O", escape}, 3000},
        {{"O", 1000}, 1000},
    };
    for (const auto& [answer, distance] : cases) {
        startAfresh();
        add(Line{{0, 0}, {10000, 0}}, kSourceLayer);
        play("VORNADDTORI2PNT", 3000, answer, drawAbove(), enter);
        EXPECT_THAT(newLines(), ElementsAre(Line{{2000, distance}, {8000, distance}}));
        EXPECT_EQ(std::stod(setting("Grid2Pnt", "GridOffset")), distance);
    }
    startAfresh();
    add(Line{{0, 0}, {10000, 0}}, kSourceLayer);
    // Enter at the first question takes the distance on offer, and escape there leaves the setting
    // as it was.
    play("VORNADDTORI2PNT", enter, drawAbove(), enter);
    EXPECT_THAT(newLines(), ElementsAre(Line{{2000, 1000}, {8000, 1000}}));
    play("VORNADDTORI2PNT", escape);
    EXPECT_EQ(std::stod(setting("Grid2Pnt", "GridOffset")), 1000);
}

TEST_F(TwoPointGrid, TheLayerCanBeTheSourcesOrTheCurrentOne)
{
    // The empty answer comes last, so it also shows that a layer chosen in one run does not carry
    // over to the next.
    const std::pair<Steps, std::string> cases[] = {
        {{"G", "S"}, kSourceLayer},
        {{"G", "C"}, "0"},
        {{}, kGridLayer},
    };
    for (const auto& [answer, layer] : cases) {
        play("VORNADDTORI2PNT", 3000, answer, drawAbove(), enter);
        EXPECT_EQ(layerOf(lastEntity()), layer);
    }
    const std::size_t before = entities().size();
    play("VORNADDTORI2PNT", 3000, "G", escape);
    EXPECT_EQ(entities().size(), before);
    EXPECT_THAT(prompts().back(), HasSubstr("[現在の画層(C)"));
}

TEST_F(TwoPointGrid, OnlyThePickedSegmentOfAPolylineCounts)
{
    // The pick at (30000, 5000) hits the upright segment. Moved 1000 towards the side point it
    // lies at X 29000, and the last two points give it Y 2000 and 9000.
    add(Polyline{{{20000, 0}, {30000, 0}, {30000, 10000}}}, kSourceLayer);
    play("VORNADDTORI2PNT", 1000, Point{30000, 5000}, Point{29000, 5000}, Point{40000, 2000}, Point{30000, 9000},
         enter);
    EXPECT_EQ(lines().back(), (Line{{29000, 2000}, {29000, 9000}}));
}

} // namespace
