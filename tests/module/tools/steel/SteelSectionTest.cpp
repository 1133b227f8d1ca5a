/*
 * Draws H and angle steel sections through their dialogs and checks the blocks that result, along
 * with the size lists behind the dialogs. The sizes go into the dialog, the command names a block
 * after them, and a reference is placed for each point given. Tests of the outline find the block
 * by that name and compare its lines and arcs. Tests of the list write a list file first, then
 * register, choose and delete entries through the dialog.
 */
#include "resources/steel/resource.h"
#include "support/ModuleTest.h"

#include "database/Access.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Database.h>

#include <fstream>

namespace {

using namespace support;
using namespace testing;

struct SteelSections : ModuleTest {
    // The order of the arguments is not the order in the block's name for both commands: an H
    // section names t2 before t1, an angle t1 before t2.
    static Steps sizes(double w, double h, double t1, double t2, double r)
    {
        return {set(IDC_CRTKOZAI_W, w), set(IDC_CRTKOZAI_H, h), set(IDC_CRTKOZAI_T1, t1), set(IDC_CRTKOZAI_T2, t2),
                set(IDC_CRTKOZAI_R, r)};
    }

    // An unknown name gives an empty list, so a block that is missing or named otherwise fails as
    // a mismatch of its outline.
    static std::vector<AcDbObjectId> blockContents(const std::string& name)
    {
        const auto* table =
            host::peek<AcDbBlockTable>(acdbHostApplicationServices()->workingDatabase()->blockTableId());
        const auto* block = host::peek<AcDbBlockTableRecord>(table->idOf(AnyText(name).wide.c_str()));
        return block ? block->entityIds() : std::vector<AcDbObjectId>{};
    }

    // peek with a class serves as the type test: an id that is no line gives null and is passed
    // over. arcsOf does the same for arcs.
    static std::vector<Line> linesOf(const std::vector<AcDbObjectId>& ids)
    {
        std::vector<Line> found;
        for (const AcDbObjectId id : ids)
            if (host::peek<AcDbLine>(id))
                found.push_back(lineOf(id));
        return found;
    }

    static std::vector<Arc> arcsOf(const std::vector<AcDbObjectId>& ids)
    {
        std::vector<Arc> found;
        for (const AcDbObjectId id : ids)
            if (host::peek<AcDbArc>(id))
                found.push_back(arcOf(id));
        return found;
    }

    // Replaces the whole list file. Each entry is a line of its own, with the name, "=" and the
    // five sizes after it, such as "H-100x100=100,100,6,8,10"; an empty text leaves a list without
    // entries.
    void writeList(const std::string& name, const std::string& entries)
    {
        std::ofstream(supportPath("DEF/" + name), std::ios::binary) << "[DATA_LIST]\r\n" << entries;
    }
};

TEST_F(SteelSections, AnHSectionIsABlockOfItsOutline)
{
    play("VORNHCRT", sizes(200, 400, 8, 13, 16), ok, Point{1000, 1000}, enter);
    // The name holds the sizes with one decimal, the flange's 13 before the web's 8.
    const auto outline = blockContents("VORN_H_200.0_400.0_13.0_8.0_16.0");
    // Half the sizes: w 100, h 200, a 4; the flanges' inner faces at 187, the fillets meet the web at 171.
    EXPECT_THAT(linesOf(outline), UnorderedElementsAre(Line{{-4, 0}, {-4, -171}}, Line{{-20, -187}, {-100, -187}},
                                                       Line{{-100, -187}, {-100, -200}},
                                                       Line{{-100, -200}, {100, -200}}, Line{{100, -200}, {100, -187}},
                                                       Line{{100, -187}, {20, -187}}, Line{{4, -171}, {4, 171}},
                                                       Line{{20, 187}, {100, 187}}, Line{{100, 187}, {100, 200}},
                                                       Line{{100, 200}, {-100, 200}}, Line{{-100, 200}, {-100, 187}},
                                                       Line{{-100, 187}, {-20, 187}}, Line{{-4, 171}, {-4, 0}}));
    // With radius 16 the centres lie at x 4 + 16 = 20 and y 187 - 16 = 171. Angles are in degrees:
    // the arc round (-20, -171) runs from 270, at (-20, -187), to 360, at (-4, -171), which joins
    // the flange's line to the web's.
    EXPECT_THAT(arcsOf(outline), UnorderedElementsAre(Arc{{-20, -171}, 16, 270, 360}, Arc{{20, -171}, 16, 180, 270},
                                                      Arc{{20, 171}, 16, 90, 180}, Arc{{-20, 171}, 16, 0, 90}));
    // The drawing itself gets just the reference at the given point; the outline's lines live in
    // the block and must not be left loose beside it.
    const auto placed = entitiesOf(AcDbBlockReference::desc());
    ASSERT_THAT(placed, SizeIs(1));
    EXPECT_EQ(Point(host::peek<AcDbBlockReference>(placed.front())->position()), (Point{1000, 1000}));
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(SteelSections, AnAngleHasItsHeelAtTheOrigin)
{
    play("VORNANGLECRT", sizes(200, 400, 8, 13, 16), ok, enter);
    const auto outline = blockContents("VORN_L_200.0_400.0_8.0_13.0_16.0");
    // The legs start at the origin, 200 along X and 400 along Y, 8 thick upright and 13 thick
    // lying. The inner fillet's centre is (8 + 16, 13 + 16) = (24, 29). The toes are rounded with
    // the same radius, so their centres are (200 - 16, 13 - 16) = (184, -3) and (8 - 16, 400 - 16)
    // = (-8, 384), and the lines at the ends run to -3 and -8.
    EXPECT_THAT(linesOf(outline),
                UnorderedElementsAre(Line{{0, 0}, {200, 0}}, Line{{200, 0}, {200, -3}}, Line{{184, 13}, {24, 13}},
                                     Line{{8, 29}, {8, 384}}, Line{{-8, 400}, {0, 400}}, Line{{0, 400}, {0, 0}}));
    EXPECT_THAT(arcsOf(outline), UnorderedElementsAre(Arc{{184, -3}, 16, 0, 90}, Arc{{24, 29}, 16, 180, 270},
                                                      Arc{{-8, 384}, 16, 0, 90}));
    // Enter came before any point, so the block is defined but no reference is placed.
    EXPECT_THAT(entitiesOf(AcDbBlockReference::desc()), IsEmpty());
}

TEST_F(SteelSections, TheSameSizesShareOneBlock)
{
    play("VORNHCRT", sizes(200, 400, 8, 13, 16), ok, Point{0, 0}, enter);
    // 200.04 becomes "200.0" in the name, which leads to the block that is there already. One
    // point before and two here make three references.
    play("VORNHCRT", sizes(200.04, 400, 8, 13, 16), ok, Point{1000, 0}, Point{2000, 0}, enter);
    EXPECT_THAT(blockNames(), Contains("VORN_H_200.0_400.0_13.0_8.0_16.0"));
    EXPECT_THAT(entitiesOf(AcDbBlockReference::desc()), SizeIs(3));
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_THAT(arcs(), IsEmpty());
}

TEST_F(SteelSections, EverySizeMustBePositive)
{
    // Zero is refused as well as negative sizes would be by the same rule; the message names the
    // field R, and since the dialog is then cancelled no block is made.
    play("VORNHCRT", sizes(200, 400, 8, 13, 0), ok, then([&] { EXPECT_THAT(messages(), SizeIs(1)); }), cancel);
    EXPECT_THAT(messages().front(), HasSubstr("R"));
    EXPECT_THAT(blockNames(), Not(Contains(StartsWith("VORN_H"))));
}

TEST_F(SteelSections, TheListFillsTheSizesAndTakesNewOnes)
{
    writeList("HList.txt", "H-100x100=100,100,6,8,10\r\n");
    // Choosing an entry copies its sizes into the fields.
    play("VORNHCRT", select(IDC_CRTKOZAI_LIST, "H-100x100"), then([&] {
             EXPECT_EQ(control(IDC_CRTKOZAI_W).text, "100");
             EXPECT_EQ(control(IDC_CRTKOZAI_R).text, "10");
         }),
         sizes(150, 150, 7, 10, 8), set(IDC_CRTKOZAI_NAME, "H-150x150"), click(IDC_CRTKOZAI_REGISTER), then([&] {
             // Registering adds the entry and leaves it chosen. That is why the older entry has to
             // be chosen again before the delete, which removes whatever is chosen at that moment.
             EXPECT_THAT(control(IDC_CRTKOZAI_LIST).items, ElementsAre("H-100x100", "H-150x150"));
             EXPECT_EQ(control(IDC_CRTKOZAI_LIST).text, "H-150x150");
         }),
         select(IDC_CRTKOZAI_LIST, "H-100x100"), click(IDC_CRTKOZAI_DELETE),
         then([&] { EXPECT_THAT(control(IDC_CRTKOZAI_LIST).items, ElementsAre("H-150x150")); }), cancel);
}

TEST_F(SteelSections, RegisteringStopsAtTheFirstWrongField)
{
    writeList("AngleList.txt", "");
    // A list without entries shows one placeholder item. W is first filled by sizes() and then
    // overwritten with "x", so it is the only wrong field, and the placeholder that remains proves
    // nothing was registered.
    play("VORNANGLECRT",
         then([&] { EXPECT_THAT(control(IDC_CRTKOZAI_LIST).items, ElementsAre("＜登録データ無し＞")); }),
         sizes(50, 50, 6, 6, 4), set(IDC_CRTKOZAI_W, "x"), set(IDC_CRTKOZAI_NAME, "L-50"), click(IDC_CRTKOZAI_REGISTER),
         then([&] {
             EXPECT_THAT(messages(), SizeIs(1));
             EXPECT_THAT(control(IDC_CRTKOZAI_LIST).items, ElementsAre("＜登録データ無し＞"));
         }),
         cancel);
}

TEST_F(SteelSections, ANameThatCouldNotBeAKeyIsRefused)
{
    // In the list's "key=value" form "=" would end the key early, a leading "[" would read as a
    // section heading and a leading ";" as a comment. The list is emptied for each name so that
    // the placeholder is expected every time.
    for (const char* name : {"L=50", "[L50", ";L50"}) {
        writeList("AngleList.txt", "");
        play("VORNANGLECRT", set(IDC_CRTKOZAI_NAME, name), click(IDC_CRTKOZAI_REGISTER), then([&] {
                 EXPECT_THAT(messages(), SizeIs(1)) << name;
                 EXPECT_THAT(control(IDC_CRTKOZAI_LIST).items, ElementsAre("＜登録データ無し＞")) << name;
             }),
             cancel);
    }
}

TEST_F(SteelSections, AnAnglesSecondThicknessFollowsTheFirst)
{
    // Only the angle's dialog copies T1 into T2. The check on the H section holds because its T2
    // does not open with 9.
    play("VORNANGLECRT", set(IDC_CRTKOZAI_T1, 9), then([&] { EXPECT_EQ(control(IDC_CRTKOZAI_T2).text, "9"); }), cancel);
    play("VORNHCRT", set(IDC_CRTKOZAI_T1, 9), then([&] { EXPECT_NE(control(IDC_CRTKOZAI_T2).text, "9"); }), cancel);
}

TEST_F(SteelSections, TheShippedSizesAreDrawable)
{
    // No list is written and no size is set here, so ok has to work with the entry that the dialog
    // opens with. Each command adds one reference.
    for (const char* command : {"VORNHCRT", "VORNANGLECRT"}) {
        play(command, then([&] {
                 const auto& items = control(IDC_CRTKOZAI_LIST).items;
                 EXPECT_GT(items.size(), 10u);
                 // One side is made a std::string so that the text is compared and not the
                 // addresses of two literals.
                 EXPECT_EQ(control(IDC_CRTKOZAI_LIST).text,
                           command == std::string("VORNHCRT") ? "H-200x100x5.5x8" : "L-50x50x6");
             }),
             ok, Point{0, 0}, enter);
    }
    EXPECT_THAT(entitiesOf(AcDbBlockReference::desc()), SizeIs(2));
}

} // namespace
