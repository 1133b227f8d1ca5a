/*
 * Feeds scripted picks and keys to the picking and selecting helpers and checks which ids, points
 * and return codes come out. The selection tests share three entities on two layers, so a wrong
 * type filter and a wrong layer filter show as different ids. Several of them also check whether
 * an earlier result is replaced, added to or left alone.
 */
#include "common/input/Picking.h"
#include "common/input/Selecting.h"
#include "support/ModuleTest.h"
#include "wrap/CVykUtil.h"
#include "wrap/editor/HostSelection.h"

using namespace support;
using namespace testing;

namespace {

struct Picking : HostTest {};

TEST_F(Picking, AsksAgainAfterAMissAndAfterEnterUnlessThatIsAllowed)
{
    const AcDbObjectId line = add(Line{{0, 0}, {100, 0}});
    AcDbObjectId id;
    AcGePoint3d point;
    CString text;
    // The four calls share one script. The first uses up a miss, a refused Enter and the hit at
    // (50,1); the second a miss and an allowed Enter; the third the keyword, the fourth Escape.
    // The later calls hit nothing, so id and point still hold the first answer.
    run(
        [&] {
            EXPECT_EQ(pickEntityWithKeywords(id, L"\np", &point), VykUiResult::Normal);
            EXPECT_EQ(pickEntityWithKeywords(id, L"\np", &point, true), VykUiResult::None);
            EXPECT_EQ(pickEntityWithKeywords(id, L"\np", &point, true, nullptr, &text), VykUiResult::Keyword);
            EXPECT_EQ(pickEntityWithKeywords(id, nullptr), VykUiResult::Cancelled);
        },
        Point{50, 500}, enter, Point{50, 1}, Point{50, 500}, enter, "aBc", escape);
    EXPECT_EQ(id, line);
    EXPECT_EQ(point, AcGePoint3d(50, 1, 0));
    EXPECT_STREQ(text, L"aBc");
}

TEST_F(Picking, GivesTheEndsOfASegment)
{
    add(Line{{0, -500}, {100, -500}});
    add(Circle{{0, 1000}, 100});
    add(Polyline{{{0, 0}, {200, 0}, {200, 200}}, true, {0, 1}});
    add(Polyline{{{1000, 0}, {1200, 0}}});

    // The index is that of the vertex where the segment starts, so the closing segment of three
    // vertices has 2. In the last two cases the first pick is turned down and the second one
    // answers the repeated prompt.
    const std::tuple<Steps, Point, Point, int> cases[] = {
        {Point{50, -500}, {0, -500}, {100, -500}, 0},
        {Point{100, 100}, {200, 200}, {0, 0}, 2},                     // the closing segment
        {Point{300, 100}, {200, 0}, {200, 200}, 1},                   // an arc's chord
        {{Point{100, 1000}, Point{100, 0}}, {0, 0}, {200, 0}, 0},     // a circle is refused
        {{Point{1203, 0}, Point{1100, 0}}, {1000, 0}, {1200, 0}, 0}}; // and so is an open polyline's last vertex
    for (const auto& [picks, expectedStart, expectedEnd, expectedIndex] : cases) {
        AcDbObjectId id;
        AcGePoint3d start;
        AcGePoint3d end;
        // No segment has this index, so a call that never sets it can't pass for segment 0.
        int index = -1;
        run([&] { pickStraightSegment(id, L"\np", nullptr, &start, &end, &index); }, picks);
        EXPECT_EQ(std::tuple(Point(start), Point(end), index), std::tuple(expectedStart, expectedEnd, expectedIndex));
    }
}

template <class Base>
struct TwoLayers : Base {
    // Members are initialised in the order they are declared, so the entities are drawn as lineA,
    // circleA, lineB, the order in which the tests expect their ids.
    const AcDbObjectId lineA = add(Line{{0, 0}, {100, 0}}, "A");
    const AcDbObjectId circleA = add(Circle{{0, 500}, 50}, "A");
    const AcDbObjectId lineB = add(Line{{0, 100}, {100, 100}}, "B");
    const Steps everything{"ALL", enter};
    CVykSS selected;
};

struct Selecting : TwoLayers<HostTest> {};
struct SelectingStructure : TwoLayers<ModuleTest> {};

TEST_F(Selecting, FiltersByTypeAndLayer)
{
    run([&] { EXPECT_TRUE(selectLinesArcsOnLayer(L"\ns", L"A", selected)); }, everything);
    EXPECT_THAT(selected.ids(), ElementsAre(lineA));
    run([&] { selectEntitiesOfTypes(L"\ns", L"CIRCLE", selected); }, everything);
    EXPECT_THAT(selected.ids(), ElementsAre(circleA));

    run([&] { EXPECT_FALSE(selectLinesArcsOnLayer(L"\ns", L"A", selected)); }, enter);
    // Enter with nothing selected counts as success here but not in the strict form; Escape fails.
    // None of the three calls touches selected, so after a true result it can still hold the
    // earlier choice.
    run([&] { EXPECT_TRUE(selectLinesArcsOnLayerAllowEmpty(L"\ns", L"A", selected)); }, enter);
    run([&] { EXPECT_FALSE(selectLinesArcsOnLayerAllowEmpty(L"\ns", L"A", selected)); }, escape);
    EXPECT_THAT(selected.ids(), ElementsAre(circleA));
}

TEST_F(Selecting, LeavesOutExcludedLayersUnlessAllAre)
{
    // Layer names are compared by case, so "a" excludes nothing. When the list names each layer
    // that holds a line, as in the last case, it is ignored and both lines come back.
    const std::pair<const ACHAR*, AcDbObjectIdArray> cases[] = {
        {L"A", {lineB}}, {L"0,B", {lineA}}, {L"a", {lineA, lineB}}, {L"", {lineA, lineB}}, {L"0,A,B", {lineA, lineB}}};
    for (const auto& [excluded, expected] : cases) {
        run([&, list = excluded] { selectExcludingLayerList(L"\ns", L"LINE", selected, list); }, everything);
        EXPECT_EQ(selected.ids(), expected) << excluded;
    }
}

TEST_F(Selecting, TakesThePickFirstSelectionOnceAndUnfiltered)
{
    const ResbufPtr pLinesOnly = CVykUtil::buildTypeFilter(L"LINE");
    AcDbObjectIdArray first;
    AcDbObjectIdArray second;
    // The calls run later, inside play, and hold first, second and the filter by reference, so
    // these must outlive it. The first call uses up the circle despite the filter; the second
    // finds no selection waiting, prompts, and filters to lines.
    const Steps command = commandFor([&] {
        selectWithPickFirst(first, nullptr, pLinesOnly.get());
        selectWithPickFirst(second, nullptr, pLinesOnly.get());
    });
    play(pickFirst({50, 500}), command, everything);
    EXPECT_THAT(first, ElementsAre(circleA));
    EXPECT_THAT(second, ElementsAre(lineA, lineB));
    EXPECT_THAT(transcript(), HasSubstr("オブジェクトを選択して下さい:"));
}

TEST_F(Selecting, WorksOnWholeLayersWithoutAPrompt)
{
    AcDbObjectIdArray ids;
    EXPECT_TRUE(selectAllLinesArcs(ids, L"B"));
    EXPECT_TRUE(selectAllLinesArcs(ids, L""));
    // The second call added to the first one's result, repeating lineB.
    EXPECT_THAT(ids, ElementsAre(lineB, lineA, lineB));

    EXPECT_FALSE(selectEntitiesByLayerOff(selected, true));
    addLayer("B", LayerState::Off);
    EXPECT_TRUE(selectEntitiesByLayerOff(selected, true));
    EXPECT_THAT(selected.ids(), ElementsAre(lineB));

    EXPECT_FALSE(eraseEntitiesOnLayer(L""));
    EXPECT_TRUE(eraseEntitiesOnLayer(L"A"));
    EXPECT_THAT(entities(), ElementsAre(lineB));
}

TEST_F(Selecting, ANullIdIsLeftOutOfAHostSet)
{
    HostSelection hostSet;
    ASSERT_TRUE(idsToSelectionSet({lineB, AcDbObjectId(), lineA}, hostSet.out()));
    // The circle must be gone afterwards: this call replaces the array's contents instead of
    // adding to them.
    AcDbObjectIdArray ids{circleA};
    EXPECT_TRUE(selectionSetToIds(hostSet.name(), ids));
    EXPECT_THAT(ids, ElementsAre(lineB, lineA));
}

TEST_F(SelectingStructure, UsesTheStoredLayerOrElseTheCurrentOne)
{
    writeSetting("KabeSet", "CreateLayer", "B");
    // With no stored layer the column selection falls back to the current one, A, and says so in a
    // message.
    removeSetting("HashiraSet", "CreateLayer");
    setCurrentLayer("A");

    run([&] { selectWallCurves(L"\ns", selected); }, everything);
    EXPECT_THAT(selected.ids(), ElementsAre(lineB));
    EXPECT_THAT(transcript(), Not(HasSubstr("特定できない")));
    run([&] { selectColumnCurves(L"\ns", selected); }, everything);
    EXPECT_THAT(selected.ids(), ElementsAre(lineA, circleA));
    EXPECT_THAT(transcript(), HasSubstr("柱配置画層が特定できない為、カレントの画層を対象とします。"));
}

} // namespace
