/*
 * Runs the dialog for the five sizes of an H-section or an angle. The sizes live in m_sizes:
 * loadSettings and a choice from the list fill them and showSizes puts them in the edits, while
 * readSizes checks the edits and takes them back. Registering and deleting change the list file at
 * once, whereas saveSettings stores the last used values under the settings section of the current
 * kind. setSection has to be called before the dialog opens, since the title, picture, settings
 * and list file all follow from it.
 */
#include "tools/steel/dlgCrtKozai.h"

#include "resources/steel/resource.h"
#include "settings/DialogSettings.h"

#include <host/MessageBox.h>

namespace {

constexpr const wchar_t* kNoEntries = L"＜登録データ無し＞";
constexpr const wchar_t* kRegisterLabel = L"登録名称";

// Ties one size to its edit, to the label that names it in messages and to its settings key. The
// position in kFields is the index into m_sizes, so the two orders must stay the same.
struct SizeField {
    int edit;
    int label;
    const wchar_t* key;
};

// In the order of the sizes: W, H, t1, t2, R.
constexpr SizeField kFields[] = {
    {IDC_CRTKOZAI_W, IDC_CRTKOZAI_W_LABEL, L"Value1"},   {IDC_CRTKOZAI_H, IDC_CRTKOZAI_H_LABEL, L"Value2"},
    {IDC_CRTKOZAI_T1, IDC_CRTKOZAI_T1_LABEL, L"Value3"}, {IDC_CRTKOZAI_T2, IDC_CRTKOZAI_T2_LABEL, L"Value4"},
    {IDC_CRTKOZAI_R, IDC_CRTKOZAI_R_LABEL, L"Value5"},
};

// A name is a key of the list file, where these would read as something else.
bool isUsableName(const CString& name)
{
    // In a profile file "=" ends the key, so "A=1" would be read back as the key "A"; "[" opens a
    // section and ";" a comment. The caller checks first that there is a name at all, because
    // name[0] is read here.
    return name.Find(L'=') < 0 && name[0] != L'[' && name[0] != L';';
}

} // namespace

dlgCrtKozai::dlgCrtKozai() : SettingsDialog(IDD_CRTKOZAI) {}

BEGIN_MESSAGE_MAP(dlgCrtKozai, SettingsDialog)
    ON_CBN_SELCHANGE(IDC_CRTKOZAI_LIST, &dlgCrtKozai::onListChanged)
    ON_BN_CLICKED(IDC_CRTKOZAI_DELETE, &dlgCrtKozai::onDelete)
    ON_BN_CLICKED(IDC_CRTKOZAI_REGISTER, &dlgCrtKozai::onRegister)
    ON_EN_CHANGE(IDC_CRTKOZAI_T1, &dlgCrtKozai::onT1Changed)
END_MESSAGE_MAP()

DialogSettingsSection dlgCrtKozai::storedSection() const
{
    // Whatever is not an angle counts as an H-section, as in isAngle.
    return isAngle() ? DialogSettingsSection::CrtAngle : DialogSettingsSection::CrtHKo;
}

void dlgCrtKozai::loadSettings()
{
    SetWindowText(isAngle() ? L"アングル" : L"H鋼");
    picture(IDC_CRTKOZAI_PICTURE).SetBitmap(isAngle() ? IDB_CRTKOZAI_ANGLE : IDB_CRTKOZAI_H);
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        DialogSettings::readDouble(storedSection(), kFields[i].key, m_sizes[i]);
    DialogSettings::readString(storedSection(), L"SelectList", m_selectList);
    DialogSettings::readString(storedSection(), L"RegString", m_regString);
    showSizes();
    fillList(m_selectList);
    SetDlgItemText(IDC_CRTKOZAI_NAME, m_regString);
}

void dlgCrtKozai::showSizes()
{
    // Changing an edit's text raises EN_CHANGE, so for an angle showing t1 makes onT1Changed copy
    // it into t2. As t2 comes after t1 in kFields, its own value then replaces the copy: sizes of
    // 9 and 12 are shown as 9 and 12.
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        showNumber(kFields[i].edit, m_sizes[i]);
}

void dlgCrtKozai::fillList(const CString& wanted)
{
    CComboBox& list = comboBox(IDC_CRTKOZAI_LIST);
    list.ResetContent();
    CStringArray names;
    if (!SteelSectionList(storedSection()).names(names))
        list.AddString(kNoEntries);
    for (const CString& name : names)
        list.AddString(name);
    const int found = list.FindStringExact(-1, wanted);
    // The entry wanted may be gone, and then the first one is selected, which is the placeholder
    // in an empty list. SetCurSel raises no CBN_SELCHANGE, so the sizes in the edits stay as they
    // are.
    list.SetCurSel(found >= 0 ? found : 0);
}

bool dlgCrtKozai::readSizes()
{
    for (std::size_t i = 0; i < m_sizes.size(); ++i) {
        CString label = GetDlgItemText(kFields[i].label);
        // The label's text holds the "&" of its access key, which should not show in a message.
        label.Remove(L'&');
        if (!readNumber(kFields[i].edit, InputCheckKind::RequiredPositive, label, m_sizes[i]))
            return false;
    }
    return true;
}

void dlgCrtKozai::onListChanged()
{
    const CString name = selectedText(IDC_CRTKOZAI_LIST);
    if (name == kNoEntries)
        return;
    SteelSectionList(storedSection()).read(name, m_sizes);
    showSizes();
}

void dlgCrtKozai::onDelete()
{
    const CString name = selectedText(IDC_CRTKOZAI_LIST);
    if (name == kNoEntries)
        return;
    SteelSectionList(storedSection()).remove(name);
    // Only the list is filled again; the sizes of the deleted entry stay in the edits and can be
    // registered under another name.
    fillList({});
}

// Stops at the first field that is wrong, so that nothing half-checked is stored.
void dlgCrtKozai::onRegister()
{
    const InputChecker checker;
    const CString name = GetDlgItemText(IDC_CRTKOZAI_NAME);
    if (!checker.checkText(name, InputCheckKind::RequiredText, kRegisterLabel))
        return;
    if (!isUsableName(name)) {
        checker.reportInvalid(kRegisterLabel);
        return;
    }
    if (!readSizes())
        return;
    const SteelSectionList list(storedSection());
    // An existing name is replaced only after a yes; a no leaves the file untouched, although
    // m_sizes already holds the checked edits.
    if (list.contains(name)) {
        CString question;
        question.Format(isAngle() ? L"アングル名＜%s＞はすでに存在します。\nデータを上書きしますか？"
                                  : L"H鋼名＜%s＞はすでに存在します。\nデータを上書きしますか？",
                        name.GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }
    list.write(name, m_sizes);
    fillList(name);
}

// An angle's legs are usually equally thick.
void dlgCrtKozai::onT1Changed()
{
    // The copy goes one way and on every change of t1, so unequal legs need t2 typed after t1.
    if (isAngle())
        SetDlgItemText(IDC_CRTKOZAI_T2, GetDlgItemText(IDC_CRTKOZAI_T1));
}

bool dlgCrtKozai::validateAndRead()
{
    if (!readSizes())
        return false;
    // The two texts are taken only once all the sizes have passed.
    m_selectList = selectedText(IDC_CRTKOZAI_LIST);
    m_regString = GetDlgItemText(IDC_CRTKOZAI_NAME);
    return true;
}

void dlgCrtKozai::saveSettings()
{
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        DialogSettings::writeDouble(storedSection(), kFields[i].key, m_sizes[i]);
    DialogSettings::writeString(storedSection(), L"SelectList", m_selectList);
    DialogSettings::writeString(storedSection(), L"RegString", m_regString);
}
