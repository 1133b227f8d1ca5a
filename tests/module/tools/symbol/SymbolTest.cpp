/*
 * Registers selections as symbols and places them again, checking both the block in the drawing
 * and the DWG file written to the symbol folder. Registering replaces the selected objects with a
 * reference to a new block, so tests look at the entities left, the block's size and the kinds in
 * the file. Other tests try names and folders that must be refused before anything is written, and
 * a locked layer or a redefinition. The fixture sets up the folder, its setting and two entities
 * that the selections take.
 */
#include "resources/block/resource.h"
#include "support/ModuleTest.h"

#include "database/Access.h"
#include "system/Encoding.h"
#include "wrap/CVykUtil.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Database.h>

#include <filesystem>

namespace {

using namespace support;
using namespace testing;

struct Symbols : ModuleTest {
    Symbols()
    {
        std::filesystem::create_directories(tempPath("symbols"));
        writeSetting("SymbolReg", "SymbolPath", modulePath("symbols"));
        // Together the line and the circle span (100, 200) to (400, 400), which is where the
        // expected bottom left corner (100, 200) comes from.
        add(Line{{100, 200}, {400, 200}});
        add(Circle{{250, 300}, 100});
    }

    // Stops at the dialog's ok. The selection has to follow, as in everything(), and after it the
    // base point when the position is to be picked.
    static Steps registering(const char* name, int positionButton)
    {
        return {"VORNREGSYMBOL", set(IDC_SYMBOLREG_NAME, name), click(positionButton), ok};
    }

    static Steps everything() { return {window({0, 0}, {1000, 1000}), enter}; }

    // The entities of a symbol's file, by their kinds in the file.
    std::vector<std::string> fileContents(const std::string& name) const
    {
        // The database is made without a default drawing, as readDwgFile needs one that is still
        // empty. A file that cannot be read gives the single entry "unreadable", which no list of
        // kinds matches.
        AcDbDatabase file(false);
        if (file.readDwgFile(modulePath("symbols/" + name + ".dwg").c_str()) != Acad::eOk)
            return {"unreadable"};
        std::vector<std::string> kinds;
        for (const AcDbObjectId id : host::peek<AcDbBlockTableRecord>(file.modelSpaceId())->entityIds())
            kinds.push_back(host::toUtf8(host::peek<AcDbEntity>(id)->isA()->dxfName()));
        return kinds;
    }

    // Counts the entities in a block of the working drawing; 0 stands for a block that does not
    // exist as well as for an empty one.
    static std::size_t blockSize(const char* name)
    {
        const auto* table =
            host::peek<AcDbBlockTable>(acdbHostApplicationServices()->workingDatabase()->blockTableId());
        const auto* block = host::peek<AcDbBlockTableRecord>(table->idOf(AnyText(name).wide.c_str()));
        return block ? block->entityIds().size() : 0;
    }

    static int variable(const wchar_t* name)
    {
        int value = 0;
        CVykUtil::getSysVarInt(name, value);
        return value;
    }
};

TEST_F(Symbols, ASelectionBecomesASymbolInItsPlaceAndInItsFile)
{
    // FILEDIA must read 1 again after the command. RASTERPREVIEW starts at 0, so the 1 expected at
    // the end can only have been set by the command.
    CVykUtil::setSysVarInt(L"FILEDIA", 1);
    CVykUtil::setSysVarInt(L"RASTERPREVIEW", 0);
    play(registering("柱", IDC_SYMBOLREG_BOTTOM_LEFT), everything());
    // Stops the test on failure, since the next check uses the last entity as a block reference.
    // The transcript is printed to show how far the command came.
    ASSERT_THAT(entityKinds(), ElementsAre("INSERT")) << transcript();
    EXPECT_EQ(Point(host::peek<AcDbBlockReference>(lastEntity())->position()), (Point{100, 200}));
    EXPECT_EQ(blockSize("柱"), 2u);
    EXPECT_THAT(fileContents("柱"), UnorderedElementsAre("LINE", "CIRCLE"));
    EXPECT_EQ(variable(L"FILEDIA"), 1);
    EXPECT_EQ(variable(L"RASTERPREVIEW"), 1);
    EXPECT_EQ(setting("SymbolReg", "SymbolName"), "柱");
}

TEST_F(Symbols, ObjectsOnLockedLayersStayWhereTheyAreAndOutOfTheSymbol)
{
    // The line at y 100 lies lower than the other objects. Were it still counted, the corner would
    // be (100, 100); the reference at (100, 200) shows that the locked line is left out of the box
    // too.
    add(Line{{100, 100}, {400, 100}}, "locked");
    addLayer("locked", LayerState::Locked);
    play(registering("柱", IDC_SYMBOLREG_BOTTOM_LEFT), everything());
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "INSERT"));
    EXPECT_EQ(blockSize("柱"), 2u);
    EXPECT_THAT(fileContents("柱"), UnorderedElementsAre("LINE", "CIRCLE"));
    EXPECT_EQ(Point(host::peek<AcDbBlockReference>(lastEntity())->position()), (Point{100, 200}));
    EXPECT_THAT(transcript(), HasSubstr("1 個はロックされた画層"));
}

TEST_F(Symbols, APickedBasePointIsTheOrigin)
{
    // The point comes after the selection. The contents are moved so that it becomes the origin of
    // the file, and the reference at (250, 300) moves them back, which is why the extents in the
    // drawing stay the same.
    play(registering("P", IDC_SYMBOLREG_PICK), everything(), Point{250, 300});
    EXPECT_EQ(Point(host::peek<AcDbBlockReference>(lastEntity())->position()), (Point{250, 300}));
    AcDbDatabase file(false);
    ASSERT_EQ(file.readDwgFile(modulePath("symbols/P.dwg").c_str()), Acad::eOk);
    EXPECT_EQ(Point(file.insbase()), (Point{0, 0}));
    EXPECT_EQ(extentsOf(lastEntity()), (Box{100, 200, 400, 400}));
}

TEST_F(Symbols, RedefiningFromItsOwnReferenceLeavesNoLoosePieces)
{
    play(registering("S", IDC_SYMBOLREG_BOTTOM_LEFT), everything());
    add(Line{{100, 500}, {400, 500}});
    // The second registration asks twice, and each question needs its own ok before the selection
    // starts. The selection holds a reference to S itself, which a block cannot contain, so its
    // line and circle go in as pieces together with the new line: three entities.
    play(registering("S", IDC_SYMBOLREG_BOTTOM_LEFT), then([&] { EXPECT_THAT(messages(), SizeIs(1)); }), ok,
         then([&] { EXPECT_THAT(messages(), SizeIs(2)); }), ok, everything());
    EXPECT_THAT(entityKinds(), ElementsAre("INSERT"));
    EXPECT_EQ(blockSize("S"), 3u);
    EXPECT_THAT(fileContents("S"), UnorderedElementsAre("LINE", "CIRCLE", "LINE"));
}

TEST_F(Symbols, ANameThatCouldLeaveTheFolderOrNameASpaceIsRefused)
{
    // Among these are a path out of the folder, the name of a drawing's own space and characters
    // such as ":" and "|", which Windows does not allow in file names. Each gives one message, and
    // afterwards neither the drawing nor the folder has changed.
    for (const char* name :
         {"..\\x", "*Model_Space", "a/b", "a:b", "a|b", "a,b", "a=b", "a?b", "<a>", "\"a\"", "a;b"}) {
        play("VORNREGSYMBOL", set(IDC_SYMBOLREG_NAME, name), ok,
             then([&] { EXPECT_THAT(messages(), SizeIs(1)) << name; }), cancel);
    }
    EXPECT_THAT(entityKinds(), ElementsAre("LINE", "CIRCLE"));
    EXPECT_TRUE(std::filesystem::is_empty(tempPath("symbols")));
}

TEST_F(Symbols, AFolderThatDoesNotExistIsRefused)
{
    // The name is fine here, so the message can only be about the folder.
    writeSetting("SymbolReg", "SymbolPath", modulePath("nowhere"));
    play("VORNREGSYMBOL", set(IDC_SYMBOLREG_NAME, "S"), ok,
         then([&] { EXPECT_THAT(messages(), ElementsAre("選択されたフォルダが不正です。")); }), cancel);
}

TEST_F(Symbols, PlacingOffersTheSymbolFolderAndInsertsTheChosenDrawing)
{
    play(registering("柱", IDC_SYMBOLREG_BOTTOM_LEFT), everything());
    // Emptied so that the path seen while the file is being chosen must come from the command.
    writeSetting("DWGOPERATE", "PATH", "");
    play("VORNADDSYMBOL", then([&] { EXPECT_EQ(setting("DWGOPERATE", "PATH"), host::toUtf8(modulePath("symbols"))); }),
         chooseFile(tempPath("symbols/柱.dwg")), Point{2000, 0}, enter, enter, enter);
    // The first reference is left from registering; the second is the one just placed.
    const auto references = entitiesOf(AcDbBlockReference::desc());
    ASSERT_THAT(references, SizeIs(2));
    EXPECT_EQ(Point(host::peek<AcDbBlockReference>(references.back())->position()), (Point{2000, 0}));
}

TEST_F(Symbols, PlacingWithoutAFolderLeavesTheExplorersFolder)
{
    // With no symbol folder there is nothing to offer, and the stored path keeps the value it had.
    writeSetting("SymbolReg", "SymbolPath", "");
    writeSetting("DWGOPERATE", "PATH", "before");
    play("VORNADDSYMBOL", cancel);
    EXPECT_EQ(setting("DWGOPERATE", "PATH"), "before");
}

} // namespace
