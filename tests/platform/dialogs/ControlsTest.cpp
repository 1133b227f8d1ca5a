/*
 * Exercises the dialog controls from both sides: scripted steps act as the person, and the start
 * function given to Form acts as the program. The steps leave notifications in form.notes, while
 * the program's changes reach the model's listener instead. Form and its controls are still
 * readable after DoModal returns, so most checks come after the run.
 */
#include "DialogTest.h"

#include "dialogs/Dialog.h"
#include "dialogs/Picture.h"
#include "dialogs/Template.h"
#include "system/Resources.h"

#include <host/Bitmaps.h>

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

namespace {

struct Controls : DialogTest {};

// The items go in as b, C, a. Unsorted lists keep that order, while IDC_SORTED shows a, b, C.
void fillLists(Form& form)
{
    for (const int id : {IDC_SIZE, IDC_LAYER, IDC_SORTED, IDC_MULTIPLE}) {
        for (const wchar_t* text : {L"b", L"C", L"a"})
            static_cast<CItemList&>(form.item(id)).AddString(text);
    }
}

CString joinedItems(const CItemList& list)
{
    CString joined;
    for (int i = 0; i < list.GetCount(); ++i)
        joined += list.GetItemText(i);
    return joined;
}

TEST_F(Controls, TheModelHoldsWhatAViewNeeds)
{
    Form form([](Form& self) { self.SetIcon(LoadIcon(nullptr, IDI_SAMPLE)); });
    run(form);
    host::Dialog& model = form.model();

    EXPECT_EQ(model.text, L"見本");
    EXPECT_THAT(model.rect, testing::FieldsAre(0, 0, 200, 150));
    EXPECT_THAT(model.control(IDC_NAME)->rect, testing::FieldsAre(50, 7, 60, 14));
    EXPECT_TRUE(model.controls()[0].isDefaultButton());
    EXPECT_EQ(model.controls()[1].kind, host::ControlKind::GroupBox);
    EXPECT_EQ(model.controls()[1].id, IDC_STATIC);
    EXPECT_EQ(form.GetDlgItemText(IDC_LABEL), L"名前(&N)");
    // Stops the test if a picture is absent, because the checks below dereference all three.
    ASSERT_TRUE(model.control(IDC_PICTURE)->picture && model.control(IDC_LOGO)->picture && model.icon);
    EXPECT_THAT(model.control(IDC_PICTURE)->picture->file, StartsWith("BM"));
    EXPECT_EQ(model.control(IDC_LOGO)->picture->file, model.icon->file);
}

// Every proper prefix of the template must be refused, whichever field the cut falls in. The whole
// template is parsed first, so the refusals are due to the length.
TEST_F(Controls, ATemplateThatIsCutShortIsRefused)
{
    for (const UINT id : {IDD_FORM, IDD_PAGE}) {
        const std::string_view bytes = host::Resources::of(nullptr).find(host::ResourceType::Dialog, id);
        ASSERT_TRUE(host::parseDialogTemplate(bytes));
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(host::parseDialogTemplate(bytes.substr(0, size))) << size;
    }
}

// The second check of the box changes nothing and gives no note, whereas each click on the radio
// button gives one. Edit and combo boxes also report losing the focus. The final enter presses the
// default button.
TEST_F(Controls, StepsNotifyInThePersonsOrder)
{
    Form form(fillLists);
    run(form, {set(IDC_NAME, "x"), set(IDC_SIZE, 150), select(IDC_LAYER, "C"), select(IDC_SORTED, "#2"),
               check(IDC_CHECK), check(IDC_CHECK), click(IDC_LEFT), click(IDC_LEFT), enter});

    EXPECT_THAT(form.notes,
                ElementsAre(Pair(IDC_NAME, EN_CHANGE), Pair(IDC_NAME, EN_KILLFOCUS), Pair(IDC_SIZE, CBN_EDITCHANGE),
                            Pair(IDC_SIZE, CBN_KILLFOCUS), Pair(IDC_LAYER, CBN_SELCHANGE),
                            Pair(IDC_LAYER, CBN_KILLFOCUS), Pair(IDC_SORTED, LBN_SELCHANGE),
                            Pair(IDC_CHECK, BN_CLICKED), Pair(IDC_LEFT, BN_CLICKED), Pair(IDC_LEFT, BN_CLICKED),
                            Pair(IDOK, BN_CLICKED)));
}

TEST_F(Controls, TheProgramsChangesReachTheViewButNotifyNobody)
{
    // Declared before the form because the listener refers to it.
    std::vector<const host::Window*> changed;
    Form form([&](Form& self) {
        fillLists(self);
        // Set after the lists are filled, so those insertions are not recorded.
        self.model().setListener([&](const host::Window& window) { changed.push_back(&window); });
        self.SetDlgItemText(IDC_NAME, L"x");
        self.comboBox(IDC_SIZE).SetCurSel(1);
        self.button(IDC_APPLY).SetState(TRUE);
        self.EndDialog(IDOK);
    });
    run(form);

    host::Dialog& model = form.model();
    EXPECT_THAT(form.notes, IsEmpty());
    EXPECT_THAT(changed,
                ElementsAre(model.control(IDC_NAME), model.control(IDC_SIZE), model.control(IDC_APPLY), &model));
}

// Left and right form one group, up and down another. Clicking right must clear left, but neither
// down nor the check box.
TEST_F(Controls, ARadioButtonUnchecksOnlyItsOwnGroup)
{
    Form form([](Form& self) {
        self.SelectRadioButton(IDC_LEFT);
        self.SelectRadioButton(IDC_DOWN);
        self.CheckDlgButton(IDC_CHECK, true);
    });
    run(form, click(IDC_RIGHT));

    for (const int id : {IDC_RIGHT, IDC_DOWN, IDC_CHECK})
        EXPECT_TRUE(form.IsDlgButtonChecked(id)) << id;
    for (const int id : {IDC_LEFT, IDC_UP})
        EXPECT_FALSE(form.IsDlgButtonChecked(id)) << id;
}

TEST_F(Controls, DataAndSelectionStayWithTheirItem)
{
    Form form(fillLists);
    // A plain select replaces the selection, so C is lost again; selectMore then adds b to a. In
    // insertion order these are items 0 and 2.
    run(form,
        {select(IDC_SORTED, "b"), select(IDC_MULTIPLE, "C"), select(IDC_MULTIPLE, "a"), selectMore(IDC_MULTIPLE, "b")});
    EXPECT_THAT(form.listBox(IDC_MULTIPLE).GetSelItems(), ElementsAre(0, 2));

    CListBox& list = form.listBox(IDC_SORTED);
    list.SetItemData(1, 42);
    // AddString keeps the order, ignoring case: A2 goes between a and b. InsertString puts z where
    // it is told. The selected b moves from 1 to 3 and takes its 42 along.
    EXPECT_EQ(list.AddString(L"A2"), 1);
    list.InsertString(0, L"z");
    EXPECT_EQ(joinedItems(list), L"zaA2bC");
    EXPECT_EQ(list.GetItemData(list.GetCurSel()), 42u);
    // The search begins after item 4, wraps round to the top and ignores case, so it finds b.
    EXPECT_EQ(list.FindStringExact(4, L"B"), 3);

    // Deleting the selected item leaves no selection; its neighbour is not chosen instead.
    list.DeleteString(3);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(static_cast<int>(list.GetItemData(list.GetCurSel())), LB_ERR);
}

// Typing into the size box drops its selection. The layer box takes only listed items, so setting
// its text has no effect and it goes on showing a.
TEST_F(Controls, AComboBoxShowsItsSelectionOrWhatWasTyped)
{
    Form form(fillLists);
    run(form, {select(IDC_SIZE, "C"), set(IDC_SIZE, " 1 5"), select(IDC_LAYER, "a")});

    EXPECT_EQ(form.GetDlgItemText(IDC_SIZE), L" 1 5");
    EXPECT_EQ(form.comboBox(IDC_SIZE).GetCurSel(), -1);

    form.SetDlgItemText(IDC_LAYER, L"typed");
    EXPECT_EQ(form.GetDlgItemText(IDC_LAYER), L"a");
    form.comboBox(IDC_LAYER).ResetContent();
    EXPECT_EQ(form.GetDlgItemText(IDC_LAYER), L"");
}

// Item numbers start at zero, so #3 is past the three items. Unlike FindStringExact, a step
// matches case, so c does not find C.
TEST_F(Controls, AStepThatAPersonCouldNotTakeEndsTheScript)
{
    const std::pair<Steps, const wchar_t*> cases[] = {
        {click(999), L"is not in this dialog"},
        {click(IDC_HIDDEN), L"is hidden"},
        {click(IDC_DISABLED), L"is disabled"},
        {click(IDC_NAME), L"is not a button"},
        {set(IDC_READ_ONLY, "x"), L"cannot be typed in"},
        {set(IDC_LAYER, "a"), L"cannot be typed in"},
        {select(IDC_SORTED, "#3"), L"has no item"},
        {select(IDC_SORTED, "c"), L"has no item"},
        {selectMore(IDC_SORTED, "a"), L"no multiple selection"},
        {tab(0), L"has no page"},
        {Point{0, 0}, L"is open"},
        {":frobnicate", L"no such step"},
    };
    for (const auto& [step, reason] : cases) {
        Form form(fillLists);
        // The comment counts as a step, so the failure is reported at step 2. The ok after it must
        // not run: the only note is the cancel that ends the dialog.
        user.begin({"; a comment", step, ok});
        EXPECT_EQ(form.DoModal(), IDCANCEL);
        EXPECT_THAT(user.failure().value_or(L""), AllOf(StartsWith(L"step:2: "), HasSubstr(reason)));
        EXPECT_THAT(form.notes, ElementsAre(Pair(IDCANCEL, BN_CLICKED)));
    }
}

} // namespace
