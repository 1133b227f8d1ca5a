/*
 * Plays the command that sets the block options and the one that turns a selection into a block,
 * then checks the definition, the reference, the name and what stays in the drawing. Block names
 * contain a pseudo-random number drawn after seeding with 0, then 1 if that name is taken, so the
 * cases compute the expected names the same way. The module keeps the options in memory: a case
 * that writes them straight to the settings reloads the module to make them count.
 */
#include "resources/block/resource.h"
#include "support/ModuleTest.h"

#include "database/Access.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Database.h>

#include <cstdlib>

namespace {

using namespace support;
using namespace testing;

struct BlockCreation : ModuleTest {
    BlockCreation()
    {
        // Line and circle together span (100, 200) to (400, 400), from which the expected base
        // points follow: top right (400, 400), centre (250, 300).
        add(Line{{100, 200}, {400, 200}});
        add(Circle{{250, 300}, 100});
    }

    // The name that the runtime's generator gives first after that seed.
    static std::string numberAfterSeed(unsigned seed)
    {
        // The number depends on the runtime's generator, so it is computed rather than written
        // down. This reseeds the generator for the whole process.
        std::srand(seed);
        return std::to_string(std::rand());
    }

    static const AcDbBlockTableRecord* block(const std::string& name)
    {
        // Looks in the current working database, so the result belongs to the drawing that is open
        // at the time of the call.
        const auto* table =
            host::peek<AcDbBlockTable>(acdbHostApplicationServices()->workingDatabase()->blockTableId());
        return host::peek<AcDbBlockTableRecord>(table->idOf(AnyText(name).wide.c_str()));
    }

    static Steps everything() { return {window({0, 0}, {500, 500}), enter}; }
};

TEST_F(BlockCreation, TheSelectionBecomesABlockNamedByTheFirstFreeNumber)
{
    play("VORNSETBLK", click(IDC_SETBLK_WITH_TEXT), click(IDC_SETBLK_PREFIX), set(IDC_SETBLK_TEXT, "P"),
         click(IDC_SETBLK_TOP_RIGHT), ok);
    play("VORNADDBLK", everything());
    const std::string name = "P" + numberAfterSeed(0);
    ASSERT_TRUE(block(name));
    EXPECT_THAT(host::peek<AcDbBlockTableRecord>(block(name)->id())->entityIds(), SizeIs(2));
    EXPECT_EQ(Point(block(name)->origin()), (Point{400, 400}));
    EXPECT_THAT(entityKinds(), ElementsAre("INSERT"));
    // The reference sits at the block's own origin, so the geometry does not move.
    EXPECT_EQ(Point(host::peek<AcDbBlockReference>(lastEntity())->position()), (Point{400, 400}));
    EXPECT_THAT(transcript(), HasSubstr("ブロック名[" + name + "]で登録しました。"));
}

TEST_F(BlockCreation, ATakenNameTriesTheNextSeed)
{
    play("VORNSETBLK", click(IDC_SETBLK_WITH_TEXT), click(IDC_SETBLK_SUFFIX), set(IDC_SETBLK_TEXT, "S"),
         click(IDC_SETBLK_BOTTOM_RIGHT), ok);
    play("VORNADDBLK", everything());
    // The first block took the line away, so the second needs a new one.
    add(Line{{100, 200}, {400, 200}});
    // The window ends at y 250 and holds the line but not the reference, which reaches up to 400.
    play("VORNADDBLK", window({0, 0}, {500, 250}), enter);
    EXPECT_TRUE(block(numberAfterSeed(0) + "S"));
    ASSERT_TRUE(block(numberAfterSeed(1) + "S"));
    // The bottom right corner of the line alone.
    EXPECT_EQ(Point(block(numberAfterSeed(1) + "S")->origin()), (Point{400, 200}));
}

TEST_F(BlockCreation, KeptObjectsStayAndNoReferenceIsPlaced)
{
    writeSetting("SetBlk", "BlockFlag", "0");
    writeSetting("SetBlk", "DeleteFlag", "0");
    reloadModule();
    play("VORNADDBLK", everything());
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "CIRCLE"));
    EXPECT_TRUE(block("BLK_" + numberAfterSeed(0)));
}

TEST_F(BlockCreation, ObjectsOnLockedLayersStayOutOfABlockThatReplacesTheSelection)
{
    add(Line{{100, 100}, {400, 100}}, "locked");
    // The line is drawn before its layer is locked.
    addLayer("locked", LayerState::Locked);
    play("VORNADDBLK", everything());
    const std::string name = "BLK_" + numberAfterSeed(0);
    ASSERT_TRUE(block(name));
    // The window covers three objects, but the locked line is left out.
    EXPECT_THAT(host::peek<AcDbBlockTableRecord>(block(name)->id())->entityIds(), SizeIs(2));
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "INSERT"));
    EXPECT_THAT(lines("locked"), LinesAre({{{100, 100}, {400, 100}}}));
    EXPECT_THAT(transcript(), HasSubstr("1 個はロックされた画層"));

    // Kept objects are only copied, and may be locked.
    writeSetting("SetBlk", "BlockFlag", "0");
    writeSetting("SetBlk", "DeleteFlag", "0");
    reloadModule();
    // Up to y 150 there is only the locked line.
    play("VORNADDBLK", window({0, 0}, {500, 150}), enter);
    // The name is cut out between the brackets of the message, so the case need not know which
    // number was free.
    const std::size_t named = transcript().find("ブロック名[") + std::string("ブロック名[").size();
    const auto* kept = block(transcript().substr(named, transcript().find(']', named) - named));
    ASSERT_TRUE(kept);
    EXPECT_NE(kept, block(name));
    EXPECT_THAT(kept->entityIds(), SizeIs(1));
    EXPECT_THAT(lines("locked"), SizeIs(1));
}

TEST_F(BlockCreation, WithoutATextTheNameIsTheNumber)
{
    // The field is checked by a step, while the dialog is still open.
    play("VORNSETBLK", click(IDC_SETBLK_WITHOUT_TEXT), then([&] { EXPECT_FALSE(control(IDC_SETBLK_TEXT).enabled); }),
         ok);
    play("VORNADDBLK", everything());
    EXPECT_TRUE(block(numberAfterSeed(0)));
    EXPECT_EQ(setting("SetBlk", "Text"), "");
    EXPECT_EQ(setting("SetBlk", "PreFlag"), "0");
}

TEST_F(BlockCreation, ATextIsRequiredWhenOneIsAdded)
{
    // The refused ok gives one message and keeps the dialog open; cancel then leaves the stored
    // text as it was.
    play("VORNSETBLK", click(IDC_SETBLK_WITH_TEXT), set(IDC_SETBLK_TEXT, ""), ok,
         then([&] { EXPECT_THAT(messages(), SizeIs(1)); }), cancel);
    EXPECT_EQ(setting("SetBlk", "Text"), "BLK_");
}

TEST_F(BlockCreation, TheChoiceLastsUntilTheModuleIsLoadedAgain)
{
    play("VORNSETBLK", click(IDC_SETBLK_CENTRE), ok);
    EXPECT_EQ(setting("SetBlk", "Positon"), "4");
    // Changes the setting behind the module's back. Without a reload the block is still placed by
    // its centre, (250, 300).
    writeSetting("SetBlk", "Positon", "0");
    play("VORNADDBLK", everything());
    EXPECT_EQ(Point(host::peek<AcDbBlockReference>(lastEntity())->position()), (Point{250, 300}));
}

} // namespace
