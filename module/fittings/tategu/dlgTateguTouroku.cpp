/*
 * Maintains the registered fittings with a page that lists the names of one kind and a dialog that
 * enters one record. The page is led by m_kind and m_name and reads the fitting file again for its
 * list; without an entry it takes a placeholder name, which its handlers test for before they use
 * the file. For editing, the page hands the record's values to the dialog through setters. The
 * dialog's OnOK writes the file itself, so the page only takes back the kind and name and fills
 * its list again.
 */
#include "fittings/tategu/dlgTateguTouroku.h"

#include "base/CZELCmd.h"
#include "base/Tolerance.h"
#include "common/NumberText.h"
#include "common/dialogs/InputChecker.h"
#include "common/dialogs/SettingsDialog.h"
#include "fittings/tategu/FittingSettings.h"
#include "resources/tategu/resource.h"
#include "settings/DialogSettings.h"

namespace {

// Serves both as the text shown in the list and as the value of m_name that means no fitting, so
// it is recognised by comparing texts.
constexpr const wchar_t* kNoData = L"＜建具データ無し＞";

// The first five ids are counted up from the first button, so the resource ids must stay
// consecutive and in the order of the kinds; the last has an id of its own.
constexpr int kPageKindButtons[] = {IDC_CHILDTATEGUTOUROKU_SINGLE,     IDC_CHILDTATEGUTOUROKU_SINGLE + 1,
                                    IDC_CHILDTATEGUTOUROKU_SINGLE + 2, IDC_CHILDTATEGUTOUROKU_SINGLE + 3,
                                    IDC_CHILDTATEGUTOUROKU_SINGLE + 4, IDC_CHILDTATEGUTOUROKU_OPENING};
constexpr int kDialogKindButtons[] = {IDC_TATEGUTOUROKU_SINGLE,     IDC_TATEGUTOUROKU_SINGLE + 1,
                                      IDC_TATEGUTOUROKU_SINGLE + 2, IDC_TATEGUTOUROKU_SINGLE + 3,
                                      IDC_TATEGUTOUROKU_SINGLE + 4, IDC_TATEGUTOUROKU_OPENING};

// Set 1 shows the base point at the centre, any other at one end.
void showKindPictures(CDialog& dialog, const int (&buttons)[kFittingKindCount], int pictureSet)
{
    for (int kind = 0; kind < kFittingKindCount; ++kind)
        dialog.button(buttons[kind]).SetBitmap(kindPicture(static_cast<FittingKind>(kind), pictureSet == 1));
}

// Every button is set or cleared, so one at most stays checked; a number that is no kind clears
// them all.
void checkKindButton(CDialog& dialog, const int (&buttons)[kFittingKindCount], FittingKind kind)
{
    for (int each = 0; each < kFittingKindCount; ++each)
        dialog.CheckDlgButton(buttons[each], each == static_cast<int>(kind));
}

// A kind can come from a stored number by a cast, so it may lie outside the list and is tested
// before it picks a button.
bool isKind(FittingKind kind)
{
    return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kFittingKindCount;
}

} // namespace

// ---- The registration dialog

dlgTateguTouroku::dlgTateguTouroku(CWnd* parent) : CDialog(IDD_TATEGUTOUROKU, parent) {}

BEGIN_MESSAGE_MAP(dlgTateguTouroku, CDialog)
    ON_BN_CLICKED(kDialogKindButtons, &dlgTateguTouroku::onKindClicked)
END_MESSAGE_MAP()

BOOL dlgTateguTouroku::OnInitDialog()
{
    CDialog::OnInitDialog();
    showKindPictures(*this, kDialogKindButtons, m_pictureSet);
    // The name is filled in for editing only, while the widths are shown in both modes.
    if (m_mode == Edit)
        SetDlgItemText(IDC_TATEGUTOUROKU_NAME, m_name);
    SetDlgItemText(IDC_TATEGUTOUROKU_WIDTH, formatNumberTrimmed(m_width));
    SetDlgItemText(IDC_TATEGUTOUROKU_PARENT_WIDTH, formatNumberTrimmed(m_parentWidth));
    // An entry being edited keeps its kind.
    const int editedButton = kDialogKindButtons[isKind(m_kind) ? static_cast<int>(m_kind) : 0];
    for (const int id : kDialogKindButtons)
        EnableDlgItem(id, m_mode != Edit || id == editedButton);
    updateKindButtons();
    SetWindowText(m_mode == Edit ? L"建具編集" : L"建具登録");
    setDialogIcon(*this);
    return TRUE;
}

void dlgTateguTouroku::onKindClicked(UINT id)
{
    m_kind = kindOfButton(id, kDialogKindButtons);
    updateKindButtons();
}

void dlgTateguTouroku::updateKindButtons()
{
    // The box is only disabled, not emptied; checkEntries takes 0 for the parent leaf of the other
    // kinds.
    EnableDlgItem(IDC_TATEGUTOUROKU_PARENT_WIDTH, m_kind == FittingKind::UnequalDoubleSwing);
    checkKindButton(*this, kDialogKindButtons, m_kind);
}

// The entries stay in local variables until all checks have passed. A refusal so leaves the
// members alone, and m_name is still the opened name when the next attempt is compared with it.
bool dlgTateguTouroku::checkEntries()
{
    const InputChecker checker;
    const CString name = GetDlgItemText(IDC_TATEGUTOUROKU_NAME);
    if (!checker.checkEditStaticLabel(item(IDC_TATEGUTOUROKU_NAME), InputCheckKind::RequiredText,
                                      item(IDC_TATEGUTOUROKU_NAME_LABEL)))
        return false;
    if (!isValidFittingName(name)) {
        checker.reportInvalid(GetDlgItemText(IDC_TATEGUTOUROKU_NAME_LABEL));
        return false;
    }
    // Editing SD1 and typing sd1 is still the same entry and raises no question; typing SD2 does
    // if SD2 is already registered. A new entry is always looked up.
    if ((m_mode == Register || name.CompareNoCase(m_name) != 0) &&
        !FittingListFile().sameNameAs(m_kind, name).IsEmpty() &&
        !askAboutFitting(L"建具名＜%s＞はすでに存在します。\nデータを上書きしますか？", name))
        return false;

    double width = 0, parentWidth = 0;
    if (!checker.checkEditStaticLabel(item(IDC_TATEGUTOUROKU_WIDTH), InputCheckKind::RequiredPositive,
                                      item(IDC_TATEGUTOUROKU_WIDTH_LABEL)))
        return false;
    width = getEditDistance(item(IDC_TATEGUTOUROKU_WIDTH));
    if (m_kind == FittingKind::UnequalDoubleSwing) {
        if (!checker.checkEditStaticLabel(item(IDC_TATEGUTOUROKU_PARENT_WIDTH), InputCheckKind::RequiredPositive,
                                          item(IDC_TATEGUTOUROKU_PARENT_LABEL)))
            return false;
        parentWidth = getEditDistance(item(IDC_TATEGUTOUROKU_PARENT_WIDTH));
        // The same rule as on the fitting page: a parent leaf as wide as the whole fitting, within
        // the tolerance, is refused.
        if (parentWidth >= width - g_dTolerance) {
            CZELCmd::showMessage(L"\n親扉幅の入力値が不正です。", /*inBox=*/true);
            return false;
        }
    }
    m_name = name;
    m_width = width;
    m_parentWidth = parentWidth;
    return true;
}

// The entry opened for editing gives way to the checked one, which keeps its other options; a new one takes the
// usual options of a fitting: centred, no offset, the wall cut.
void dlgTateguTouroku::OnOK()
{
    // Kept now, because checkEntries replaces m_name with the typed name.
    const CString openedName = m_name;
    if (!checkEntries())
        return;
    const FittingListFile file;
    FittingRecord record;
    record.offsetFlag = false;
    // The options have to be read before the opened entry is removed below. If that fails, the
    // record is built anew, so nothing of the failed reading is carried over.
    if (m_mode == Edit && !file.read(m_kind, openedName, record)) {
        record = FittingRecord();
        record.offsetFlag = false;
    }
    if (m_mode == Edit)
        file.remove(m_kind, openedName);
    // The opened entry is gone by now, so a name still found belongs to another entry that is to
    // be overwritten. Opening SD1 and typing SD2 where sd2 exists removes SD1 and sd2, then writes
    // SD2.
    const CString stored = file.sameNameAs(m_kind, m_name);
    if (!stored.IsEmpty())
        file.remove(m_kind, stored);
    record.width = m_width;
    record.parentWidth = m_parentWidth;
    file.write(m_kind, m_name, record);
    // Closes the dialog with IDOK, which the page waits for before it refreshes, so the file has
    // to be written first.
    CDialog::OnOK();
}

// ---- The registration page

BEGIN_MESSAGE_MAP(dlgChildTateguTouroku, CAdUiTabChildDialog)
    ON_BN_CLICKED(kPageKindButtons, &dlgChildTateguTouroku::onKindClicked)
    ON_CBN_SELCHANGE(IDC_CHILDTATEGUTOUROKU_NAMES, &dlgChildTateguTouroku::onNameSelChange)
    ON_BN_CLICKED(IDC_CHILDTATEGUTOUROKU_EDIT, &dlgChildTateguTouroku::onEdit)
    ON_BN_CLICKED(IDC_CHILDTATEGUTOUROKU_DELETE, &dlgChildTateguTouroku::onDelete)
END_MESSAGE_MAP()

BOOL dlgChildTateguTouroku::OnInitDialog()
{
    CAdUiTabChildDialog::OnInitDialog();
    showKindPictures(*this, kPageKindButtons, 1);
    updateKindButtons();
    fillNames();
    return TRUE;
}

void dlgChildTateguTouroku::onKindClicked(UINT id)
{
    m_kind = kindOfButton(id, kPageKindButtons);
    fillNames();
    updateKindButtons();
}

void dlgChildTateguTouroku::updateKindButtons()
{
    checkKindButton(*this, kPageKindButtons, m_kind);
}

// Fills the list for m_kind and looks for m_name in it. After a change of kind m_name is still the
// name of the former kind; without a match the first entry is taken.
void dlgChildTateguTouroku::fillNames()
{
    CComboBox& list = comboBox(IDC_CHILDTATEGUTOUROKU_NAMES);
    list.ResetContent();
    CStringArray names;
    if (FittingListFile().names(m_kind, names)) {
        for (const CString& name : names)
            list.AddString(name);
        int found = -1;
        // The search begins at the second entry and comes to the first one last: with three
        // entries the order is 1, 2, 0. An entry matches if it begins with m_name, whatever the
        // case. An empty m_name would match anything and is left out; an empty list ends the loop
        // before the division by its count.
        for (int offset = 1; found < 0 && !m_name.IsEmpty() && offset <= list.GetCount(); ++offset) {
            const int index = offset % list.GetCount();
            if (list.GetItemText(index).Left(m_name.GetLength()).CompareNoCase(m_name) == 0)
                found = index;
        }
        list.SetCurSel(found >= 0 ? found : 0);
    } else {
        list.SetCurSel(list.AddString(kNoData));
    }
    // Taken back from the list, so that m_name is spelled as the selected entry.
    m_name = list.GetSelectedText();
    if (m_name.IsEmpty() || m_name == kNoData)
        becomePlaceholder();
}

// The widths go with the name, so that none of an earlier fitting remain; the kind is kept.
void dlgChildTateguTouroku::becomePlaceholder()
{
    m_name = kNoData;
    m_width = m_parentWidth = 0;
}

void dlgChildTateguTouroku::onNameSelChange()
{
    m_name = comboBox(IDC_CHILDTATEGUTOUROKU_NAMES).GetSelectedText();
    // The list may show a name that the file does not hold; it is then treated as no fitting.
    if (m_name == kNoData || !FittingListFile().contains(m_kind, m_name))
        becomePlaceholder();
}

void dlgChildTateguTouroku::onEdit()
{
    m_name = comboBox(IDC_CHILDTATEGUTOUROKU_NAMES).GetSelectedText();
    if (m_name == kNoData) {
        m_width = m_parentWidth = 0;
        return;
    }
    FittingRecord record;
    if (!FittingListFile().read(m_kind, m_name, record)) {
        becomePlaceholder();
        return;
    }
    dlgTateguTouroku editor;
    // The setters come before DoModal, because OnInitDialog fills the controls from these values.
    editor.setName(m_name);
    editor.setType(m_kind);
    editor.setWidth(record.width);
    editor.setParentWidth(record.parentWidth);
    editor.setPictureSet(m_pictureSet);
    editor.setMode(dlgTateguTouroku::Edit);
    setDialogIcon(editor);
    // After a cancel the page stays as it is. After OK the new name is the one that fillNames
    // looks for.
    if (editor.DoModal() == IDOK) {
        m_kind = editor.getType();
        m_name = editor.getName();
        fillNames();
    }
}

void dlgChildTateguTouroku::onDelete()
{
    const CString name = comboBox(IDC_CHILDTATEGUTOUROKU_NAMES).GetSelectedText();
    // The user is asked only about an entry that the file really holds.
    if (name == kNoData || !FittingListFile().contains(m_kind, name) ||
        !askAboutFitting(L"建具データ＜%s＞を削除します。よろしいですか？", name))
        return;
    FittingListFile().remove(m_kind, name);
    fillNames();
}

void dlgChildTateguTouroku::saveSettings() const
{
    // Without a fitting the placeholder text itself is stored, and checkSelectedName knows it
    // again after loading.
    DialogSettings::writeInt(DialogSettingsSection::TateguTouroku, L"TateguType", static_cast<int>(m_kind));
    DialogSettings::writeString(DialogSettingsSection::TateguTouroku, L"TateguName", m_name);
}

// A key that is missing leaves its member as it was. Only members are set; the buttons and list
// follow when updateKindButtons and fillNames run.
void dlgChildTateguTouroku::loadSettings()
{
    if (DialogSettings::hasKey(DialogSettingsSection::TateguTouroku, L"TateguType")) {
        int kind = 0;
        DialogSettings::readInt(DialogSettingsSection::TateguTouroku, L"TateguType", kind);
        m_kind = static_cast<FittingKind>(kind);
    }
    if (DialogSettings::hasKey(DialogSettingsSection::TateguTouroku, L"TateguName"))
        DialogSettings::readString(DialogSettingsSection::TateguTouroku, L"TateguName", m_name);
}

bool dlgChildTateguTouroku::checkSelectedName()
{
    if (m_name == kNoData) {
        CZELCmd::showMessage(L"建具データを取得できません。", /*inBox=*/true);
        return false;
    }
    if (!FittingListFile().contains(m_kind, m_name)) {
        CString message;
        message.Format(L"\n建具データ<%s>が存在しません。", m_name.GetString());
        CZELCmd::showMessage(message, /*inBox=*/false);
        // From here on m_name is the placeholder, so a further check without a new choice ends in
        // the first message.
        becomePlaceholder();
        return false;
    }
    return true;
}
