// The scope copies place a window's contents at a scale, with texts at their height and dimensions at their lengths.
#include "support/ModuleTest.h"

#include "database/Access.h"
#include "wrap/annotation/CVykDimension.h"
#include "wrap/blocks/CVykBlockDef.h"

#include <host/Curves.h>
#include <host/DimensionStyle.h>
#include <host/Dimensions.h>
#include <host/SymbolRecords.h>
#include <host/Texts.h>

#include <algorithm>

namespace {

using namespace support;
using namespace testing;

struct ScopeCopy : ModuleTest {
    // The window from (0, 0) to (100, 100), given from (100, 100); the copy's (100, 100) lands on (1000, 0).
    static Steps copyAt(const char* command, const AnyText& scale)
    {
        return {command, Point{100, 100}, Point{0, 0}, scale, Point{1000, 0}};
    }

    static AcDbObjectId addDimension(Point from, Point to, Point line)
    {
        auto dimension = std::make_unique<AcDbAlignedDimension>(AcGePoint3d(from), AcGePoint3d(to), AcGePoint3d(line));
        dimension->setDatabaseDefaults();
        return add(std::move(dimension));
    }

    static double measurementOf(AcDbObjectId id)
    {
        CVykDimension dimension;
        dimension.attachEntity(CVykEntity(id));
        return std::stod(std::wstring(dimension.getMeasurementText().GetString()));
    }

    static std::vector<AcDbObjectId> dimensions() { return entitiesOf(AcDbDimension::desc()); }
};

TEST_F(ScopeCopy, AtTwiceTheSizeLinesGrowTextsKeepTheirHeightAndDimensionsTheirLengths)
{
    add(Line{{20, 20}, {30, 20}});
    add(Text{"居間", {50, 50}, 3.5});
    addDimension({60, 80}, {70, 80}, {65, 90});

    play(copyAt("VORNSCOPECOPY", 2));

    EXPECT_THAT(lines(), LinesAre({{{20, 20}, {30, 20}}, {{840, -160}, {860, -160}}}));
    EXPECT_DOUBLE_EQ(host::peek<AcDbLine>(entitiesOf(AcDbLine::desc()).back())->linetypeScale(), 2);
    const std::vector<Text> placed = texts();
    ASSERT_THAT(placed, SizeIs(2));
    EXPECT_THAT(placed[1].place, Eq(Point{900, -100}));
    EXPECT_DOUBLE_EQ(placed[1].height, 3.5);
    const std::vector<AcDbObjectId> measured = dimensions();
    ASSERT_THAT(measured, SizeIs(2));
    EXPECT_DOUBLE_EQ(measurementOf(measured[0]), 10);
    EXPECT_DOUBLE_EQ(measurementOf(measured[1]), 10);
    EXPECT_THAT(setting("ScopeCopy", "Scale"), StartsWith("2"));
}

TEST_F(ScopeCopy, TextsOfAFileThatNamesNoStyleKeepTheirHeightToo)
{
    // As other programs write them: the standard style goes without saying.
    writeFile(tempPath("unstyled.dxf"), "0\nSECTION\n2\nENTITIES\n"
                                        "0\nTEXT\n8\n0\n10\n50\n20\n50\n40\n15\n1\n居間\n"
                                        "0\nMTEXT\n8\n0\n10\n20\n20\n80\n40\n15\n1\n台所\n"
                                        "0\nENDSEC\n0\nEOF\n");
    for (const char* command : {"VORNSCOPECOPY", "VORNCUTSCOPECOPY"}) {
        openDrawing(tempPath("unstyled.dxf"));
        play(copyAt(command, 2));
        const std::vector<Text> placed = texts();
        ASSERT_THAT(placed, SizeIs(std::string(command) == "VORNSCOPECOPY" ? 4 : 2)) << command;
        for (const AcDbObjectId id : entitiesOf(AcDbText::desc()))
            EXPECT_DOUBLE_EQ(host::peek<AcDbText>(id)->height(), 15) << command;
        for (const AcDbObjectId id : entitiesOf(AcDbMText::desc()))
            EXPECT_DOUBLE_EQ(host::peek<AcDbMText>(id)->textHeight(), 15) << command;
        const auto* copied =
            host::peek<AcDbSymbolTableRecord>(host::peek<AcDbText>(entitiesOf(AcDbText::desc()).back())->textStyle());
        ASSERT_TRUE(copied);
        EXPECT_EQ(std::wstring(copied->name()), L"Standard_x2") << command;
    }
}

TEST_F(ScopeCopy, ACopyOfACopyStillShowsTheFirstLengths)
{
    addDimension({60, 80}, {70, 80}, {65, 90});
    play(copyAt("VORNSCOPECOPY", 2));
    // The copy spans (920, -40) to (940, -40); copied again, at half its size, it is as long as the first.
    play("VORNSCOPECOPY", Point{950, 0}, Point{900, -50}, "0.5", Point{0, 500});
    const std::vector<AcDbObjectId> measured = dimensions();
    ASSERT_THAT(measured, SizeIs(3));
    for (const AcDbObjectId id : measured)
        EXPECT_DOUBLE_EQ(measurementOf(id), 10);
}

TEST_F(ScopeCopy, TheDrawingKeepsItsHandlesAndTheCutCopyRemovesTheContents)
{
    const AcDbObjectId crossing = add(Line{{-50, 50}, {150, 50}});
    const AcDbObjectId inside = add(Line{{20, 20}, {30, 20}});
    const AcDbObjectId text = add(Text{"通し", {90, 90}, 30});

    play(copyAt("VORNSCOPECOPY", 1));
    const std::vector<AcDbObjectId> afterCopy = entities();
    EXPECT_THAT(std::vector(afterCopy.begin(), afterCopy.begin() + 3), ElementsAre(crossing, inside, text));
    EXPECT_THAT(
        lines(),
        LinesAre({{{-50, 50}, {150, 50}}, {{20, 20}, {30, 20}}, {{900, -50}, {1000, -50}}, {{920, -80}, {930, -80}}}));
    EXPECT_THAT(textContents(), ElementsAre("通し", "通し"));

    newDrawing();
    add(Line{{-50, 50}, {150, 50}});
    add(Line{{20, 20}, {30, 20}});
    add(Text{"通し", {90, 90}, 30});
    play(copyAt("VORNCUTSCOPECOPY", 1));
    EXPECT_THAT(
        lines(),
        LinesAre({{{-50, 50}, {0, 50}}, {{100, 50}, {150, 50}}, {{900, -50}, {1000, -50}}, {{920, -80}, {930, -80}}}));
    EXPECT_THAT(textContents(), ElementsAre("通し", "通し"));
    EXPECT_THAT(blockNames(), Not(Contains(StartsWith("ZEL_"))));
}

TEST_F(ScopeCopy, HiddenTextsStayOutOfTheCopy)
{
    addLayer("hidden", LayerState::Off);
    add(Text{"隠れ", {90, 90}, 30}, "hidden");
    add(Line{{20, 20}, {30, 20}});
    play(copyAt("VORNSCOPECOPY", 2));
    EXPECT_THAT(textContents(), SizeIs(1));
}

TEST_F(ScopeCopy, EnterAtTheScaleTakesTheStoredOneAndABadOneIsAskedAgain)
{
    writeSetting("ScopeCopy", "Scale", "3");
    add(Line{{20, 20}, {30, 20}});
    play("VORNSCOPECOPY", Point{100, 100}, Point{0, 0}, "0", enter, Point{1000, 0});
    EXPECT_THAT(prompts(), Contains(HasSubstr("配置倍率を入力してください。： <3>")));
    EXPECT_THAT(lines(), LinesAre({{{20, 20}, {30, 20}}, {{760, -240}, {790, -240}}}));
}

TEST_F(ScopeCopy, ALeftoverTemporaryBlockIsRemovedFirst)
{
    add(Line{{20, 20}, {30, 20}});
    run([] { CVykBlockDef().create(L"ZEL_CUT_BEFORE_BASE_OBJ_IN_REC", AcGePoint3d::kOrigin, {}); });
    ASSERT_THAT(blockNames(), Contains("ZEL_CUT_BEFORE_BASE_OBJ_IN_REC"));
    play(copyAt("VORNSCOPECOPY", 1));
    EXPECT_THAT(blockNames(), Not(Contains(StartsWith("ZEL_"))));
    EXPECT_THAT(lines(), SizeIs(2));
}

} // namespace
