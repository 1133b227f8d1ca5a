/*
 * Drives the fitting dialog and its list file: choosing, registering and deleting entries,
 * checking the page on OK, and remembering the open page. Tests usually write the list, play steps
 * and then compare the controls, messages, settings or file text. The list is divided into
 * sections by kind of fitting, and switching the kind both filters the entries and may load one
 * into the page. For that reason the order of steps matters: a value typed before the kind is
 * chosen can be overwritten.
 */
#include "TateguTest.h"

#include "fittings/tategu/FittingList.h"

#include <filesystem>

#include <fstream>
#include <sstream>

namespace {

using namespace support;
using namespace testing;

struct FittingDialog : TateguTest {
    const std::string listFile = supportPath("DEF/TateguList.txt");

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // dialog opens the file.
    void writeList(const std::string& contents) const { std::ofstream(listFile) << contents; }

    std::string list() const
    {
        std::ostringstream contents;
        contents << std::ifstream(listFile).rdbuf();
        return contents.str();
    }

    // The order is name, width, parent width and offset; expected lists must follow it.
    std::vector<std::string> shown() const
    {
        return {control(IDC_CHILDTATEGU_NAME).text, control(IDC_CHILDTATEGU_WIDTH).text,
                control(IDC_CHILDTATEGU_PARENT_WIDTH).text, control(IDC_CHILDTATEGU_OFFSET).text};
    }

    // The order is centre, use of the offset, and envelope.
    std::vector<bool> checks() const
    {
        return {control(IDC_CHILDTATEGU_CENTRE).checked, control(IDC_CHILDTATEGU_USE_OFFSET).checked,
                control(IDC_CHILDTATEGU_ENVELOPE).checked};
    }
};

TEST_F(FittingDialog, AnEntryOfTheListFillsThePageInEitherForm)
{
    // The long form has six values: width, parent width, position, offset switch, offset and
    // envelope. In "full" the position 0 checks the centre and the switch 1 turns on the offset of
    // 250. In "gap" the empty parent width reads as 0. In "odd" the position 7 is not the centre,
    // while the switch 2 counts as on. The short form gives two values, and the last three entries
    // fit neither form or hold a letter.
    writeList("[KATABIRAKI]\n"
              "full=800.000000,0.000000,0,1,250.000000,1\n"
              "short=700,0\n"
              "gap=650,,1,0,0,0\n"
              "odd=900,0,7,2,0,0\n"
              "three=800,0,0\n"
              "single=800\n"
              "text=800,0,x,0,0,1\n"
              "[RYOUBIRAKI]\n"
              "wide=1600,0,0,0,0,1\n");
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        std::vector<bool> checked;
    };
    const Case read[] = {
        {"full", {"full", "800", "0", "250"}, {true, true, true}},
        {"short", {"short", "700", "0", "0"}, {true, true, true}},
        {"gap", {"gap", "650", "0", "0"}, {false, false, false}},
        {"odd", {"odd", "900", "0", "0"}, {false, true, false}},
    };
    for (const auto& [name, texts, checked] : read) {
        play("VORNADDTATEGU", tab(0), select(IDC_CHILDTATEGU_REGISTERED, name));
        EXPECT_EQ(shown(), texts) << name;
        EXPECT_EQ(checks(), checked) << name;
    }
    for (const char* name : {"three", "single", "text"}) {
        // 1234 is typed before the faulty entry is selected; finding it again shows that nothing
        // was filled in part way.
        play("VORNADDTATEGU", tab(0), set(IDC_CHILDTATEGU_WIDTH, 1234), select(IDC_CHILDTATEGU_REGISTERED, name));
        EXPECT_THAT(messages(), ElementsAre("建具データが取得できません。")) << name;
        EXPECT_EQ(control(IDC_CHILDTATEGU_WIDTH).text, "1234") << "the page is unchanged";
    }

    // The double kind reads its own section, so the entries of the first section disappear from
    // the list.
    play("VORNADDTATEGU", tab(0), click(IDC_CHILDTATEGU_DOUBLE));
    EXPECT_THAT(control(IDC_CHILDTATEGU_REGISTERED).items, ElementsAre("wide"));
    EXPECT_TRUE(control(IDC_CHILDTATEGU_DOUBLE).pressed);
    EXPECT_FALSE(control(IDC_CHILDTATEGU_SINGLE).pressed);
}

// A kind shows a fitting of its own at once: the one it showed last while the dialog is open, else its first; a kind
// with none registered keeps what the page shows.
TEST_F(FittingDialog, AKindShowsOneOfItsOwnFittingsAtOnce)
{
    writeList("[KATABIRAKI]\n"
              "Door800=800,0,0,0,0,1\n"
              "Door900=900,0,0,0,0,1\n"
              "[HIKICHIGAI]\n"
              "Slide1650=1650,0,0,0,0,1\n"
              "Slide1800=1800,0,0,0,0,1\n");
    // Sliding has not been shown yet in this run, so its first entry appears rather than the name
    // chosen for the other kind.
    play("VORNADDTATEGU", tab(0), click(IDC_CHILDTATEGU_SINGLE), select(IDC_CHILDTATEGU_REGISTERED, "Door900"),
         click(IDC_CHILDTATEGU_SLIDING));
    EXPECT_THAT(shown(), ElementsAre("Slide1650", "1650", "0", "0"));
    EXPECT_THAT(control(IDC_CHILDTATEGU_REGISTERED).selectedItems, ElementsAre("Slide1650"));

    // The way back to the single kind brings Door900, its last choice, and not Door800, its first
    // entry.
    play("VORNADDTATEGU", tab(0), click(IDC_CHILDTATEGU_SINGLE), select(IDC_CHILDTATEGU_REGISTERED, "Door900"),
         click(IDC_CHILDTATEGU_SLIDING), select(IDC_CHILDTATEGU_REGISTERED, "Slide1800"),
         click(IDC_CHILDTATEGU_SINGLE));
    EXPECT_THAT(shown(), ElementsAre("Door900", "900", "0", "0"));
    // One more switch shows that both kinds keep their own last choice: Slide1800 returns instead
    // of Slide1650.
    play("VORNADDTATEGU", tab(0), click(IDC_CHILDTATEGU_SINGLE), select(IDC_CHILDTATEGU_REGISTERED, "Door900"),
         click(IDC_CHILDTATEGU_SLIDING), select(IDC_CHILDTATEGU_REGISTERED, "Slide1800"), click(IDC_CHILDTATEGU_SINGLE),
         click(IDC_CHILDTATEGU_SLIDING));
    EXPECT_THAT(shown(), ElementsAre("Slide1800", "1800", "0", "0"));

    // The list has no section for the fixed kind, so its box is empty while the values of Door900
    // stay on the page.
    play("VORNADDTATEGU", tab(0), click(IDC_CHILDTATEGU_SINGLE), select(IDC_CHILDTATEGU_REGISTERED, "Door900"),
         click(IDC_CHILDTATEGU_FIXED));
    EXPECT_THAT(control(IDC_CHILDTATEGU_REGISTERED).items, IsEmpty());
    EXPECT_THAT(shown(), ElementsAre("Door900", "900", "0", "0"));
}

TEST_F(FittingDialog, RegisteringWritesTheEntryAndAsksBeforeReplacingOneOfTheSameName)
{
    writeList("[KATABIRAKI]\nDoor=800.000000,0.000000,0,0,0.000000,1\n");
    // The kind is clicked before the width is set, since the click loads Door with its 800. The
    // entry then written is width 850, parent width 0, position 1 for the end, switch 1, offset
    // 120 and envelope 1.
    const Steps page{"VORNADDTATEGU",
                     tab(0),
                     click(IDC_CHILDTATEGU_SINGLE),
                     set(IDC_CHILDTATEGU_WIDTH, 850),
                     withOffset(120),
                     click(IDC_CHILDTATEGU_END)};

    play(page, set(IDC_CHILDTATEGU_NAME, "Side"), click(IDC_CHILDTATEGU_REGISTER));
    EXPECT_THAT(list(), HasSubstr("Side=850.000000,0.000000,1,1,120.000000,1"));
    EXPECT_THAT(control(IDC_CHILDTATEGU_REGISTERED).selectedItems, ElementsAre("Side"));

    // Names are compared without regard to case, so "door" meets the existing "Door". Answering no
    // leaves the old entry under its old spelling.
    play(page, set(IDC_CHILDTATEGU_NAME, "door"), click(IDC_CHILDTATEGU_REGISTER), no);
    EXPECT_THAT(messages(), ElementsAre("建具名＜door＞はすでに存在します。\nデータを上書きしますか？"));
    EXPECT_THAT(list(), AllOf(HasSubstr("Door=800.000000"), Not(HasSubstr("door="))));

    // Answering yes replaces the name as well as the values, and a second entry beside the old one
    // must not appear.
    play(page, set(IDC_CHILDTATEGU_NAME, "door"), click(IDC_CHILDTATEGU_REGISTER), yes);
    EXPECT_THAT(list(), AllOf(HasSubstr("door=850.000000"), Not(HasSubstr("Door="))));

    // These characters have a meaning in the list file: the equals sign ends a name, a bracket
    // opens a section and a semicolon starts a comment.
    for (const char* name : {"a=b", "[x", ";x"}) {
        play(page, set(IDC_CHILDTATEGU_NAME, name), click(IDC_CHILDTATEGU_REGISTER));
        EXPECT_THAT(messages(), ElementsAre("建具名の入力値が不正です")) << name;
        // Without its first character the name leaves "=b" or "x", neither of which occurs in the
        // file otherwise.
        EXPECT_THAT(list(), Not(HasSubstr(std::string(name).substr(1))));
    }
    play(page, set(IDC_CHILDTATEGU_NAME, ""), click(IDC_CHILDTATEGU_REGISTER));
    EXPECT_THAT(messages(), ElementsAre("建具名が未入力です"));
}

TEST_F(FittingDialog, AWriteThatFailsIsNoSuccess)
{
    writeList("[KATABIRAKI]\nA=800,0\n");
    run([] {
        // The file has no section for sliding yet, so the write must create it along with the
        // entry.
        EXPECT_TRUE(FittingListFile().write(FittingKind::Sliding, L"B", {}));
        EXPECT_TRUE(FittingListFile().remove(FittingKind::SingleSwing, L"A"));
    });
    EXPECT_THAT(list(), AllOf(HasSubstr("[HIKICHIGAI]\nB="), Not(HasSubstr("A="))));

    // A folder now takes the place of the file, so it can be neither read nor written as a list
    // and both calls must return false.
    std::filesystem::remove(listFile);
    std::filesystem::create_directory(listFile);
    run([] {
        EXPECT_FALSE(FittingListFile().write(FittingKind::Sliding, L"C", {}));
        EXPECT_FALSE(FittingListFile().remove(FittingKind::Sliding, L"B"));
    });
}

TEST_F(FittingDialog, DeletingAsksFirstAndLeavesThePageAsItWas)
{
    writeList("[KATABIRAKI]\nA=800,0\nB=900,0\n");
    // The no is answered first on the same entry, so the file must still hold it for the next run.
    play("VORNADDTATEGU", tab(0), select(IDC_CHILDTATEGU_REGISTERED, "A"), click(IDC_CHILDTATEGU_DELETE), no);
    EXPECT_THAT(list(), HasSubstr("A=800,0"));
    play("VORNADDTATEGU", tab(0), select(IDC_CHILDTATEGU_REGISTERED, "A"), click(IDC_CHILDTATEGU_DELETE), yes);
    EXPECT_THAT(messages(), ElementsAre("建具名＜A＞を削除します。宜しいですか？"));
    EXPECT_THAT(list(), AllOf(Not(HasSubstr("A=800,0")), HasSubstr("B=900,0")));
    EXPECT_THAT(control(IDC_CHILDTATEGU_REGISTERED).items, ElementsAre("B"));
    // The entry is gone from the list, but the width it had filled in remains on the page.
    EXPECT_EQ(control(IDC_CHILDTATEGU_WIDTH).text, "800");
}

TEST_F(FittingDialog, OkChecksTheWidthsAndTheOffsetAndSavesThePage)
{
    // Members left out of a case are null: a refused case needs no saved values, and a null
    // savedOffset skips that comparison.
    struct Case {
        Steps steps;
        const char* message; // none when OK passes
        const char* savedParent;
        const char* savedOffset;
    };
    // A kind shows its own first fitting, so the width comes after the kind.
    const Steps width900{set(IDC_CHILDTATEGU_WIDTH, 900)};
    // With a width of 900, a parent width of 899.9995 is refused, being 0.0005 smaller, while
    // 899.998 passes with a difference of 0.002. The 500 typed for the unequal kind is saved as 0
    // once the kind is single. With the offset switched off, "abc" is not checked and 0 is saved;
    // switched on, the same text is refused.
    const Case cases[] = {
        {{click(IDC_CHILDTATEGU_UNEQUAL), width900, set(IDC_CHILDTATEGU_PARENT_WIDTH, 899.9995)},
         "親扉幅の入力値が不正です。"},
        {{click(IDC_CHILDTATEGU_UNEQUAL), width900, set(IDC_CHILDTATEGU_PARENT_WIDTH, 899.998)}, nullptr, "899.998000"},
        {{click(IDC_CHILDTATEGU_UNEQUAL), set(IDC_CHILDTATEGU_PARENT_WIDTH, 500), click(IDC_CHILDTATEGU_SINGLE),
          width900},
         nullptr,
         "0.000000"},
        {{withOffset(0), set(IDC_CHILDTATEGU_OFFSET, "abc"), check(IDC_CHILDTATEGU_USE_OFFSET, false)},
         nullptr,
         "0.000000",
         "0.000000"},
        {withOffset(0), nullptr, "0.000000", "0.000000"},
        {{check(IDC_CHILDTATEGU_USE_OFFSET), set(IDC_CHILDTATEGU_OFFSET, "abc")},
         "オフセットに数値以外は入力できません"},
        {set(IDC_CHILDTATEGU_WIDTH, 0), "開口幅には0以下は入力できません"},
    };
    for (const auto& [steps, message, savedParent, savedOffset] : cases) {
        startAfresh();
        // The 7 is a marker that no case enters, so finding it after a refusal shows that OK wrote
        // nothing, and finding 0.000000 shows that it did write.
        writeSetting("ChTategu", "TateguOffset", 7);
        // The common width comes before the steps of the case, which may replace it, as the last
        // case does with 0.
        play("VORNADDTATEGU", tab(0), set(IDC_CHILDTATEGU_WIDTH, 900), steps, ok);
        if (message) {
            EXPECT_THAT(messages(), ElementsAre(HasSubstr(message)));
            EXPECT_EQ(setting("ChTategu", "TateguOffset"), "7") << "nothing is saved";
            continue;
        }
        EXPECT_THAT(messages(), IsEmpty());
        EXPECT_EQ(setting("ChTategu", "TateguWidth"), "900.000000");
        EXPECT_EQ(setting("ChTategu", "TateguOyaWidth"), savedParent);
        if (savedOffset) {
            EXPECT_EQ(setting("ChTategu", "TateguOffset"), savedOffset);
        }
    }
}

TEST_F(FittingDialog, TheLayersAreChosenFromTheListAndTheWallLayerIsOnlyRead)
{
    addLayer("外壁");
    // Both layers are changed before OK, but the wall layer belongs to the settings of the wall,
    // which must keep their value.
    play("VORNADDTATEGU", tab(1), select(IDC_CHILDTATEGUSET_WALL_LAYER, "外壁"), select(IDC_CHILDTATEGUSET_LAYER, "0"),
         ok);
    EXPECT_EQ(setting("TateguSet", "CreateLayer"), "0");
    EXPECT_EQ(setting("KabeSet", "CreateLayer"), kWallLayer);
    EXPECT_THAT(control(IDC_CHILDTATEGUSET_WALL_LAYER).items, Contains("外壁"));

    // The name is not among the drawing's layers, so OK must not go on to the prompt for the
    // insertion point.
    play("VORNADDTATEGU", tab(1), set(IDC_CHILDTATEGUSET_WALL_LAYER, "無い画層"), ok);
    EXPECT_THAT(prompts(), Not(Contains(HasSubstr("挿入基点")))) << "the dialog stays open";
}

TEST_F(FittingDialog, ItReopensOnThePageOfTheLastOkAndAfterCancelOnTheFirst)
{
    // The enter ends the command after OK, by which time the open page has been saved.
    play("VORNADDTATEGU", tab(1), ok, enter);
    play("VORNADDTATEGU");
    EXPECT_EQ(dialog().shownTab, 1);
    // The cancel stores the first page, so the next opening no longer shows the second.
    play("VORNADDTATEGU", cancel);
    play("VORNADDTATEGU");
    EXPECT_EQ(dialog().shownTab, 0);
}

} // namespace
