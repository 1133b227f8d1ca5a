/*
 * Runs modal dialogs against a scripted list of user steps and checks the result of DoModal, the
 * handlers that ran and the text left in the controls. A test builds its dialog on the stack,
 * hands it to run together with the steps, and reads the dialog afterwards, since its controls can
 * still be asked for their contents once the run is over. Several tests run one object twice, so
 * that whatever leaks from one run into the next shows up.
 */
#include "DialogTest.h"

#include <host/TabDialogs.h>

#include <array>

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Dialogs : DialogTest {};

class Base : public CDialog {
public:
    Base() : CDialog(IDD_FORM) {}
    std::vector<std::string> calls;
    DECLARE_MESSAGE_MAP()
    void onApply() { calls.push_back("base"); }
};

BEGIN_MESSAGE_MAP(Base, CDialog)
    ON_BN_CLICKED(IDC_APPLY, &Base::onApply)
    ON_BN_CLICKED(IDC_CHECK, &Base::onApply)
END_MESSAGE_MAP()

class Derived : public Base {
    void onSide(UINT id) { calls.push_back(id == IDC_LEFT ? "left" : "down"); }
    DECLARE_MESSAGE_MAP()
};

constexpr std::array kSides{IDC_LEFT, IDC_DOWN};
// IDC_LEFT and IDC_DOWN are in kSides too, whose entry stands earlier in the map of Derived, so
// only IDC_UP gets as far as the entry for this array. That entry records the distance from
// IDC_LEFT, which the test expects to be 2.
constexpr std::array kArrows{IDC_LEFT, IDC_DOWN, IDC_UP};

BEGIN_MESSAGE_MAP(Derived, Base)
    ON_BN_CLICKED(IDC_CHECK, [this] { calls.push_back("derived"); })
    ON_BN_CLICKED(kSides, &Derived::onSide)
    ON_BN_CLICKED(kArrows, [this](UINT id) { calls.push_back(std::to_string(id - IDC_LEFT)); })
    ON_EN_CHANGE(IDC_NAME, [] { throw std::runtime_error("from a handler"); })
END_MESSAGE_MAP()

TEST_F(Dialogs, TheFirstMatchingEntryAnswersAndTheRestGoesToTheBase)
{
    Derived dialog;
    EXPECT_EQ(run(dialog, {click(IDC_APPLY), click(IDC_CHECK), click(IDC_LEFT), click(IDC_DOWN), click(IDC_UP), ok}),
              IDOK);
    EXPECT_THAT(dialog.calls, ElementsAre("base", "derived", "left", "down", "2"));
}

TEST_F(Dialogs, WhatAHandlerThrowsComesOutOfDoModal)
{
    Derived dialog;
    // Setting the text raises the change handler, which throws before the click on IDC_APPLY is
    // played, so calls stays empty. The same object must then run normally.
    EXPECT_THROW(run(dialog, {set(IDC_NAME, "x"), click(IDC_APPLY)}), std::runtime_error);
    EXPECT_THAT(dialog.calls, IsEmpty());
    EXPECT_EQ(run(dialog, ok), IDOK);
}

TEST_F(Dialogs, EachRunStartsFromTheTemplateAndTheMembers)
{
    struct Exchanging : Form {
        CString name = L"first";
        CListBox list;
        BOOL OnInitDialog() override
        {
            Form::OnInitDialog();
            SetDlgItemText(IDC_NAME, name);
            return TRUE;
        }
        void OnOK() override
        {
            // Only OK copies the text back, so the run that ends with escape leaves name at
            // "second".
            name = GetDlgItemText(IDC_NAME);
            Form::OnOK();
        }
        void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, IDC_SORTED, list); }
    } dialog;

    EXPECT_EQ(run(dialog, {set(IDC_NAME, "second"), ok}), IDOK);
    dialog.list.AddString(L"left over");
    EXPECT_EQ(run(dialog, {set(IDC_NAME, "third"), escape}), IDCANCEL);
    EXPECT_EQ(dialog.name, L"second");
    EXPECT_EQ(dialog.list.GetCount(), 0);
}

TEST_F(Dialogs, OneThatEndsWhileStartingOrHasNoTemplateIsNeverShown)
{
    Form form([](Form& self) { self.EndDialog(IDYES); });
    EXPECT_EQ(run(form), IDYES);
    EXPECT_THAT(user.seen().captions, IsEmpty());

    CDialog missing(999);
    EXPECT_EQ(run(missing), -1);
}

TEST_F(Dialogs, OneMayEndAndOpenAnother)
{
    struct Opening : Form {
        Form next;
        void OnOK() override
        {
            EndDialog(IDOK);
            // The outer dialog has its result already, so the remaining steps play in the inner
            // one, and its cancel does not change the IDOK.
            next.DoModal();
        }
    } dialog;

    EXPECT_EQ(run(dialog, {ok, set(IDC_NAME, "inner"), cancel}), IDOK);
    EXPECT_EQ(dialog.next.GetDlgItemText(IDC_NAME), L"inner");
}

TEST_F(Dialogs, OneThatRefusesToCloseAfterTheInputHasEndedIsAbandoned)
{
    struct Stubborn : Form {
        void OnCancel() override {}
    } dialog;
    EXPECT_THROW(run(dialog), host::CommandAbandoned);
}

class Page : public CAdUiTabChildDialog {
    BOOL OnInitDialog() override
    {
        SetDlgItemText(IDC_NAME, L"ready");
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Page, CAdUiTabChildDialog)
    ON_BN_CLICKED(IDC_APPLY, [this] { GetParent()->SendCommand(IDC_HIDDEN); })
END_MESSAGE_MAP()

class Tabbed : public CAcUiTabMainDialog {
public:
    Tabbed() : CAcUiTabMainDialog(IDD_TABBED) {}
    Page first;
    Page second;

    DECLARE_MESSAGE_MAP()
    BOOL OnInitDialog() override
    {
        AddTab(0, L"一", IDD_PAGE, &first);
        AddTab(1, L"二", IDD_PAGE, &second);
        // There are only the tabs 0 and 1. The test's first text lands in page 0, so an index out
        // of range must leave that page active.
        SetActiveTab(7);
        return TRUE;
    }
};

BEGIN_MESSAGE_MAP(Tabbed, CAcUiTabMainDialog)
    ON_COMMAND(IDC_HIDDEN, [this] { EndDialog(IDYES); })
END_MESSAGE_MAP()

TEST_F(Dialogs, PagesAreReadyFromTheStartAndKeepTheirControlsApart)
{
    Tabbed dialog;
    run(dialog, {set(IDC_NAME, "one"), ok});
    EXPECT_EQ(dialog.first.GetDlgItemText(IDC_NAME), L"one");
    EXPECT_EQ(dialog.second.GetDlgItemText(IDC_NAME), L"ready");

    EXPECT_EQ(run(dialog, {tab(1), set(IDC_NAME, "two"), click(IDC_APPLY)}), IDYES);
    EXPECT_EQ(dialog.first.GetDlgItemText(IDC_NAME), L"ready");
    EXPECT_EQ(dialog.second.GetDlgItemText(IDC_NAME), L"two");
    EXPECT_EQ(dialog.GetActiveTab(), 1);
}

} // namespace
