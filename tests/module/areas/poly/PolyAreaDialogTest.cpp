/*
 * Opens the two settings dialogs for polyline areas, one for the outline with its label and one
 * for the table, and checks their first values, their refusals and what they store. Answers are
 * played like those of the drawing commands: fields are changed first, and ok or cancel comes
 * last. Some tests then draw an outline or a table, to show that the commands follow the stored
 * choices as well.
 */
#include "PolyAreaTest.h"

#include <host/Polylines.h>
#include <host/Table.h>

namespace {

using namespace support;
using namespace testing;

struct PolyAreaDialogs : PolyAreaTest {
    void forgetSection(const char* section, std::initializer_list<const char*> keys)
    {
        // Removes the keys themselves rather than blanking their values, so the dialogs have to
        // fall back on their defaults.
        for (const char* key : keys)
            removeSetting(section, key);
    }
};

TEST_F(PolyAreaDialogs, AFirstRunOffersEverythingInMillimetres)
{
    forgetSection(kDefinition, {"LineLayer", "TextLayer", "TextStyle", "TextHeight", "KubunFlg", "KigouFlg", "AreaFlg",
                                "Precision", "RoundFlag", "AreaType", "CircumFlg", "CircumPrecision", "CircumRoundFlag",
                                "LengthType", "UnitFlg", "CircumUnitFlg"});
    forgetSection(kTable, {"Layer", "TextStyle", "TextHeight", "Precision", "RoundFlag", "AreaType", "UnitFlg",
                           "CircumPrecision", "CircumRoundFlag", "LengthType", "CircumUnitFlg", "PolyListType"});
    // The module is reloaded once the keys are gone and before the first dialog opens, so that no
    // values read earlier are shown.
    reloadModule();

    play("VORNSETPOLYAREA", cancel);
    EXPECT_EQ(dialog().caption, "ポリライン面積定義設定");
    EXPECT_TRUE(dialog().hasIcon);
    for (const int box :
         {IDC_POLYAREA_CATEGORY, IDC_POLYAREA_SYMBOL, IDC_POLYAREA_AREA, IDC_POLYAREA_PERIMETER, IDC_POLYAREA_ROUND,
          IDC_POLYAREA_UNIT_SHOWN, IDC_POLYAREA_PERIMETER_ROUND, IDC_POLYAREA_PERIMETER_UNIT_SHOWN})
        EXPECT_TRUE(control(box).checked) << box;
    EXPECT_EQ(control(IDC_POLYAREA_PRECISION).text, "0");
    EXPECT_EQ(control(IDC_POLYAREA_AREA_UNIT).text, "mm2");
    EXPECT_EQ(control(IDC_POLYAREA_LENGTH_UNIT).text, "mm");
    EXPECT_EQ(control(IDC_POLYAREA_TEXT_HEIGHT).text, "0");

    play("VORNSETPOLYLIST", cancel);
    EXPECT_EQ(dialog().caption, "ポリライン面積表設定");
    // The defaults of the dialogs differ: rounding starts switched off here but switched on for
    // the outline, while units are shown in both.
    EXPECT_FALSE(control(IDC_POLYLIST_ROUND).checked);
    EXPECT_FALSE(control(IDC_POLYLIST_PERIMETER_ROUND).checked);
    EXPECT_TRUE(control(IDC_POLYLIST_UNIT_SHOWN).checked);
    EXPECT_TRUE(control(IDC_POLYLIST_AREA).checked);
    EXPECT_EQ(control(IDC_POLYLIST_AREA_UNIT).text, "mm2");
}

TEST_F(PolyAreaDialogs, ATextHeightMustBeAboveZero)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "文字サイズには0以下は入力できません"},
        {"", "文字サイズが未入力です"},
        {"abc", "文字サイズに数値以外は入力できません"},
    };
    for (const auto& [height, message] : cases) {
        // ok is refused with a message and leaves the dialog open, so cancel has to follow to
        // close it.
        play("VORNSETPOLYAREA", set(IDC_POLYAREA_TEXT_HEIGHT, height), ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
        play("VORNSETPOLYLIST", set(IDC_POLYLIST_TEXT_HEIGHT, height), ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
    }
    // None of the refused heights was stored; the 3 from before is still there.
    EXPECT_EQ(setting(kDefinition, "TextHeight"), "3");
}

TEST_F(PolyAreaDialogs, OkStoresTheChoicesAndTheNextOutlineUsesThem)
{
    // A click toggles a box, so the category and the perimeter, both on before, are switched off
    // here.
    play("VORNSETPOLYAREA", select(IDC_POLYAREA_LINE_LAYER, kTextLayer), click(IDC_POLYAREA_CATEGORY),
         click(IDC_POLYAREA_PERIMETER), select(IDC_POLYAREA_AREA_UNIT, "坪"), select(IDC_POLYAREA_PRECISION, "0.0"),
         set(IDC_POLYAREA_TEXT_HEIGHT, 2.5), ok);
    EXPECT_EQ(setting(kDefinition, "LineLayer"), kTextLayer);
    EXPECT_EQ(setting(kDefinition, "KubunFlg"), "0");
    // The stored values are codes: 坪 becomes "2", and the format "0.0" becomes "1", its number of
    // decimals.
    EXPECT_EQ(setting(kDefinition, "AreaType"), "2");
    EXPECT_EQ(setting(kDefinition, "Precision"), "1");

    // 33 m² is 10 tsubo at 3.3 m² a tsubo.
    play("VORNMAKELOOP", "P", Point{0, 0}, Point{5500, 0}, Point{5500, 6000}, Point{0, 6000}, "C", enter);
    EXPECT_THAT(entitiesOf(AcDbPolyline::desc(), kTextLayer), SizeIs(1));
    ASSERT_THAT(texts(kTextLayer), SizeIs(1));
    // The category drops out together with its paragraph break, while the perimeter leaves its
    // break behind at the end.
    EXPECT_EQ(texts(kTextLayer)[0].contents, "1\\P10.0\\P");
    EXPECT_DOUBLE_EQ(texts(kTextLayer)[0].height, 2.5);
}

TEST_F(PolyAreaDialogs, CancelChangesNothing)
{
    play("VORNSETPOLYLIST", click(IDC_POLYLIST_BOTH), set(IDC_POLYLIST_TEXT_HEIGHT, 9), cancel);
    EXPECT_EQ(setting(kTable, "PolyListType"), "0");
    addTaggedArea({{0, 0}, {1000, 0}, {1000, 1000}}, "1", "1");
    // The stored setting alone would not show a choice kept in memory, so a table is made as well.
    // It has the five columns of a single list; both lists together would give eight.
    play("VORNPOLYLIST", enter, enter, Point{0, -5000});
    EXPECT_THAT(tableCells()[1], SizeIs(5));
}

TEST_F(PolyAreaDialogs, ALayerThatIsGoneIsReplacedByTheFirst)
{
    writeSetting(kTable, "Layer", "消えた画層");
    play("VORNSETPOLYLIST", ok);
    // Confirming without a change still writes the layer shown, so the missing name is overwritten
    // with "0".
    EXPECT_EQ(setting(kTable, "Layer"), "0");
}

} // namespace
