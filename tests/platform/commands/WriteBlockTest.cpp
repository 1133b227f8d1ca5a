/*
 * Writes blocks, whole drawings and picked objects to files with -WBLOCK, then reads the files
 * back as databases of their own. The tests compare the lines found there, whose coordinates also
 * show which base point was taken to the origin. The block and the loose lines differ in length or
 * place, so a result tells which source was written.
 */
#include "database/Access.h"
#include "support/Drawing.h"
#include "support/HostTest.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Database.h>

#include <filesystem>

using namespace support;
using testing::ElementsAre;

namespace {

struct WriteBlock : HostTest {
    // A block "B" of one line, whose base point is at (100, 100).
    static void defineBlock()
    {
        AcDbDatabase source;
        host::appendEntity(source.modelSpaceId(),
                           std::make_unique<AcDbLine>(AcGePoint3d(100, 100, 0), AcGePoint3d(300, 100, 0)));
        AcDbObjectId block;
        // A failed assertion here leaves this function but not the calling test, which goes on
        // without the block.
        ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->insert(block, L"B", &source), Acad::eOk);
        host::Editing<AcDbBlockTableRecord>(block)->setOrigin({100, 100, 0});
    }

    std::vector<Line> linesInFile(const std::string& name) const
    {
        // The database is made without default contents because readDwgFile is to fill it. A file
        // that can't be read gives an empty list, so the tests see a missing file as missing
        // lines.
        AcDbDatabase file(false);
        if (file.readDwgFile(modulePath(name).c_str()) != Acad::eOk)
            return {};
        std::vector<Line> found;
        for (const AcDbObjectId id : host::peek<AcDbBlockTableRecord>(file.modelSpaceId())->entityIds())
            if (const auto* line = host::peek<AcDbLine>(id))
                found.push_back({line->startPoint(), line->endPoint()});
        return found;
    }
};

TEST_F(WriteBlock, ABlockBecomesADrawingWithItsBasePointAtTheOrigin)
{
    defineBlock();
    play("-WBLOCK", modulePath("b.dwg"), "B");
    EXPECT_THAT(linesInFile("b.dwg"), ElementsAre(Line{{0, 0}, {200, 0}}));
}

TEST_F(WriteBlock, TheWholeDrawingOrChosenObjectsToo)
{
    add(Line{{0, 0}, {100, 0}});
    add(Line{{0, 500}, {100, 500}});
    // The name has no extension here; the command adds .dwg.
    play("-WBLOCK", modulePath("all"), "*");
    EXPECT_THAT(linesInFile("all.dwg"), ElementsAre(Line{{0, 0}, {100, 0}}, Line{{0, 500}, {100, 500}}));
    // Enter in place of a block name leads to a base point and a selection. The pick at (50, 500)
    // takes the upper line, and the base (0, 500) brings it down to y 0.
    play("-WBLOCK", modulePath("one.dwg"), enter, Point{0, 500}, Point{50, 500}, enter);
    EXPECT_THAT(linesInFile("one.dwg"), ElementsAre(Line{{0, 0}, {100, 0}}));
}

TEST_F(WriteBlock, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    defineBlock();
    add(Line{{0, 0}, {100, 0}});
    play("-WBLOCK", modulePath("b.dwg"), "*");
    play("-WBLOCK", modulePath("b.dwg"), "N");
    EXPECT_THAT(linesInFile("b.dwg"), ElementsAre(Line{{0, 0}, {100, 0}}));
    // Only now does the length change from 100 to 200, which proves that the answer N before it
    // kept the old file.
    play("-WBLOCK", modulePath("b.dwg"), "Y", "B");
    EXPECT_THAT(linesInFile("b.dwg"), ElementsAre(Line{{0, 0}, {200, 0}}));
}

TEST_F(WriteBlock, AnUnknownBlockWritesNothing)
{
    allowFailingCommands();
    play("-WBLOCK", modulePath("x.dwg"), "NOSUCH");
    EXPECT_FALSE(std::filesystem::exists(tempPath("x.dwg")));
}

} // namespace
