#include "TateguTest.h"

#include "base/ModuleInstance.h"
#include "fittings/tategu/dlgStampRegDel.h"
#include "fittings/tategu/dlgTateguTouroku.h"

#include <fstream>
#include <sstream>

namespace {

using namespace support;
using namespace testing;

constexpr int kSecondKind = IDC_CHILDTATEGUTOUROKU_SINGLE + 1;
constexpr int kUnequalKind = IDC_TATEGUTOUROKU_SINGLE + 2;

// The registration page, as a dialog would hold it.
class PageHolder : public CAcUiTabMainDialog {
public:
    PageHolder() : CAcUiTabMainDialog(IDD_TATEGU) {}

private:
    BOOL OnInitDialog() override
    {
        CAcUiTabMainDialog::OnInitDialog();
        return AddTab(0, L"登録", IDD_CHILDTATEGUTOUROKU, &m_page);
    }

    dlgChildTateguTouroku m_page;
};

struct Registration : TateguTest {
    const std::string listFile = supportPath("DEF/TateguList.txt");

    Registration()
    {
        std::ofstream(listFile) << "[KATABIRAKI]\nB=900,0\nAb=800,0\n[RYOUBIRAKI]\nWide=1600,0,1,1,300,0\n";
    }

    std::string list() const
    {
        std::ostringstream contents;
        contents << std::ifstream(listFile).rdbuf();
        return contents.str();
    }

    template <class... Parts>
    void showPage(const Parts&... steps)
    {
        run(
            [] {
                const ResourceOverride resources;
                PageHolder().DoModal();
            },
            steps...);
    }

    template <class... Parts>
    void registerFitting(dlgTateguTouroku::Mode mode, const Parts&... steps)
    {
        run(
            [mode] {
                const ResourceOverride resources;
                dlgTateguTouroku dialog;
                dialog.setMode(mode);
                if (mode == dlgTateguTouroku::Edit) {
                    dialog.setName(L"Wide");
                    dialog.setType(FittingKind::DoubleSwing);
                    dialog.setWidth(1600);
                }
                dialog.DoModal();
            },
            steps...);
    }
};

TEST_F(Registration, ThePageListsTheNamesOfAKindSortedOrSaysThereAreNone)
{
    showPage();
    EXPECT_THAT(control(IDC_CHILDTATEGUTOUROKU_NAMES).items, ElementsAre("Ab", "B"));
    EXPECT_EQ(control(IDC_CHILDTATEGUTOUROKU_NAMES).text, "Ab");
    EXPECT_TRUE(control(IDC_CHILDTATEGUTOUROKU_SINGLE).checked);

    showPage(click(IDC_CHILDTATEGUTOUROKU_SINGLE + 4));
    EXPECT_THAT(control(IDC_CHILDTATEGUTOUROKU_NAMES).items, ElementsAre("＜建具データ無し＞"));

    showPage(click(kSecondKind), click(IDC_CHILDTATEGUTOUROKU_DELETE), yes);
    EXPECT_THAT(messages(), ElementsAre("建具データ＜Wide＞を削除します。よろしいですか？"));
    EXPECT_THAT(list(), Not(HasSubstr("Wide")));
}

TEST_F(Registration, EditingReplacesTheEntryAndKeepsItsOtherOptions)
{
    registerFitting(dlgTateguTouroku::Edit, set(IDC_TATEGUTOUROKU_NAME, "Wider"), set(IDC_TATEGUTOUROKU_WIDTH, 1800),
                    ok);
    EXPECT_EQ(dialog().caption, "建具編集");
    EXPECT_THAT(list(), AllOf(HasSubstr("Wider=1800.000000,0.000000,1,1,300.000000,0"), Not(HasSubstr("Wide="))));
}

TEST_F(Registration, RegisteringChecksTheNameAndTheParentLeaf)
{
    registerFitting(dlgTateguTouroku::Register, set(IDC_TATEGUTOUROKU_NAME, "P"), click(kUnequalKind),
                    set(IDC_TATEGUTOUROKU_WIDTH, 1200), set(IDC_TATEGUTOUROKU_PARENT_WIDTH, 1200), ok,
                    set(IDC_TATEGUTOUROKU_PARENT_WIDTH, 800), ok);
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("親扉幅の入力値が不正です。")));
    EXPECT_THAT(list(), HasSubstr("[OYAKOBIRAKI]\nP=1200.000000,800.000000,0,0,0.000000,1"));

    registerFitting(dlgTateguTouroku::Register, set(IDC_TATEGUTOUROKU_NAME, "b"), set(IDC_TATEGUTOUROKU_WIDTH, 700), ok,
                    no, cancel);
    EXPECT_THAT(messages(), ElementsAre("建具名＜b＞はすでに存在します。\nデータを上書きしますか？"));
    EXPECT_THAT(list(), HasSubstr("B=900,0"));
}

TEST_F(Registration, TheStampDialogOffersItsGroupsAndTexts)
{
    run([] {
        const ResourceOverride resources;
        dlgStampRegDel().DoModal();
    });
    EXPECT_THAT(control(IDC_STAMPREGDEL_GROUPS).items, SizeIs(9));
    EXPECT_THAT(control(IDC_STAMPREGDEL_TEXTS).items, Contains("強化ガラス"));
}

} // namespace
