/*
 * Small drawings are filled with known entities, selected from by picks, windows, polygons,
 * fences, filters and modes, and the resulting ids are compared with the expected ones in order.
 * Selections of everything or by area are expected in the order of adding, interactive ones in the
 * order of picking. Most tests go through selected, which turns a selection set into a plain
 * vector and frees the set, or through selectedAlong, which builds the chain of points first. Two
 * seeded tests work out the expected ids on their own, one from a record of changes and one from
 * plain segment geometry.
 */
#include "database/Access.h"
#include "database/ObjectExtras.h"
#include "editor/Drawing.h"
#include "editor/SelectionSets.h"
#include "editor/SystemVariables.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Curves.h>
#include <host/Database.h>
#include <host/Dictionaries.h>
#include <host/Selection.h>

#include <random>

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Selection = HostTest;
using Ids = std::vector<AcDbObjectId>;

/// Releases the filter.
Ids selected(const ACHAR* mode, const void* first = nullptr, const void* second = nullptr, resbuf* filter = nullptr)
{
    ads_name set;
    Ids ids;
    // Any other status gives an empty vector, so a caller cannot tell an empty result from a
    // cancelled one. The ids are fetched before the set is freed, because its name is no longer
    // valid afterwards.
    if (acedSSGet(mode, first, second, filter, set) == RTNORM) {
        ids = host::findSelectionSet(set)->ids();
        acedSSFree(set);
    }
    acutRelRb(filter);
    return ids;
}

Ids selectedAlong(const ACHAR* mode, const std::vector<Point>& points)
{
    resbuf* chain = nullptr;
    // The chain is built from the back: each new head takes over the chain so far, so points A, B,
    // C end as A, B, C without a search for the tail.
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        resbuf* const head = acutBuildList(RTPOINT, AcGePoint3d(*point));
        head->rbnext = std::exchange(chain, head);
    }
    Ids ids = selected(mode, chain);
    // The points are released here because selected releases its filter argument only.
    acutRelRb(chain);
    return ids;
}

TEST_F(Selection, KeepsTheOrderOfThePicksAndUsesBothPrompts)
{
    // The first pick takes the third line, the second hits nothing, and the crossing adds the
    // other two behind it without repeating the third. After R the pick at (50, 100) takes the
    // middle line out again, which leaves the third and then the first.
    const Ids ids = add({{{0, 0}, {100, 0}}, {{0, 100}, {100, 100}}, {{0, 200}, {100, 200}}});
    const ACHAR* const texts[] = {L"\nadd", L"\nremove"};
    run([&] { EXPECT_THAT(selected(L"_:$", texts), ElementsAre(ids[2], ids[0])); }, Point{50, 200}, Point{900, 900},
        crossing({40, -5}, {60, 250}), "R", Point{50, 100}, enter);
    EXPECT_EQ(prompts().front(), "\nadd");
    EXPECT_THAT(prompts(), testing::Contains("\nremove"));
}

TEST_F(Selection, EnterOnNothingIsNotEscape)
{
    // The helper would turn both outcomes into an empty vector, so acedSSGet is called directly to
    // see the two statuses.
    run(
        [] {
            ads_name set;
            EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTERROR);
            EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTCAN);
        },
        enter, escape);
}

TEST_F(Selection, WindowsPolygonsAndFencesFollowTheTrueShape)
{
    for (const Frame& frame : kFrames) {
        newDrawing();
        const auto endsOnEdge = add(frame(Line{{0, 50}, {100, 50}}));
        const auto tangent = add(frame(Circle{{50, 50}, 50}));
        // Both ends, (90, 30) and (90, 70), lie inside the box, but the arc reaches x = 110. A
        // test of the end points alone would count it as inside.
        const auto bulgesOut = add(frame(Arc{{90, 50}, 20, 270, 90}));
        const auto passesThrough = add(frame(Line{{-500, 20}, {500, 20}}));
        const auto inside = add(frame(Line{{40, 40}, {60, 40}}));
        // These two must never be selected. The circle encloses the box without touching it. The
        // line runs along x + y = 210 and passes the corner (100, 100), although the extents of
        // the two overlap.
        add(frame(Circle{{50, 50}, 200}));
        add(frame(Line{{90, 120}, {120, 90}}));

        std::vector<Point> corners = frame(Box{0, 0, 100, 100}.corners());
        EXPECT_THAT(selectedAlong(L"WP", corners), ElementsAre(endsOnEdge, tangent, inside));
        EXPECT_THAT(selectedAlong(L"CP", corners), ElementsAre(endsOnEdge, tangent, bulgesOut, passesThrough, inside));
        // A fence is not closed by itself, so the first corner is repeated to cover the fourth
        // side. The short line within the box meets no side and drops out.
        corners.push_back(corners.front());
        EXPECT_THAT(selectedAlong(L"_F", corners), ElementsAre(endsOnEdge, tangent, bulgesOut, passesThrough));
    }
}

TEST_F(Selection, ALineAcrossAPolygonsNotchIsNotInsideIt)
{
    const auto line = add(Line{{10, 80}, {90, 80}});
    // At y = 80 the notch is open from x = 20 to x = 80. The line from 10 to 90 has both ends
    // inside the polygon but its middle outside.
    const std::vector<Point> notched{{0, 0}, {100, 0}, {100, 100}, {50, 50}, {0, 100}};
    EXPECT_THAT(selectedAlong(L"WP", notched), IsEmpty());
    EXPECT_THAT(selectedAlong(L"CP", notched), ElementsAre(line));
}

TEST_F(Selection, ACrossingMeetsEndlessLinesAndTheInsideOfTexts)
{
    // The base point is far from the box, so only the endless extent of the line can bring it into
    // the crossing. The text is 100 high and is met by its area, with the box from 40 to 60 inside
    // it. Neither fits wholly into a window.
    auto endless = std::make_unique<AcDbXline>();
    endless->setBasePoint({5000, 50, 0});
    endless->setUnitDir(AcGeVector3d::kXAxis);
    const auto line = add(std::move(endless));
    const auto text = add(Text{"居間", {0, 0}, 100});
    const ads_point corner{40, 40, 0};
    const ads_point opposite{60, 60, 0};
    EXPECT_THAT(selected(L"C", corner, opposite), ElementsAre(line, text));
    EXPECT_THAT(selected(L"_W", corner, opposite), IsEmpty());
}

TEST_F(Selection, ModesDifferInTheLayersThatTheySee)
{
    const Line line{{0, 0}, {100, 0}};
    const Ids ids{add(line), add(line, "off"), add(line, "frozen")};
    addLayer("off", LayerState::Off);
    addLayer("frozen", LayerState::Frozen);
    const ads_point corner{100, 1, 0};
    const ads_point opposite{0, -1, 0};
    // X takes all three lines, A leaves out the frozen layer, and a window also leaves out the
    // layer that is off. The window's corners run from right to left, which does not turn it into
    // a crossing, because the mode decides.
    EXPECT_EQ(selected(L"X"), ids);
    EXPECT_THAT(selected(L"A"), ElementsAre(ids[0], ids[1]));
    EXPECT_THAT(selected(L"_W", corner, opposite), ElementsAre(ids[0]));
}

TEST_F(Selection, FiltersCombineTypesLayersAndExtendedData)
{
    const auto wall = add(Line{{0, 0}, {1, 0}}, "Wall#1");
    const auto arc = add(Arc{{0, 0}, 1, 0, 90}, "Wall51");
    const auto circle = add(Circle{{0, 0}, 1}, "Wall#1");
    const host::Groups tag{{1000, std::wstring(L"A")}};
    {
        // The block ends the editing of the circle before the first filter is run.
        host::Editing<> tagged(circle);
        ASSERT_TRUE(tagged);
        host::setExtendedData(*tagged, L"TAG", tag);
    }

    // selected releases the list built here, so nothing is left to free.
    const auto all = [](auto... items) { return selected(L"X", nullptr, nullptr, acutBuildList(items...)); };
    EXPECT_THAT(all(RTDXF0, L"line,ARC"), ElementsAre(wall, arc));
    // In a pattern # stands for a digit, so WALL#1 could also match Wall51, where the arc is.
    // Expecting the line alone pins down that the literal layer name is meant.
    EXPECT_THAT(all(-4, L"<and", RTDXF0, L"LINE,ARC", 8, L"other,WALL#1", -4, L"and>"), ElementsAre(wall));
    EXPECT_THAT(all(1001, L"TAG"), ElementsAre(circle));
    // The radius condition stands outside the group and must hold as well as one of the two inside
    // it. The arc and the circle both have radius 1.
    EXPECT_THAT(all(-4, L"<or", RTDXF0, L"ARC", 1001, L"TAG", -4, L"or>", 40, 1.0), ElementsAre(arc, circle));
    EXPECT_THAT(all(-4, L"<not", RTDXF0, L"ARC", -4, L"not>"), ElementsAre(wall, circle));
}

// Seeded rounds of changes, each a command and some undone, against the test's own record of every entity.
TEST_F(Selection, ASelectionOfEverythingKeepsUpWithEachChange)
{
    const std::wstring layers[] = {L"0", L"Wall", L"door"};
    const std::wstring kinds[] = {L"LINE", L"ARC", L"CIRCLE"};
    const std::wstring applications[] = {L"VORN_AREA", L"Tag"};
    for (const std::wstring& layer : layers)
        addLayer(layer);
    // The layer and application are indices into the arrays above. Erased entities stay in the
    // record with isLive false, so that a later change can bring them back.
    struct Made {
        AcDbObjectId id;
        int layer, kind, application; // the application is -1 for none
        bool isLive;
    };
    std::vector<Made> made;
    std::mt19937 random(20);
    // Gives 0 to count - 1, so count must be at least 1. That is why an empty record is checked
    // for before an entity is picked.
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const auto tag = [&](AcDbObjectId id, int application, int previous) {
        host::Editing<> tagged(id);
        // An empty list of groups removes the old application's data. It goes first, so that when
        // the old and new application are the same, the data is written again and not lost.
        if (previous >= 0)
            host::setExtendedData(*tagged, applications[previous], {});
        if (application >= 0)
            host::setExtendedData(*tagged, applications[application], host::Groups{{1000, std::wstring(L"1")}});
    };
    const auto change = [&] {
        // With nothing recorded yet, the only possible change is to add an entity.
        const int what = made.empty() ? 0 : pick(5);
        // This points into the vector, and push_back below may move the elements. The branch that
        // adds an entity therefore does not use it.
        Made* one = made.empty() ? nullptr : &made[static_cast<std::size_t>(pick(static_cast<int>(made.size())))];
        if (what == 0) {
            const int kind = pick(3), layer = pick(3), application = pick(3) - 1;
            const AcDbObjectId id = kind == 0   ? add(Line{{0, 0}, {1, 0}}, layers[layer])
                                    : kind == 1 ? add(Arc{{0, 0}, 1, 0, 90}, layers[layer])
                                                : add(Circle{{0, 0}, 1}, layers[layer]);
            tag(id, application, -1);
            made.push_back({id, layer, kind, application, true});
        } else if (one->isLive && what == 1) {
            one->layer = pick(3);
            host::Editing<AcDbEntity>(one->id)->setLayer(layers[one->layer].c_str());
        } else if (one->isLive && what == 2) {
            const int application = pick(3) - 1;
            tag(one->id, application, one->application);
            one->application = application;
        } else {
            // Reached by a live entity for 3 and 4, which erases it, and by an erased one for 1 to
            // 4, which restores it. The flag is flipped first, so erase gets true exactly when the
            // entity is to go. The true passed to Editing is there because the entity may be
            // erased at this point.
            one->isLive = !one->isLive;
            host::Editing<AcDbEntity>(one->id, true)->erase(!one->isLive);
        }
    };
    // Walks the record in the order of creation, so the comparisons check the order too: a
    // restored entity must come back in its old place.
    const auto expected = [&](const std::function<bool(const Made&)>& wanted) {
        Ids ids;
        for (const Made& each : made) {
            if (each.isLive && wanted(each))
                ids.push_back(each.id);
        }
        return ids;
    };
    const auto all = [](auto... items) { return selected(L"X", nullptr, nullptr, acutBuildList(items...)); };

    for (int round = 0; round < 40; ++round) {
        // All eight changes run in one command, so a single undo must take back the whole round.
        // The copy made beforehand is then the right record again, without the entities that the
        // round added. This happens in rounds 4, 9, 14 and so on.
        const std::vector<Made> before = made;
        run([&] {
            for (int i = 0; i < 8; ++i)
                change();
        });
        if (round % 5 == 4) {
            play("_U");
            made = before;
        }
        SCOPED_TRACE(round);
        EXPECT_EQ(all(8, L"WALL"), expected([](const Made& m) { return m.layer == 1; }));
        EXPECT_EQ(all(RTDXF0, L"arc,Circle"), expected([](const Made& m) { return m.kind > 0; }));
        EXPECT_EQ(all(1001, L"vorn_area"), expected([](const Made& m) { return m.application == 0; }));
        EXPECT_EQ(all(-4, L"<or", 1001, L"TAG", 8, L"door", -4, L"or>", RTDXF0, L"LINE"),
                  expected([](const Made& m) { return (m.application == 1 || m.layer == 2) && m.kind == 0; }));
        EXPECT_EQ(all(-4, L"<not", 8, L"0", -4, L"not>"), expected([](const Made& m) { return m.layer != 0; }));
    }
}

// Seeded lines, some far from the origin, against windows and fences worked out from the segments alone.
TEST_F(Selection, WindowsAndFencesAgreeWithTheSegmentsInARandomPlan)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(0, 1000), reach(-150, 150);
    // The sign tells on which side of the line from a to b the point c lies. For a = (0, 0), b =
    // (10, 0), c = (5, 5) it is 10 * 5 = 50, and for c = (5, -5) it is -50. Two segments meet when
    // each has the ends of the other on opposite sides; mere touching does not count.
    const auto cross = [](Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const auto meet = [&](Point a, Point b, Point c, Point d) {
        return cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0;
    };
    // The second plan lies millions of units out, where a double has fewer digits left for the
    // fraction. Each plan needs its own drawing, or the first plan's lines would still be there to
    // be selected.
    for (const Point origin : {Point{0, 0}, Point{-3.7e6, 2.9e6}}) {
        newDrawing();
        std::vector<Line> lines;
        Ids ids;
        for (int i = 0; i < 300; ++i) {
            const Point from{origin.x + place(random), origin.y + place(random)};
            lines.push_back({from, {from.x + reach(random), from.y + reach(random)}});
            ids.push_back(add(lines.back()));
        }
        for (int round = 0; round < 10; ++round) {
            // The window starts up to 200 before the plan and is up to 500 wide and high, so some
            // windows reach past the plan's edge.
            const Point low{origin.x + place(random) - 200, origin.y + place(random) - 200};
            const Point high{low.x + place(random) / 2, low.y + place(random) / 2};
            const auto inside = [&](Point p) { return low.x < p.x && p.x < high.x && low.y < p.y && p.y < high.y; };
            // Three open segments: the bottom, the right side, and the top as far as a random x,
            // which may lie short of or beyond the left side.
            const std::vector<Point> fence{low, {high.x, low.y}, high, {origin.x + place(random), high.y}};
            Ids held, crossed;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const Line& line = lines[i];
                if (inside(line.from) && inside(line.to))
                    held.push_back(ids[i]);
                for (std::size_t k = 1; k < fence.size(); ++k) {
                    if (meet(line.from, line.to, fence[k - 1], fence[k])) {
                        crossed.push_back(ids[i]);
                        // A line that crosses several segments of the fence is listed once.
                        break;
                    }
                }
            }
            const ads_point corner{low.x, low.y, 0}, opposite{high.x, high.y, 0};
            EXPECT_EQ(selected(L"_W", corner, opposite), held) << round;
            EXPECT_EQ(selectedAlong(L"_F", fence), crossed) << round;
        }
    }
}

TEST_F(Selection, PickFirstIsUsedUpOnceAndEndsWithTheCommand)
{
    const auto line = add(Line{{0, 0}, {100, 0}});
    play(pickFirst({50, 0}), commandFor([&] {
             // The first call uses the set up, so the second finds nothing within the same
             // command.
             EXPECT_THAT(selected(L"I"), ElementsAre(line));
             EXPECT_THAT(selected(L"I"), IsEmpty());
         }));
    // The command in between never asks for the set, yet the set is gone for the one after it.
    play(pickFirst({50, 0}), commandFor([] {}), commandFor([] { EXPECT_THAT(selected(L"I"), IsEmpty()); }));
}

TEST_F(Selection, APickTakesTheWholeGroupUnlessPickStyleSaysNo)
{
    const Ids ids = add({{{0, 0}, {100, 0}}, {{0, 100}, {100, 100}}});
    const auto group = host::addEntry(host::drawing().groupDictionaryId(), L"G", std::make_unique<AcDbGroup>());
    for (const AcDbObjectId id : ids)
        host::Editing<AcDbGroup>(group)->append(id);

    // The picked line comes first, although it was appended to the group second, and the rest of
    // the group follows.
    run([&] { EXPECT_THAT(selected(nullptr), ElementsAre(ids[1], ids[0])); }, Point{50, 100}, enter);
    host::setIntegerVariable(L"PICKSTYLE", 0);
    run([&] { EXPECT_THAT(selected(nullptr), ElementsAre(ids[1])); }, Point{50, 100}, enter);
}

TEST_F(Selection, ASetHoldsEachEntityOnceUntilItIsFreed)
{
    ads_name entity;
    acdbGetAdsName(entity, add(Line{{0, 0}, {1, 0}}));
    ads_name set;
    // Without an entity and a set this makes a new, empty set. The later calls pass the same name
    // as input and output, so they add to it in place.
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
    acedSSAdd(entity, set, set);
    acedSSAdd(entity, set, set);
    int length = 0;
    acedSSLength(set, &length);
    EXPECT_EQ(length, 1);
    // Members count from 0, so index 1 is already past the end of a set of one.
    EXPECT_EQ(acedSSName(set, 1, entity), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTNORM);
    EXPECT_EQ(acedSSFree(set), RTERROR);
}

} // namespace
