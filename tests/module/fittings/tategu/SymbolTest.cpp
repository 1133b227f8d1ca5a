#include "TateguTest.h"

#include "base/ModuleInstance.h"
#include "database/Access.h"
#include "fittings/tategu/dlgTateguKigou.h"
#include "system/Encoding.h"

#include <host/BlockReference.h>
#include <host/Table.h>

#include <map>

namespace {

using namespace support;
using namespace testing;

struct Symbols : TateguTest {
    static constexpr const char* kSymbolLayer = "建具記号";
    static constexpr const char* kTitle = "建具記号集計表";

    Symbols() { addLayer(kSymbolLayer); }

    static Steps placeSymbols(const AnyText& mark, const AnyText& number, const std::vector<Point>& at,
                              const Steps& options = {})
    {
        return {"VORNSETTATEGUKIGO",
                set(IDC_TATEGUKIGOU_MARK, mark),
                set(IDC_TATEGUKIGOU_NUMBER, number),
                options,
                ok,
                at,
                escape};
    }

    static std::vector<AcDbObjectId> symbols() { return entitiesOf(AcDbBlockReference::desc(), kSymbolLayer); }

    static std::map<std::string, std::string> attributes(AcDbObjectId id)
    {
        std::map<std::string, std::string> texts;
        for (const AcDbObjectId attributeId : host::peek<AcDbBlockReference>(id)->attributeIds()) {
            const AcDbAttribute* attribute = host::peek<AcDbAttribute>(attributeId);
            texts[host::toUtf8(attribute->tag())] = host::toUtf8(attribute->textString());
        }
        return texts;
    }

    // The table takes the template's text style, as the shipped settings name it.
    void tally(const Steps& selection = enter)
    {
        play("VORNOPENTEMPLATE", "VORNCALCTATEGUKIGO", selection, Point{0, -5000});
    }
};

TEST_F(Symbols, ShortTextsGoToTheLargeAttributesAndLongOnesToTheSmall)
{
    struct Case {
        const char* mark;
        const char* number;
        const char* markTag;
        const char* numberTag;
    };
    const Case cases[] = {
        {"AW", "12", "MARK_1", "NUMBER_1"},
        {"AWS", "123", "MARK_2", "NUMBER_2"},
        {"", "全面", "MARK_1", "NUMBER_1"},
        {"防火戸", "壱", "MARK_2", "NUMBER_1"},
    };
    for (const auto& [mark, number, markTag, numberTag] : cases) {
        startAfresh();
        addLayer(kSymbolLayer);
        play(placeSymbols(mark, number, {{1000, 1000}}, set(IDC_TATEGUKIGOU_PERFORMANCE, "防火")));
        ASSERT_THAT(symbols(), SizeIs(1));
        const auto texts = attributes(symbols()[0]);
        EXPECT_EQ(texts.at(markTag), mark);
        EXPECT_EQ(texts.at(numberTag), number);
        EXPECT_EQ(texts.at("PERFORMANCE"), "防火");
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const auto& text) { return !text.second.empty(); }),
                  (*mark ? 1 : 0) + 2);
    }
}

TEST_F(Symbols, TheDialogsOwnPlacementPutsEveryTextInTheLargeAttributes)
{
    run(
        [] {
            const ResourceOverride resources;
            dlgTateguKigou dialog;
            if (dialog.DoModal() == IDOK)
                dialog.placeSymbols();
        },
        set(IDC_TATEGUKIGOU_MARK, "AWS"), set(IDC_TATEGUKIGOU_NUMBER, "123"), ok, Point{0, 0}, enter);
    ASSERT_THAT(symbols(), SizeIs(1));
    const auto texts = attributes(symbols()[0]);
    EXPECT_EQ(texts.at("MARK_1"), "AWS");
    EXPECT_EQ(texts.at("NUMBER_1"), "123");
    EXPECT_EQ(texts.at("MARK_2"), "");
}

TEST_F(Symbols, TheSizeIsTheCircleOnPaperAndTheSettingsAreKeptAsTyped)
{
    play(placeSymbols("XY", "7", {{1000, 1000}, {3000, 1000}}, set(IDC_TATEGUKIGOU_SIZE, 10)));
    ASSERT_THAT(symbols(), SizeIs(2));
    const AcDbBlockReference& symbol = *host::peek<AcDbBlockReference>(symbols()[1]);
    EXPECT_EQ(Point(symbol.position()), Point(3000, 1000));
    EXPECT_DOUBLE_EQ(symbol.scaleFactors().sx, 1000);
    EXPECT_DOUBLE_EQ(symbol.scaleFactors().sy, 1000);
    EXPECT_EQ(extentsOf(symbols()[0]), (Box{500, 500, 1500, 1500})) << "a circle of diameter 1 at scale 1000";
    EXPECT_EQ(setting("TateguKigou", "Kigou"), "XY");
    EXPECT_EQ(setting("TateguKigou", "TextSize"), "10.000000");
}

TEST_F(Symbols, TheLayoutChoosesTheBlockAndItsPicture)
{
    play(placeSymbols("A", "1", {{0, 0}}, click(IDC_TATEGUKIGOU_NUMBER_ON_TOP)));
    EXPECT_EQ(control(IDC_TATEGUKIGOU_PREVIEW).pictureId, IDB_TATEGUKIGOU_NUMBER_ON_TOP);
    play(placeSymbols("A", "1", {{0, 0}}, click(IDC_TATEGUKIGOU_MARK_ON_TOP)));
    EXPECT_EQ(control(IDC_TATEGUKIGOU_PREVIEW).pictureId, IDB_TATEGUKIGOU_MARK_ON_TOP);
    EXPECT_THAT(blockNames(), IsSupersetOf({"VORNTATEGU1", "VORNTATEGU2"}));

    play(placeSymbols("A", "1", {}, set(IDC_TATEGUKIGOU_SIZE, 0)));
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("円サイズ")));
}

TEST_F(Symbols, TheTallyCountsEachMarkAndNumberInCodeOrder)
{
    play(placeSymbols("AW", "1", {{0, 0}, {1000, 0}}));
    play(placeSymbols("SD", "1", {{2000, 0}, {3000, 0}}));
    play(placeSymbols("A", "W1", {{4000, 0}}));
    play(placeSymbols("AW", "2", {{5000, 0}}));
    play(placeSymbols("aw", "1", {{6000, 0}}));
    play(placeSymbols("AW", "", {{7000, 0}}));
    tally();
    EXPECT_EQ(tableCells(),
              (TableCells{{kTitle, ""}, {"建具記号", "個数"}, {"AW1", "3"}, {"AW2", "1"}, {"SD1", "2"}, {"aw1", "1"}}));
    EXPECT_EQ(layerOf(lastEntity()), kSymbolLayer);
}

TEST_F(Symbols, TheColumnsFitTheLongestKeyTheHighestCountAndTheTitle)
{
    std::vector<Point> twelve;
    twelve.reserve(12);
    for (int i = 0; i < 12; ++i)
        twelve.push_back({1000.0 * i, 0});
    play(placeSymbols("AW", "1", twelve));
    tally();
    const AcDbTable& table = *host::peek<AcDbTable>(entitiesOf(AcDbTable::desc()).back());
    const double s = 3 * 100; // the text height on paper at 1/100
    EXPECT_DOUBLE_EQ(table.columnWidth(1), 5 * s);
    EXPECT_DOUBLE_EQ(table.columnWidth(0), 11 * s);
    EXPECT_DOUBLE_EQ(table.rowHeight(0), 1.5 * s);
}

TEST_F(Symbols, ASelectionWithoutSymbolsGivesTheHeadingsAndAnEmptyDrawingNothing)
{
    play("VORNOPENTEMPLATE", "VORNCALCTATEGUKIGO", enter);
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), IsEmpty());
    EXPECT_THAT(prompts().back(), HasSubstr("オブジェクトを選択")) << "nothing to place";

    play(placeSymbols("AW", "", {{0, 0}}));
    tally({Point{0, 0}, enter});
    EXPECT_EQ(tableCells(), (TableCells{{kTitle, ""}, {"建具記号", "個数"}}));

    play("VORNCALCTATEGUKIGO", enter, escape);
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), SizeIs(1)) << "a table that is not placed is erased";
}

TEST_F(Symbols, AMissingStyleOrLayerIsNamedAndNothingIsCounted)
{
    play(placeSymbols("AW", "1", {{0, 0}}));
    removeSetting("TateguListSet", "CreateLayer");
    removeSetting("TateguListSet", "TextStyle");
    play("VORNCALCTATEGUKIGO");
    EXPECT_THAT(messages(), ElementsAre("[]が見つかりません\n[]が見つかりません\n"));

    writeSetting("TateguListSet", "TextStyle", "Standard");
    writeSetting("TateguListSet", "CreateLayer", "無い画層");
    play("VORNCALCTATEGUKIGO");
    EXPECT_THAT(messages(), ElementsAre("[無い画層]が見つかりません\n"));
    EXPECT_THAT(entitiesOf(AcDbTable::desc()), IsEmpty());
}

TEST_F(Symbols, TheTableSettingsAreCheckedAndTakenByTheNextTally)
{
    play("VORNSETTATEGULIST", set(IDC_TATEGULISTSET_TEXT_HEIGHT, 0), ok);
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("文字サイズ")));
    play("VORNSETTATEGULIST", set(IDC_TATEGULISTSET_TEXT_HEIGHT, 5), select(IDC_TATEGULISTSET_LAYER, "0"), ok);
    EXPECT_EQ(setting("TateguListSet", "TextHeight"), "5.000000");

    play(placeSymbols("AW", "1", {{0, 0}}));
    tally();
    EXPECT_EQ(layerOf(lastEntity()), "0");
    EXPECT_DOUBLE_EQ(host::peek<AcDbTable>(lastEntity())->rowHeight(1), 1.5 * 5 * 100);
}

} // namespace
