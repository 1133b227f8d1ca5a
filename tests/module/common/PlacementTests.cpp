/*
 * Plays cursor moves, typed answers, Enter and Escape to the placement, prompt and target layer
 * helpers, and checks that each kind of answer gives its own result. The drawn line shows whether
 * a helper moves entities itself or just returns the chosen point.
 */
#include "common/drawing/DrawingState.h"
#include "common/input/Placement.h"
#include "common/input/Prompts.h"
#include "resources/common/resource.h"
#include "support/ModuleTest.h"

using namespace support;
using namespace testing;

namespace {

struct Placement : HostTest {
    const Line atOrigin{{0, 0}, {100, 0}};
    // Must stay below atOrigin, which it reads: members are initialised in the order they are
    // declared.
    const AcDbObjectIdArray ids{add(atOrigin)};
    const AcGePoint3d base{1000, 1000, 0};
    AcGePoint3d point;
};

TEST_F(Placement, MovesOnlyWhenAPointIsGiven)
{
    run([&] { EXPECT_EQ(dragToPlacement(ids), VykUiResult::Error); }, enter);
    run([&] { EXPECT_EQ(dragToPlacement(ids), VykUiResult::Cancelled); }, escape);
    EXPECT_THAT(lines(), ElementsAre(atOrigin));
    run([&] { EXPECT_EQ(dragToPlacement(ids, nullptr, &point), VykUiResult::Normal); }, Point{500, 300});
    EXPECT_THAT(lines(), ElementsAre(Line{{500, 300}, {600, 300}}));
    EXPECT_EQ(Point(point), Point(500, 300));
}

TEST_F(Placement, OrthogonalModeKeepsTheLargerDirection)
{
    EXPECT_FALSE(setOrthoMode(true));
    // From the base (1000,1000) the first point is 10 across and 3 up, so y is held. The second is
    // 3 away both ways, and the tie goes to the vertical.
    for (const auto& [given, expected] :
         {std::pair<Point, Point>{{1010, 1003}, {1010, 1000}}, {{997, 1003}, {1000, 1003}}}) {
        run([&] { EXPECT_EQ(getPointWithDrag(point, &base, L"p", false), kDragPoint); }, enter, given);
        EXPECT_EQ(Point(point), expected);
    }
    EXPECT_TRUE(setOrthoMode(false));
}

TEST_F(Placement, ATypedNumberIsADistanceTowardsTheCursor)
{
    const auto drag = [&] { EXPECT_EQ(dragEntitiesToPoint(L"p", base, ids, point), VykUiResult::Normal); };
    // The cursor is (30,40) from the base, 50 away, so 250 goes five times as far, to (150,200)
    // from the base. The letters are turned down and the prompt waits for the next answer.
    run(drag, moveTo({1030, 1040}), "letters", 250);
    EXPECT_EQ(Point(point), Point(1150, 1200));
    setOrthoMode(true);
    run(drag, moveTo({1030, 1040}), 250);
    EXPECT_EQ(Point(point), Point(1000, 1250));
    // Unlike dragToPlacement, this helper just reports the point; the entities stay where they
    // were.
    EXPECT_THAT(lines(), ElementsAre(atOrigin));
}

TEST_F(Placement, TellsKeywordsEnterAndEscapeApart)
{
    const CStringArray keywords{L"R", L"U"};
    // A keyword is answered by its position in the list, counted from 0 and matched in either
    // case.
    for (const auto& [answer, expected] : {std::pair{"u", 1}, {enter, kDragEnter}, {escape, kDragCancelled}}) {
        for (const AcDbObjectIdArray& dragged : {ids, AcDbObjectIdArray()}) {
            int result = 99;
            run([&] { result = getPointWithDrag(point, &base, L"p", true, &keywords, &dragged); }, answer);
            EXPECT_EQ(result, expected);
        }
    }
}

struct Questions : HostTest {};

TEST_F(Questions, AKeywordMayBeLeftOut)
{
    CString keyword;
    run([&] { EXPECT_EQ(getKeyword(L"\nk", L"T Esc", keyword), VykUiResult::Normal); }, "e");
    EXPECT_STREQ(keyword, L"Esc");
    run([&] { EXPECT_EQ(getKeyword(L"\nk", L"T Esc", keyword), VykUiResult::None); }, enter);
    EXPECT_TRUE(keyword.IsEmpty());
}

TEST_F(Questions, EnterTakesTheDefaultDistance)
{
    double distance = 300;
    run([&] { EXPECT_EQ(getDistanceWithDefault(nullptr, distance, &distance), VykUiResult::Normal); }, enter);
    EXPECT_THAT(transcript(), HasSubstr("オフセットする距離を入力して下さい: <300.00>"));
    // Without a place to put the distance, Enter is reported as None, and the caller has to use
    // the default itself.
    run([&] { EXPECT_EQ(getDistanceWithDefault(L"\nd", distance), VykUiResult::None); }, enter);
    EXPECT_EQ(distance, 300);
    run([&] { getDistanceWithDefault(L"\nd", distance, &distance); }, 12.5);
    EXPECT_EQ(distance, 12.5);
}

struct TargetLayer : ModuleTest {};

TEST_F(TargetLayer, IsTheCurrentOneTheSourcesOrOneFromTheList)
{
    addLayer("A");
    addLayer("B");
    setCurrentLayer("A");
    const std::tuple<Steps, VykUiResult, const ACHAR*> cases[] = {
        {"C", VykUiResult::Normal, L"A"},
        {"s", VykUiResult::Normal, L""},
        {{"L", select(IDC_LAYCHG_LAYER, "B"), ok}, VykUiResult::Normal, L"B"},
        {{"L", cancel}, VykUiResult::Cancelled, L""}};
    for (const auto& [answers, expectedResult, expectedLayer] : cases) {
        // Starts with a name so that the cases which give none prove that it is cleared. The
        // source's layer and a cancelled list both leave it blank, and just the result tells them
        // apart.
        CString layer = L"stale";
        VykUiResult result{};
        run([&] { result = getTargetLayer(layer); }, answers);
        EXPECT_EQ(result, expectedResult);
        EXPECT_STREQ(layer, expectedLayer);
    }
}

} // namespace
