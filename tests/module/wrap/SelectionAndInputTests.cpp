/*
 * Tests selection sets and user prompts on a drawing of three level lines. The set tests call
 * CVykSS directly, while the prompt tests hand run() a command body and the answers to feed it.
 * Prompts take these answers in order, so adding or moving a prompt means changing the list of
 * answers too. Results are captured by reference and checked inside the body or after run()
 * returns.
 */
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "wrap/blocks/CVykBlockDef.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/entities/CVykEntity.h"

using namespace support;
using namespace testing;
using enum VykResultCode;

namespace {

// The lines lie at y = 0, 100 and 200, so a pick at one of these heights names its line. Members
// are initialised in order, which makes a the oldest. Only c reaches past x = 100.
struct ThreeLines : HostTest {
    const AcDbObjectId a = add(Line{{0, 0}, {100, 0}});
    const AcDbObjectId b = add(Line{{0, 100}, {100, 100}});
    const AcDbObjectId c = add(Line{{0, 200}, {300, 200}});
};

struct SelectionSets : ThreeLines {};
struct UserInput : ThreeLines {};

bool isVisible(AcDbObjectId id)
{
    return Opened<AcDbEntity>(id)->visibility() == AcDb::kVisible;
}

TEST_F(SelectionSets, RemoveOneOccurrenceAtATime)
{
    CVykSS set({a, b, a, c, b, a});
    // One occurrence of each repeated id is taken out and returned. The id a was there three
    // times, so two remain and the set isn't free of duplicates after one call.
    EXPECT_THAT(set.removeDuplicates().ids(), ElementsAre(a, b));
    EXPECT_THAT(set.ids(), ElementsAre(a, c, b, a));
    EXPECT_EQ(set.removeId(a), Ok);

    AcDbObjectId unwanted = b;
    // Without a predicate the filter keeps everything and returns the count.
    EXPECT_EQ(set.filter(nullptr, nullptr), 3);
    // The predicate returns true for ids to keep, and the pointer passed last is handed to it on
    // each call.
    set.filter([](AcDbObjectId id, void* pUnwanted) { return id != *static_cast<AcDbObjectId*>(pUnwanted); },
               &unwanted);
    EXPECT_THAT(set.ids(), ElementsAre(c, a));

    for (int outside : {-1, 2}) {
        EXPECT_EQ(set.removeAt(outside), Failed);
        EXPECT_EQ(set.getId(outside, unwanted), Failed);
        EXPECT_TRUE(set.entityAt(outside).isNull());
    }
}

TEST_F(SelectionSets, ActOnAllAndGoOnAfterAFailure)
{
    CVykSS set({a, b});
    // The two points give an offset of (10, 5, 0), not a target position.
    EXPECT_EQ(set.moveAll({1, 1, 0}, {11, 6, 0}), Ok);
    EXPECT_EQ(set.extents().minPoint(), AcGePoint3d(10, 5, 0));
    EXPECT_EQ(set.extents().maxPoint(), AcGePoint3d(110, 105, 0));

    CVykEntity(a).erase();
    // The line a is already erased, so the result is Failed, but b is erased all the same. The set
    // keeps both ids.
    EXPECT_EQ(set.eraseAll(), Failed);
    EXPECT_THAT(entities(), ElementsAre(c));
    EXPECT_EQ(set.length(), 2);

    EXPECT_EQ(CVykSS().moveAll({}, {}), NotFound);
    // An empty set gives NotFound when moved but Ok when transformed.
    EXPECT_EQ(CVykSS().transformAll({}), Ok);
    EXPECT_EQ(set.mergeSet({}), NotFound);
}

TEST_F(SelectionSets, AppendWhatAPolygonHolds)
{
    const AcGePoint3dArray polygon{{-10, 50, 0}, {150, 50, 0}, {150, 250, 0}, {-10, 250, 0}};
    CVykSS set;
    // Without crossing, only b lies wholly inside. With crossing, c is added because it runs out
    // at x = 150. An empty polygon selects everything, and each call appends to the set.
    set.selectPolygon(polygon, nullptr, false);
    set.selectPolygon(polygon, nullptr, true);
    set.selectPolygon({}, nullptr, true);
    EXPECT_THAT(set.ids(), ElementsAre(b, b, c, a, b, c));
}

TEST_F(SelectionSets, GoToTheHostAndBackUpToTheFirstBadId)
{
    // The null id ends the transfer, so b is left out even though it is valid.
    EXPECT_THAT(HostSelection({c, a, AcDbObjectId(), b}).ids(), ElementsAre(c, a));
    EXPECT_FALSE(HostSelection(AcDbObjectIdArray()));
}

TEST_F(SelectionSets, WatchForAppendedObjects)
{
    CVykSS set;
    set.beginWatch();
    CVykEntity(add(Circle{{0, 0}, 1})).erase();
    const AcDbObjectId kept = add(Circle{{0, 0}, 2});
    // Copying a set doesn't copy its watch, so the copy stays empty when it is ended. The circle
    // drawn after endWatch is missing from the set for the same reason: nobody is watching.
    CVykSS copy = set;
    const auto isLive = [](AcDbObjectId id, int) { return CVykSS::isValidId(id); };
    set.endWatch(isLive);
    add(Circle{{0, 0}, 3});
    copy.endWatch(isLive);
    EXPECT_THAT(set.ids(), ElementsAre(kept));
    EXPECT_TRUE(copy.isEmpty());
}

TEST_F(UserInput, TellsEnterEscapeAndKeywordsFromAPoint)
{
    AcGePoint3d point(7, 7, 7);
    CString keyword;
    run(
        [&] {
            EXPECT_EQ(CVykUI::getPoint(L"\np", point), VykUiResult::None);
            // The keywords apply to the prompt that follows, and the abbreviation "u" comes back
            // as the full word.
            CVykUI::initGet(0, L"Undo");
            EXPECT_EQ(CVykUI::getPoint(L"\np", point), VykUiResult::Keyword);
            CVykUI::getInput(keyword);
            EXPECT_EQ(CVykUI::getCorner({}, L"\np", point), VykUiResult::Cancelled);
            // None, Keyword and Cancelled all leave the caller's point alone; only Normal writes
            // to it.
            EXPECT_EQ(point, AcGePoint3d(7, 7, 7));
            EXPECT_EQ(CVykUI::getPointWithBase({}, L"\np", point), VykUiResult::Normal);
        },
        enter, "u", escape, Point{3, 4});
    EXPECT_STREQ(keyword, L"Undo");
    EXPECT_EQ(point, AcGePoint3d(3, 4, 0));
}

TEST_F(UserInput, DeliversNumbersTextsAndFiles)
{
    int count = 0;
    double length = 0;
    CString text;
    CStringArray files;
    run(
        [&] {
            CVykUI::getInt(L"\ni", count);
            CVykUI::getReal(L"\nr", length);
            // A blank ends the text, so "one two" delivers just "one".
            CVykUI::getString(L"\ns", text);
            EXPECT_EQ(CVykUI::getDwgFiles(L"t", L"", 0, files), VykUiResult::Cancelled);
            CVykUI::getDwgFiles(L"t", L"", 1, files);
        },
        3, 2.5, "one two", cancel, chooseFile(tempPath("a.dwg")));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(length, 2.5);
    EXPECT_STREQ(text, L"one");
    EXPECT_THAT(files, ElementsAre(CString(modulePath("a.dwg"))));
}

TEST_F(UserInput, SelectsAndPicks)
{
    AcDbObjectIdArray ids{a};
    CVykEntity picked;
    run(
        [&] {
            // The first enter ends the selection with nothing chosen, which is an Error and leaves
            // the ids alone. The next three answers choose c, then b, and finish; both are added
            // after the a already present.
            EXPECT_EQ(CVykUI::selectWithPrompt(L"\ns", ids), VykUiResult::Error);
            EXPECT_EQ(CVykUI::selectWithPrompt(L"\ns", ids), VykUiResult::Normal);
            // The pick at (50, 50) falls between two lines and gives Error, so the body has to
            // prompt again.
            EXPECT_EQ(CVykUI::pickEntity(L"\np", picked), VykUiResult::Error);
            EXPECT_EQ(CVykUI::pickEntity(L"\np", picked), VykUiResult::Normal);
        },
        enter, Point{50, 200}, Point{50, 100}, enter, Point{50, 50}, Point{50, 100});
    EXPECT_THAT(ids, ElementsAre(a, c, b));
    EXPECT_EQ(picked.id(), b);
}

TEST_F(UserInput, ADragLeavesNoTraceHoweverItEnds)
{
    const auto blocksBefore = blockNames();
    // An answer at (0, 0) is a real point and must not be taken for no answer. The two failing
    // cases leave the point at (7, 7).
    const std::tuple<Steps, VykUiResult, Point> cases[] = {{Point{500, 300}, VykUiResult::Normal, {500, 300}},
                                                           {Point{0, 0}, VykUiResult::Normal, {0, 0}},
                                                           {enter, VykUiResult::Error, {7, 7}},
                                                           {escape, VykUiResult::Cancelled, {7, 7}}};
    for (const auto& [answer, expected, where] : cases) {
        AcGePoint3d point(7, 7, 0);
        VykUiResult result{};
        run(
            [&] {
                result = CVykUI::dragEntities(L"\nd", {a}, {50, 0, 0}, point);
            },
            then([&] { EXPECT_FALSE(isVisible(a)); }), answer);
        EXPECT_EQ(result, expected);
        EXPECT_EQ(Point(point), where);
        EXPECT_TRUE(isVisible(a));
        // Dragging only reports the point; moving the entity is left to the caller.
        EXPECT_EQ(lineOf(a), (Line{{0, 0}, {100, 0}}));
        EXPECT_EQ(blockNames(), blocksBefore);
    }
}

TEST_F(UserInput, ADragSparesTheUsersOwnBlockOfItsName)
{
    CVykBlockDef own;
    // The user's block already has the name Dragger and holds two entities. The drag must neither
    // refill it nor delete it when it tidies up.
    ASSERT_EQ(own.create(L"Dragger", {}, {b, c}), Ok);
    const auto blocksBefore = blockNames();
    AcGePoint3d point;
    run([&] { CVykUI::dragEntities(L"\nd", {a}, {}, point); }, Point{5, 5});

    AcDbObjectIdArray contents;
    EXPECT_EQ(own.getEntityIds(contents), Ok);
    EXPECT_EQ(contents.length(), 2);
    EXPECT_EQ(blockNames(), blocksBefore);
}

} // namespace
