/*
 * Plays the drawing set-up commands through their dialogs and checks the frame, layers, styles and
 * limits they leave in the drawing. A set-up is kept in two places: records in the drawing itself,
 * which DrawingSetupRecord reads, and the DrawSet section of the settings, from which the dialog
 * fills its fields for a drawing that has none. Cases change either place between two commands to
 * see which values are taken over, refused or replaced.
 */
#include "resources/setup/resource.h"
#include "setup/DrawingSetupRecord.h"
#include "support/ModuleTest.h"
#include "system/Encoding.h"
#include "wrap/CVykUtil.h"
#include "wrap/annotation/CVykDimStyleDef.h"
#include "wrap/database/CVykDatabase.h"
#include "wrap/database/CVykLayout.h"
#include "wrap/database/CVykTextStyle.h"
#include "wrap/database/CVykXList.h"

#include <host/Profile.h>

#include <array>
#include <cstdio>
#include <cwchar>
#include <set>
#include <sstream>
#include <tuple>

namespace {

using namespace support;
using namespace testing;

struct DrawingSetup : ModuleTest {
    // Goes from the display of the current set-up to the set-up dialog, so the steps that follow
    // act on the latter.
    const Steps change{"VORNSETDWGDISP", click(IDC_CURRENTSET_CHANGE)};

    // Leaves the set-up dialog open with the file chosen; the caller adds ok to draw the frame.
    static Steps frameFile(const std::string& path)
    {
        return {click(IDC_DRAWSET_FRAME_DRAWING), click(IDC_DRAWSET_CHOOSE_FRAME), chooseFile(path)};
    }
};

TEST_F(DrawingSetup, ANewUserCanAcceptTheDefaults)
{
    play("VORNNEWDWG", ok);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(layerNames(), IsSupersetOf({"通り芯", "壁", "柱", "建具", "寸法"}));
    EXPECT_THAT(entities(), IsEmpty());
    // A length of 3 on paper becomes 300, so the default scale is 1/100.
    EXPECT_EQ(applyDrawingScale(3), 300);
    EXPECT_EQ(setting("DrawSet", "BRNW_REC_YOSI"), "A0");
}

TEST_F(DrawingSetup, TheTemplatesStylesAndTheLimitsFollowTheScale)
{
    play("VORNOPENTEMPLATE");
    EXPECT_THAT(messages(), ElementsAre("テンプレート情報が読み込まれました"));
    EXPECT_THAT(blockNames(), Not(Contains("QVN_TEMPLATE")));
    EXPECT_THAT(entities(), IsEmpty());
    EXPECT_EQ(readFile(supportPath("TEMPLATE/QVN_TEMPLATE.dwg")), std::nullopt);

    // The template has to be loaded first, as its text and dimension styles are what the scale is
    // applied to.
    play("VORNNEWDWG", select(IDC_DRAWSET_PAPERS, "A3"), select(IDC_DRAWSET_SCALES, "1/50"), ok);

    AcGePoint3d limit;
    CVykUtil::getSysVarPoint(L"LIMMAX", limit);
    // A3 is 420 by 297, which at 1/50 gives 21000 by 14850.
    EXPECT_EQ(Point(limit), Point(21000, 14850));

    CString name;
    double size = 0;
    CVykTextStyle().getName(name);
    CVykTextStyle().getTextSize(size);
    EXPECT_STREQ(name, L"QVN_TXT_STYLE");
    // A text height of 150 is 3 on paper at 1/50.
    EXPECT_EQ(size, 150);

    CVykDimStyleDef dimStyle;
    dimStyle.getCurrentName(name);
    dimStyle.attachByName(name);
    dimStyle.getDimscale(size);
    EXPECT_STREQ(name, L"QVN_DIM_STYLE1");
    EXPECT_EQ(size, 50);

    CVykLayer().getLinetypeName(L"通り芯", name);
    EXPECT_STREQ(name, L"CENTER");
}

// A dialog opens on the style that its settings name, and a command without a dialog refuses a style that is missing.
TEST_F(DrawingSetup, EveryStyleThatTheShippedSettingsNameComesWithTheTemplate)
{
    play("VORNOPENTEMPLATE", "VORNNEWDWG", ok);
    // A generic lambda serves both style classes, which share nothing here but getNames.
    const auto namesOf = [](const auto& styles) {
        CStringArray names;
        styles.getNames(names);
        std::set<std::string> found;
        for (const CString& name : names)
            found.insert(host::toUtf8(name.GetString()));
        return found;
    };
    const std::set<std::string> textStyles = namesOf(CVykTextStyle());
    const std::set<std::string> dimensionStyles = namesOf(CVykDimStyleDef());

    // If the file is missing the stream is empty, and the count at the end fails rather than the
    // case passing unnoticed.
    std::istringstream shipped(readFile(supportPath("INI/dlginfo.ini")).value_or(""));
    int named = 0;
    for (std::string line; std::getline(shipped, line);) {
        const std::size_t equals = line.find('=');
        // Without an equals sign the position is npos and the key is the whole line, which is
        // harmless because the line is skipped below.
        const std::string key = line.substr(0, equals);
        const bool namesStyle = key.ends_with("Style") || key.ends_with("StyleName");
        // The test for npos comes first: an empty line has no equals sign, so front() is never
        // called on one.
        if (equals == std::string::npos || line.front() == ';' || !namesStyle)
            continue;
        ++named;
        const std::string style = line.substr(equals + 1);
        // Keys that begin with Dim name dimension styles, the others text styles.
        EXPECT_THAT(key.starts_with("Dim") ? dimensionStyles : textStyles, Contains(style)) << line;
        EXPECT_THAT(style, StartsWith("QVN_")) << line;
    }
    // Guards against a loop that found no style keys and so checked nothing.
    EXPECT_GT(named, 10);
}

TEST_F(DrawingSetup, AnUnreadableTemplateExplodesNothing)
{
    // The user's polyline would turn into lines if the command exploded an entity after the failed
    // load.
    const Polyline own{{{0, 0}, {10, 0}, {10, 10}}};
    add(own);
    writeFile(supportPath("TEMPLATE/QVN_TEMPLATE.dwt"), "no drawing");
    play("VORNOPENTEMPLATE");
    EXPECT_THAT(messages(), ElementsAre("テンプレート情報の読み込みに失敗しました"));
    EXPECT_THAT(polylines(), ElementsAre(own));
}

TEST_F(DrawingSetup, ANewFrameReplacesTheOldOneOnlyWhenItCanBeRead)
{
    play("VORNNEWDWG", select(IDC_DRAWSET_PAPERS, "A4"), click(IDC_DRAWSET_FRAME_RECTANGLE), ok);
    // A4 is 297 by 210, drawn at 1/100 as a closed rectangle.
    const Polyline a4{Box{0, 0, 29700, 21000}.corners(), true};
    EXPECT_THAT(polylines("QVN_ZUWAKU"), ElementsAre(a4));

    writeFile(tempPath("broken.dwg"), "no drawing");
    // The first ok fails and leaves the dialog open, so a second attempt without a frame can
    // follow. The A4 rectangle must outlast both.
    play(change, frameFile(tempPath("broken.dwg")), ok, click(IDC_DRAWSET_FRAME_NONE), ok);
    EXPECT_THAT(messages(), ElementsAre("図枠の作成及び挿入に失敗しました"));
    EXPECT_THAT(polylines("QVN_ZUWAKU"), ElementsAre(a4));

    play(change, frameFile(supportPath("WAKU/A3.dwg")), ok);
    ASSERT_THAT(entityKinds("QVN_ZUWAKU"), ElementsAre("INSERT"));
    // The frame is an A3 sheet at 1/100, 42000 by 29700, although the paper chosen was A4.
    EXPECT_EQ(extentsOf(lastEntity()), (Box{0, 0, 42000, 29700}));
}

TEST_F(DrawingSetup, AFrameDrawingThatWasMovedIsFoundAgainInTheUsersFrameFolder)
{
    // The first run stores a complete DrawSet section, of which the next lines change two values.
    play("VORNNEWDWG", ok);
    writeSetting("DrawSet", "BRNW_REC_WAKUTYPE", 4);
    // Only the file name is of use here: A3.dwg is looked up in the user's WAKU folder.
    writeSetting("DrawSet", "BRNW_REC_PATH", "\\old\\place\\A3.dwg");
    play("VORNNEWDWG", ok);
    EXPECT_THAT(messages(), IsEmpty());
    ASSERT_THAT(entityKinds("QVN_ZUWAKU"), ElementsAre("INSERT"));
    EXPECT_EQ(extentsOf(lastEntity()), (Box{0, 0, 42000, 29700}));
    // The path that was found replaces the old one in the settings.
    EXPECT_THAT(setting("DrawSet", "BRNW_REC_PATH"), EndsWith("\\QVN26\\Support\\WAKU\\A3.dwg"));
}

TEST_F(DrawingSetup, InLayoutModeEachPaperLayoutGetsItsOwnFrame)
{
    play("VORNNEWDWG", ok);
    // Mode 2 puts the frames on the paper layouts, mode 1 in the model.
    writeSetting("DrawSet", "BRNW_REC_LAYOUT", 2);
    writeFile(tempPath("broken.dwg"), "no drawing");
    play("VORNNEWDWG", frameFile(tempPath("broken.dwg")), ok, frameFile(supportPath("WAKU/A3.dwg")), ok);
    EXPECT_THAT(messages(), ElementsAre("図枠の作成及び挿入に失敗しました"));
    EXPECT_THAT(entities(), IsEmpty());

    CStringArray layouts;
    CVykLayout().getNames(layouts);
    ASSERT_GT(layouts.GetSize(), 1);
    // Starts at 1 to pass over the model, which comes first among the names.
    for (int i = 1; i < layouts.GetSize(); ++i) {
        // Each layout is made current before its entities are listed.
        CVykLayout().setCurrent(layouts[i]);
        EXPECT_THAT(entityKinds("QVN_ZUWAKU"), ElementsAre("INSERT"));
    }
}

TEST_F(DrawingSetup, TheFirstWrongFieldIsNamedAndNothingIsWritten)
{
    struct Row {
        Steps steps;
        const char* message;
    };
    writeFile(tempPath("gone.csv"), "A,1,CONTINUOUS");
    // The file must exist while it is chosen and be gone when ok checks it, so it is removed by a
    // step between the two.
    const Steps vanishingLayerSet{click(IDC_DRAWSET_CHOOSE_LAYERSET), chooseFile(tempPath("gone.csv")),
                                  then([&] { std::remove(tempPath("gone.csv").c_str()); })};
    for (const auto& [steps, message] : {
             Row{set(IDC_DRAWSET_WIDTH, ""), "用紙サイズ：横が未入力です"},
             Row{set(IDC_DRAWSET_SCALE, "abc"), "縮尺に数値以外は入力できません"},
             Row{set(IDC_DRAWSET_LTSCALE, "0"), "線種尺度には0以下は入力できません"},
             Row{click(IDC_DRAWSET_FRAME_DRAWING), "用紙枠が未入力です"},
             Row{vanishingLayerSet, "設定されている画層設定ファイルがありません"},
         }) {
        // The refused ok leaves the dialog open and cancel closes it. As nothing is stored, each
        // row starts from a drawing without a set-up.
        play("VORNNEWDWG", steps, ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_FALSE(DrawingSetupRecord::hasDrawingSetup());
    }
}

TEST_F(DrawingSetup, PapersGoByTheirExactNameAndATypedSizeIsCustom)
{
    // A10 begins with A1, so a lookup by prefix could pick the wrong paper.
    writeSetting("YousiSize", "A10", "37,26");
    play("VORNNEWDWG", select(IDC_DRAWSET_PAPERS, "A10"));
    EXPECT_EQ(control(IDC_DRAWSET_WIDTH).text, "37");

    // A width one above the 420 of A3 matches no listed paper, and the name is stored as custom.
    play("VORNNEWDWG", set(IDC_DRAWSET_WIDTH, "421"), ok);
    EXPECT_EQ(setting("DrawSet", "BRNW_REC_YOSI"), "任意");
}

TEST_F(DrawingSetup, AFieldThatIsNotEditedKeepsItsDecimals)
{
    // The second ok confirms the dialog without touching the text height.
    play("VORNNEWDWG", set(IDC_DRAWSET_TEXT_HEIGHT, "2.26"), ok, change, ok);
    EXPECT_EQ(control(IDC_DRAWSET_TEXT_HEIGHT).text, "2.3");
    DrawingSetupRecord setup;
    ASSERT_TRUE(setup.readDrawingSetup());
    // The field shows 2.3, but the record keeps 2.26; taking the shown text back would lose the
    // second decimal.
    EXPECT_EQ(setup.getTextHeight(), 2.26);
}

TEST_F(DrawingSetup, ARememberedNumberIsCheckedAsATypedOneWould)
{
    play("VORNNEWDWG", ok);
    // The new drawing has no set-up of its own, so the dialog falls back on the remembered values.
    newDrawing();
    // Beyond what can be typed into the field; the frame would be drawn at that size too.
    writeSetting("DrawSet", "BRNW_REC_SCALE", "1e300");
    writeSetting("DrawSet", "BRNW_REC_WAKUTYPE", 2);
    // 1e300 is a valid double but is refused like a typed mistake; cancel then closes the dialog,
    // and the remembered value stays as it was.
    play("VORNNEWDWG", ok, cancel);
    EXPECT_THAT(messages(), ElementsAre("縮尺に数値以外は入力できません"));
    EXPECT_FALSE(DrawingSetupRecord::hasDrawingSetup());
    EXPECT_EQ(setting("DrawSet", "BRNW_REC_SCALE"), "1e300");
}

TEST_F(DrawingSetup, TheRememberedFrameLayoutAndLayerSetAreSixteenBitNumbers)
{
    play("VORNNEWDWG", ok);
    // 65538 and 65537 are 2 and 1 in sixteen bits; 65536 is 0.
    writeSetting("DrawSet", "BRNW_REC_WAKUTYPE", 65538);
    writeSetting("DrawSet", "BRNW_REC_LAYOUT", 65537);
    writeSetting("DrawSet", "BRNW_REC_LAYSETCHK", 65536);
    // Without an ok nothing is stored yet, and the controls show how the dialog read the large
    // numbers.
    play("VORNNEWDWG");
    EXPECT_TRUE(control(IDC_DRAWSET_FRAME_RECTANGLE).checked);
    EXPECT_TRUE(control(IDC_DRAWSET_SCALE).enabled) << "the model, not the layouts";
    EXPECT_FALSE(control(IDC_DRAWSET_USE_LAYERSET).checked);
    play("VORNNEWDWG", ok);
    // Confirming writes the shortened numbers back, 2 in place of 65538.
    EXPECT_EQ(setting("DrawSet", "BRNW_REC_WAKUTYPE"), "2");
    EXPECT_EQ(setting("DrawSet", "BRNW_REC_LAYOUT"), "1");
    DrawingSetupRecord setup;
    ASSERT_TRUE(setup.readDrawingSetup());
    EXPECT_EQ(setup.getFrameType(), FrameType::Rectangle);
}

TEST_F(DrawingSetup, ANewSectionOfTheLastSetUpIsWrittenInItsOwnOrder)
{
    play("VORNNEWDWG", ok);
    const AnyText file(supportPath("INI/dlginfo.ini"));
    std::array<wchar_t, 4096> section{};
    // Fills the buffer with key=value strings, each ended by a null, and a further null after the
    // last. The length returned leaves out that final null.
    const DWORD length = GetPrivateProfileSectionW(L"DrawSet", section.data(), section.size(), file.c_str());
    std::vector<std::wstring> keys;
    // Each step jumps over one string and its null; an empty string or the end of the returned
    // length stops the walk.
    for (const wchar_t* line = section.data(); line < section.data() + length && *line; line += wcslen(line) + 1) {
        const std::wstring text(line);
        keys.push_back(text.substr(0, text.find(L'=')));
    }
    // ElementsAre checks the order as well as the names, so a key added to the set-up has to be
    // added here at its place.
    EXPECT_THAT(keys, ElementsAre(L"BRNW_REC_YOSI", L"BRNW_REC_HOR", L"BRNW_REC_VER", L"BRNW_REC_SCALE",
                                  L"BRNW_REC_LTSCALE", L"BRNW_REC_TXTHEIGHT", L"BRNW_REC_WAKUTYPE", L"BRNW_REC_LAYOUT",
                                  L"BRNW_REC_PATH", L"BRNW_REC_LAYSET", L"BRNW_REC_LAYSETCHK", L"BRNW_REC_LAYPATH"));
}

TEST_F(DrawingSetup, ARecordOfTheWrongKindOrAMissingOneLeavesKnownValues)
{
    const DrawingSetupRecord fresh;
    // The enums are cast because the tuple is compared with plain integers.
    EXPECT_EQ(std::tuple(fresh.getScale(), fresh.getLtScale(), fresh.getPaperWidth(), fresh.getPaperHeight(),
                         fresh.getTextHeight(), fresh.getLayerSetFlag(), static_cast<int>(fresh.getFrameType()),
                         static_cast<int>(fresh.getLayoutMode())),
              std::tuple(1, 1, 0, 0, 0, 0, 0, 0));

    play("VORNNEWDWG", select(IDC_DRAWSET_PAPERS, "A3"), ok);
    constexpr const wchar_t* kDictionary = L"BRNW_DICT_DWG_INF";
    // A text stands in for the scale and a real for the frame type, neither being the kind that
    // the record expects.
    CVykXRecordList text, real;
    text.addString(L"百");
    real.addReal(2.5);
    const CVykDatabase db;
    ASSERT_EQ(db.writeRecord(kDictionary, L"BRNW_REC_SCALE", text), VykResultCode::Ok);
    ASSERT_EQ(db.writeRecord(kDictionary, L"BRNW_REC_WAKUTYPE", real), VykResultCode::Ok);
    ASSERT_EQ(db.removeRecord(kDictionary, L"BRNW_REC_LAYPATH"), VykResultCode::Ok);

    EXPECT_TRUE(DrawingSetupRecord::hasDrawingSetup()) << "drawings of early versions lack the folder";
    // An unreadable scale counts as 1, so the length comes back unchanged.
    EXPECT_EQ(applyDrawingScale(3), 3);
    DrawingSetupRecord setup;
    // Reading reports failure but keeps what it could read: the paper is still A3, while scale and
    // frame type fall back to 1 and 0.
    EXPECT_FALSE(setup.readDrawingSetup());
    EXPECT_STREQ(setup.getPaperName(), L"A3");
    EXPECT_EQ(std::tuple(setup.getPaperWidth(), setup.getPaperHeight(), setup.getScale()), std::tuple(420, 297, 1));
    EXPECT_EQ(static_cast<int>(setup.getFrameType()), 0);
    EXPECT_STREQ(setup.getLayerSetName(), L"default.csv");
    EXPECT_EQ(setup.getLayerSetFlag(), 0) << "read after the folder";
}

TEST_F(DrawingSetup, ALayerSetThatIsNotWantedIsNeitherLookedForNorCreated)
{
    writeFile(tempPath("gone.csv"), "A,1,CONTINUOUS");
    // The last click switches the layer set off after the file was chosen, so its absence raises
    // no message at ok.
    play("VORNNEWDWG", click(IDC_DRAWSET_CHOOSE_LAYERSET), chooseFile(tempPath("gone.csv")),
         then([&] { std::remove(tempPath("gone.csv").c_str()); }), click(IDC_DRAWSET_USE_LAYERSET), ok);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(layerNames(), ElementsAre("0"));

    // The switch was stored with the drawing, and the fields that depend on it open disabled.
    play(change);
    EXPECT_FALSE(control(IDC_DRAWSET_USE_LAYERSET).checked);
    EXPECT_FALSE(control(IDC_DRAWSET_LAYERSET_NAME).enabled);
    EXPECT_FALSE(control(IDC_DRAWSET_CHOOSE_LAYERSET).enabled);
}

TEST_F(DrawingSetup, ALayerSetSkipsBadLinesAndLeavesExistingLayers)
{
    addLayer("OLD");
    // Only A is complete and new: B has no numeric colour, D lacks a line type, one line is blank
    // and OLD already exists.
    writeFile(tempPath("mine.csv"), "A,1,CONTINUOUS\nB,x,DASHED\nD,3\n\nOLD,5,CONTINUOUS\n");
    play("VORNNEWDWG", click(IDC_DRAWSET_CHOOSE_LAYERSET), chooseFile(tempPath("mine.csv")), ok);
    EXPECT_THAT(layerNames(), ElementsAre("0", "OLD", "A"));
    int color = 0;
    CVykLayer().getColorIndex(L"OLD", color);
    // The layer keeps its own colour 7 and does not take the 5 from the file.
    EXPECT_EQ(color, 7);
}

TEST_F(DrawingSetup, IsShownAgainAfterReopening)
{
    play("VORNSETDWGDISP");
    EXPECT_THAT(messages(), ElementsAre("図面設定が未設定です。図面設定を行ってください"));

    play("VORNNEWDWG", select(IDC_DRAWSET_SCALES, "1/200"), ok, "VORNSETDWGDISP");
    // The drawing has not been saved yet, so there is no file name to show.
    EXPECT_EQ(control(IDC_CURRENTSET_DRAWING).text, "");

    saveDrawing(tempPath("家.dxf"));
    // Reopening from the file shows that the set-up travels with the drawing, through DXF as well.
    openDrawing(tempPath("家.dxf"));
    play("VORNSETDWGDISP");
    EXPECT_EQ(control(IDC_CURRENTSET_DRAWING).text, "家.dxf");
    EXPECT_EQ(control(IDC_CURRENTSET_SCALE).text, "200");
}

} // namespace
