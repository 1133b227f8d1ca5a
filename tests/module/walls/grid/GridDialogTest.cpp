/*
 * Drives the grid dialog through scripted steps and checks what it accepts, shows, refuses and
 * stores. Accepted input is judged by the drawn lines and the saved settings, refused input by the
 * one message and the settings left as they were. After a refusal the dialog stays open, so those
 * scripts end with a cancel. Where a test reads controls, its script stops without ok or cancel
 * and the controls are inspected afterwards.
 */
#include "GridTest.h"

#include <host/Variables.h>

namespace {

using namespace support;
using namespace testing;

struct GridDialog : GridTest {
    // Each test puts its own steps behind these, so one changed field is the sole cause of a
    // message.
    const Steps valid = grid("1000", "1000");
};

TEST_F(GridDialog, SpansAreReadAsNumbersAndRepeats)
{
    // The number is the count of X lines, one more than the spans: 1000,1500,1000*3 has five spans
    // and six lines. An empty item counts as a span, text after the repeat count is ignored, and a
    // negative count adds no span, so 1000*-2,500 leaves two lines.
    const std::pair<const char*, int> accepted[] = {
        {"1000,1500,1000*3", 6}, {"3600", 2}, {"1000, 1500", 3}, {"1000 * 3", 4},
        {"1000*2x", 3},          {"*2", 3},   {"1000,,500", 4},  {"1000*-2,500", 2},
    };
    for (const auto& [spans, xLines] : accepted) {
        startAfresh();
        play(grid(spans, "1000"), ok, Point{0, 0});
        EXPECT_THAT(messages(), IsEmpty()) << spans;
        // The Y span of 1000 adds two lines to the X lines.
        EXPECT_THAT(lines(kGridLayer), SizeIs(xLines + 2)) << spans;
        // The text is stored as typed, not in a normalised form.
        EXPECT_EQ(setting("Grid", "SpanX"), spans);
    }
    // A blank before a comma is refused although one after it is accepted. 1e999 is beyond the
    // range of a double, and the last two rows fail by sheer number: 5001 + 5000 is 10001 spans.
    const char* refused[] = {"",    "1000 ,1500", "1000*0",       "1000*a",          "abc",
                             "nan", "1e999",      "1*2000000000", "1000*5001,1*5000"};
    for (const char* spans : refused) {
        play(grid(spans, "1000"), ok, cancel);
        EXPECT_THAT(messages(), ElementsAre("通り芯：配置スパンXの入力値が不正です")) << spans;
    }
    // Y goes through the same check, but the message must name the other direction.
    play(grid("1000", "1000 ,1"), ok, cancel);
    EXPECT_THAT(messages(), ElementsAre("通り芯：配置スパンYの入力値が不正です"));
}

TEST_F(GridDialog, AWrongFieldIsNamedAndNothingIsSaved)
{
    // The known old value shows whether a refused OK has stored the new span of 1000.
    writeSetting("Grid", "SpanX", "500");
    const std::pair<Steps, const char*> cases[] = {
        {set(IDC_GRID_EXTEND, ""), "通り芯：飛び出しが未入力です"},
        {set(IDC_GRID_EXTEND, -1), "通り芯：飛び出しには0未満は入力できません"},
        {set(IDC_GRID_ANGLE, "90.01"), "配置角度の入力値が不正です"},
        {set(IDC_GRID_ANGLE, -5), "通り芯：配置角度には0未満は入力できません"},
        {set(IDC_GRID_DIM_EXTEND, "x"), "寸法：配置位置に数値以外は入力できません"},
        {{select(IDC_GRID_MARK_TYPE_X, "A,B,C"), set(IDC_GRID_MARK_START_X, "A1")},
         "符号：X方向開始番号/記号の入力値が不正です"},
        {set(IDC_GRID_MARK_START_Y, ""), "符号：Y方向開始番号/記号の入力値が不正です"},
        // The second line would have no number.
        {set(IDC_GRID_MARK_START_X, "2147483647"), "符号：X方向開始番号/記号の入力値が不正です"},
        {set(IDC_GRID_MARK_START_Y, "99999999999"), "符号：Y方向開始番号/記号の入力値が不正です"},
        {set(IDC_GRID_MARK_EXTEND, ""), "符号：通り芯からの距離が未入力です"},
        {set(IDC_GRID_MARK_HEIGHT, 0), "符号：文字高さには0以下は入力できません"},
    };
    for (const auto& [steps, message] : cases) {
        play(valid, steps, ok, cancel);
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_EQ(setting("Grid", "SpanX"), "500");
    }
}

TEST_F(GridDialog, TheAngleIsReadInTheDrawingsUnits)
{
    // The first line runs from (0, -500) to (0, 1500) before turning. Under AUNITS 0 the entry is
    // in degrees; under 3 it is in radians, so 1 turns the grid by about 57.3 degrees.
    const std::tuple<const char*, int, Line> cases[] = {
        {"90", 0, {{500, 0}, {-1500, 0}}},
        {"90.0005", 0, Frame{{}, 90.0005}(Line{{0, -500}, {0, 1500}})},
        {"1", 3, Frame{{}, 180 / 3.14159265358979323846}(Line{{0, -500}, {0, 1500}})},
    };
    for (const auto& [angle, units, first] : cases) {
        startAfresh();
        // AUNITS belongs to the drawing, so it is set after startAfresh and before the dialog
        // opens. The capture makes a copy because a structured binding cannot be captured directly
        // before C++20.
        play(commandFor([units = units] {
            resbuf value{};
            value.restype = RTSHORT;
            value.resval.rint = static_cast<short>(units);
            acedSetVar(L"AUNITS", &value);
        }));
        play(valid, set(IDC_GRID_ANGLE, angle), ok, Point{0, 0});
        EXPECT_THAT(messages(), IsEmpty());
        EXPECT_EQ(lines(kGridLayer).front(), first) << angle;
        EXPECT_EQ(setting("Grid", "GridAngle"), angle);
    }
}

TEST_F(GridDialog, TheSidesArePictured)
{
    // A side's picture depends on its own two boxes: none, symbol, dimension or both. The valid
    // steps clear all eight boxes, so the first row starts from nothing.
    const std::tuple<Steps, int, int> cases[] = {
        {{}, IDB_GRID_TOP_NONE, IDB_GRID_RIGHT_NONE},
        {check(IDC_GRID_MARK_TOP), IDB_GRID_TOP_MARK, IDB_GRID_RIGHT_NONE},
        {{check(IDC_GRID_MARK_TOP), check(IDC_GRID_DIM_TOP)}, IDB_GRID_TOP_BOTH, IDB_GRID_RIGHT_NONE},
        {{check(IDC_GRID_DIM_TOP), check(IDC_GRID_DIM_RIGHT)}, IDB_GRID_TOP_DIM, IDB_GRID_RIGHT_DIM},
        {check(IDC_GRID_MARK_RIGHT), IDB_GRID_TOP_NONE, IDB_GRID_RIGHT_MARK},
    };
    for (const auto& [steps, top, right] : cases) {
        play(valid, steps);
        EXPECT_EQ(control(IDC_GRID_PICTURE_TOP).pictureId, top);
        EXPECT_EQ(control(IDC_GRID_PICTURE_RIGHT).pictureId, right);
        EXPECT_EQ(control(IDC_GRID_PICTURE_CENTRE).pictureId, IDB_GRID_PLAN);
    }
    play(valid, check(IDC_GRID_MARK_BOTTOM), check(IDC_GRID_DIM_LEFT));
    EXPECT_EQ(control(IDC_GRID_PICTURE_BOTTOM).pictureId, IDB_GRID_BOTTOM_MARK);
    EXPECT_EQ(control(IDC_GRID_PICTURE_LEFT).pictureId, IDB_GRID_LEFT_DIM);
}

TEST_F(GridDialog, TheStartFollowsItsStyle)
{
    // The start is typed after the first style is chosen, so that choice cannot rewrite it. Digits
    // become letters by value, 3 to C and 12abc by its leading 12 to L, while letters changed to
    // digits begin again at 1. Text that is no number but reads as letters is kept in capitals.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"1,2,3", "3", "A,B,C", "C"},     {"A,B,C", "C", "1,2,3", "1"},     {"X1,X2,X3", "X5", "Z1,Z2,Z3", "5"},
        {"1,2,3", "abc", "A,B,C", "ABC"}, {"1,2,3", "12abc", "A,B,C", "L"},
    };
    for (const auto& [from, start, to, shown] : cases) {
        play(valid, select(IDC_GRID_MARK_TYPE_X, from), set(IDC_GRID_MARK_START_X, start),
             select(IDC_GRID_MARK_TYPE_X, to));
        EXPECT_EQ(control(IDC_GRID_MARK_START_X).text, shown) << from << " " << start << " " << to;
    }
    // Typing is turned into capitals in the letter style only; the digit style leaves it alone.
    play(valid, select(IDC_GRID_MARK_TYPE_Y, "A,B,C"), set(IDC_GRID_MARK_START_Y, "ab"));
    EXPECT_EQ(control(IDC_GRID_MARK_START_Y).text, "AB");
    play(valid, select(IDC_GRID_MARK_TYPE_Y, "1,2,3"), set(IDC_GRID_MARK_START_Y, "ab"));
    EXPECT_EQ(control(IDC_GRID_MARK_START_Y).text, "ab");

    // The escape answers the placement prompt, so the settings are kept even though no grid
    // remains.
    play(valid, select(IDC_GRID_MARK_TYPE_X, "A,B,C"), set(IDC_GRID_MARK_START_X, "aa"), ok, escape);
    EXPECT_EQ(setting("Grid", "MarkDefaultX"), "AA");
    EXPECT_EQ(setting("Grid", "MarkTypeX"), "1");
}

TEST_F(GridDialog, MissingKeysOpenOnSensibleValuesAndOkStoresThemAll)
{
    // With these keys gone the circle defaults to on, the angle to 0, the top symbols to off and
    // the span to empty.
    for (const char* key : {"MarkCircleFlag", "GridAngle", "MarkPosTop", "SpanX"})
        removeSetting("Grid", key);
    play("VORNADDTORI");
    EXPECT_TRUE(control(IDC_GRID_MARK_CIRCLE).checked);
    EXPECT_EQ(control(IDC_GRID_ANGLE).text, "0");
    EXPECT_FALSE(control(IDC_GRID_MARK_TOP).checked);
    EXPECT_EQ(control(IDC_GRID_SPAN_X).text, "");

    // Boxes and fields left untouched are written as well, such as the top symbols as 0.
    play(valid, check(IDC_GRID_MARK_RIGHT), check(IDC_GRID_DIM_BOTTOM), set(IDC_GRID_EXTEND, 7.5),
         select(IDC_GRID_LAYER, kMarkLayer), check(IDC_GRID_MARK_CIRCLE, false), ok, escape);
    // The overhang is written with six decimals, whereas spans and angle keep their typed text.
    const std::pair<const char*, const char*> stored[] = {
        {"SpanX", "1000"},     {"GridExtend", "7.500000"},    {"MarkPosRight", "1"},   {"MarkPosTop", "0"},
        {"DimPosBottom", "1"}, {"GridLayerName", kMarkLayer}, {"MarkCircleFlag", "0"}, {"GridAngle", "0"},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(setting("Grid", key), value) << key;
}

} // namespace
