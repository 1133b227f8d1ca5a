/*
 * Runs ERASE, EXPLODE, PEDIT, PURGE and INSERT both as scripted user input and as calls from a
 * module, then checks what is left in the drawing. Scripted input goes through play, while the
 * acedCommand calls sit in a callback handed to run. The block tests start from a drawing file
 * that their fixture writes before it clears the drawing.
 */
#include "database/Access.h"
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/Matchers.h"

#include <host/Commands.h>
#include <host/Polylines.h>
#include <host/Selection.h>

#include <fstream>

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using Editing = HostTest;

// Turns an id into the ads_name that acedCommand takes. A temporary Name lives until the end of
// the full expression, so its value stays valid throughout the call it is passed to.
struct Name {
    explicit Name(AcDbObjectId id) { acdbGetAdsName(value, id); }
    ads_name value{};
};

int explode(AcDbObjectId id)
{
    return acedCommand(RTSTR, L"EXPLODE", RTENAME, Name(id).value, RTNONE);
}

// The N declines to confirm each name, so no question is left open.
int purge(const ACHAR* block)
{
    return acedCommand(RTSTR, L"_.PURGE", RTSTR, L"B", RTSTR, block, RTSTR, L"N", RTNONE);
}

TEST_F(Editing, EraseLeavesLockedLayersAndToleratesTheErased)
{
    const auto line = add(Line{{0, 0}, {100, 0}});
    const auto locked = add(Line{{0, 50}, {100, 50}}, "locked");
    addLayer("locked", LayerState::Locked);
    play("ERASE", "ALL", enter);
    EXPECT_THAT(entities(), ElementsAre(locked));
    // ERASE ALL has already removed this line, yet naming it again must still give RTNORM.
    run([&] { EXPECT_EQ(acedCommand(RTSTR, L".ERASE", RTENAME, Name(line).value, RTSTR, L"", RTNONE), RTNORM); });
    EXPECT_THAT(prompts(), IsEmpty());
}

TEST_F(Editing, EraseTakesThePickFirstSelection)
{
    const auto ids = add({{{0, 0}, {100, 0}}, {{0, 50}, {100, 50}}});
    play(pickFirst({50, 0}), "ERASE");
    EXPECT_THAT(entities(), ElementsAre(ids[1]));
}

TEST_F(Editing, ExplodeNeedsNoEnterFromAModuleAndFailsForAPrimitive)
{
    const Box box{0, 0, 100, 50};
    const auto outline = add(Polyline{box.corners(), true}, "walls");
    run([&] {
        EXPECT_EQ(explode(outline), RTNORM);
        // The last entity is now one of the four lines that the outline fell into, and a line has
        // no parts.
        EXPECT_EQ(explode(lastEntity()), RTERROR);
    });
    EXPECT_THAT(lines("walls"), OutlineOf(box));
    EXPECT_THAT(polylines(), IsEmpty());
}

TEST_F(Editing, JoinReversesPiecesKeepsVerticesAndLeavesTheRest)
{
    const auto first = add(Polyline{{{0, 0}, {100, 0}}});
    // From 270° to 90° about (200,50) the arc runs from (200,0) to (200,100), a half turn, hence
    // the bulge tan(180°/4) = 1 on the last segment below.
    add(Arc{{200, 50}, 50, 270, 90});
    add(Line{{200, 0}, {100, 0}});
    add(Line{{-50, 50}, {0, 0}});
    const auto apart = add(Line{{500, 0}, {600, 0}});
    run([&] {
        ads_name all;
        acedSSGet(L"X", nullptr, nullptr, nullptr, all);
        // The first empty string ends the selection, the second leaves PEDIT.
        EXPECT_EQ(acedCommand(RTSTR, L"._PEDIT", RTENAME, Name(first).value, RTSTR, L"J", RTPICKS, all, RTSTR, L"",
                              RTSTR, L"", RTNONE),
                  RTNORM);
        acedSSFree(all);
    });
    EXPECT_THAT(entities(), ElementsAre(first, apart));
    EXPECT_EQ(polylineOf(first), (Polyline{{{-50, 50}, {0, 0}, {100, 0}, {200, 0}, {200, 100}}, false, {0, 0, 0, 1}}));
}

TEST_F(Editing, JoinTurnsALineIntoTheLastEntityAndClosesIt)
{
    const Box box{0, 0, 100, 50};
    add(sidesOf(box.corners()), "walls");
    add(Circle{{500, 0}, 10});
    // Y agrees to turn the picked line into a polyline. The result is listed after the circle,
    // though the sides were drawn before it.
    play("PEDIT", Point{50, 0}, "Y", "J", "ALL", enter, enter);
    EXPECT_THAT(entityKinds(), ElementsAre("CIRCLE", "LWPOLYLINE"));
    EXPECT_THAT(polylines("walls"), ElementsAre(Polyline{box.corners(), true}));
}

TEST_F(Editing, JoinKeepsTheWidthsOfAReversedPiece)
{
    const auto first = add(Polyline{{{0, 0}, {100, 0}}});
    // Reversed, this piece starts at (100,0), so its widths 2 to 8 read 8 to 2 on segment 1 of the
    // joined polyline.
    host::Editing<AcDbPolyline>(add(Polyline{{{200, 0}, {100, 0}}}))->setWidthsAt(0, 2, 8);
    play("PEDIT", Point{50, 0}, "J", "ALL", enter, enter);
    double start = 0;
    double end = 0;
    host::peek<AcDbPolyline>(first)->getWidthsAt(1, start, end);
    EXPECT_EQ(std::pair(start, end), std::pair(8.0, 2.0));
}

class Blocks : public HostTest {
protected:
    Blocks()
    {
        add(Line{{0, 0}, {10, 10}}, "doors");
        saveDrawing(tempPath("Door.dwg"));
        newDrawing();
    }

    int insert(const std::wstring& name) const
    {
        return acedCommand(RTSTR, L"._-INSERT", RTSTR, name.c_str(), RT3DPOINT, AcGePoint3d(100, 0, 0), RTREAL, 2.0,
                           RTREAL, 3.0, RTREAL, 90.0, RTNONE);
    }
};

TEST_F(Blocks, AFileIsInsertedExplodedAndPurged)
{
    run([&] {
        ASSERT_EQ(insert(modulePath("Door.dwg")), RTNORM);
        // The reference still uses the block, so this purge must leave it. The lower-case name
        // also has to find "Door".
        purge(L"door");
        EXPECT_THAT(blockNames(), Contains("Door"));
        EXPECT_EQ(explode(lastEntity()), RTNORM);
        EXPECT_EQ(purge(L"door"), RTNORM);
    });
    // The corner (10,10) is scaled by 2 and 3 to (20,30), turned by 90° to (-30,20), and moved by
    // (100,0) to (70,20).
    EXPECT_THAT(lines("doors"), ElementsAre(Line{{100, 0}, {70, 20}}));
    EXPECT_THAT(blockNames(), Not(Contains("Door")));
}

TEST_F(Blocks, AFileThatIsMissingOrNoDrawingIsNotInserted)
{
    std::ofstream(tempPath("Broken.dwg")) << "no drawing";
    run([&] {
        EXPECT_EQ(insert(modulePath("Absent.dwg")), RTERROR);
        EXPECT_EQ(insert(modulePath("Broken.dwg")), RTERROR);
    });
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(Blocks, AScaleGivenFirstIsNotAskedForAgain)
{
    const auto place = [] {
        return acedCommand(RTSTR, L"-INSERT", RTSTR, L"Door", RTSTR, L"S", RTSTR, L"2.0", RTSTR, PAUSE, RTSHORT, 0,
                           RTNONE);
    };
    run(
        [&] {
            // Leaves the block "Door" defined, so that place can name it without a file. The
            // escape then ends the first place, and the point completes the second.
            insert(modulePath("Door.dwg"));
            EXPECT_EQ(place(), RTCAN);
            EXPECT_EQ(place(), RTNORM);
        },
        escape, moveTo({1, 1}), Point{500, 500});
    EXPECT_EQ(entities().size(), 2U);
    EXPECT_EQ(extentsOf(lastEntity()), (Box{500, 500, 520, 520}));
}

} // namespace
