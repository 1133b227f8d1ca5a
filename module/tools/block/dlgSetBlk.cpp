#include "tools/block/dlgSetBlk.h"

#include "resources/block/resource.h"
#include "settings/DialogSettings.h"

namespace {

constexpr auto kSection = DialogSettingsSection::SetBlk;

// By base point code.
constexpr int kPositionButtons[] = {IDC_SETBLK_BOTTOM_LEFT,   IDC_SETBLK_MIDDLE_LEFT,  IDC_SETBLK_TOP_LEFT,
                                    IDC_SETBLK_BOTTOM_CENTRE, IDC_SETBLK_CENTRE,       IDC_SETBLK_TOP_CENTRE,
                                    IDC_SETBLK_TOP_RIGHT,     IDC_SETBLK_MIDDLE_RIGHT, IDC_SETBLK_BOTTOM_RIGHT};

const wchar_t* flagText(bool flag)
{
    return flag ? L"1" : L"0";
}

} // namespace

dlgSetBlk::dlgSetBlk() : SettingsDialog(IDD_SETBLK) {}

BEGIN_MESSAGE_MAP(dlgSetBlk, SettingsDialog)
    ON_BN_CLICKED(IDC_SETBLK_WITH_TEXT, &dlgSetBlk::enableText)
    ON_BN_CLICKED(IDC_SETBLK_WITHOUT_TEXT, &dlgSetBlk::enableText)
END_MESSAGE_MAP()

// "PreFlag" is read after "AddFlag", so it wins. A key that holds no flag leaves the field alone.
void dlgSetBlk::loadStored()
{
    DialogSettings::readBool(kSection, L"AddFlag", prefixFlag);
    DialogSettings::readBool(kSection, L"PreFlag", prefixFlag);
    DialogSettings::readBool(kSection, L"SufFlag", suffixFlag);
    DialogSettings::readBool(kSection, L"BlockFlag", blockFlag);
    DialogSettings::readBool(kSection, L"DeleteFlag", deleteFlag);
    DialogSettings::readString(kSection, L"Text", Text);
    int position = 0;
    if (DialogSettings::readInt(kSection, L"Positon", position))
        Position = position;
}

void dlgSetBlk::loadSettings()
{
    loadStored();
    const bool withText = prefixFlag || suffixFlag;
    SelectRadioButton(withText ? IDC_SETBLK_WITH_TEXT : IDC_SETBLK_WITHOUT_TEXT);
    if (withText) {
        SelectRadioButton(prefixFlag ? IDC_SETBLK_PREFIX : IDC_SETBLK_SUFFIX);
        SetDlgItemText(IDC_SETBLK_TEXT, Text);
    }
    if (Position >= 0 && Position <= 8)
        SelectRadioButton(kPositionButtons[Position]);
    SelectRadioButton(blockFlag ? IDC_SETBLK_CONVERT : deleteFlag ? IDC_SETBLK_ERASE : IDC_SETBLK_KEEP);
    enableText();
}

void dlgSetBlk::enableText()
{
    EnableDlgItem(IDC_SETBLK_TEXT, IsDlgButtonChecked(IDC_SETBLK_WITH_TEXT));
}

bool dlgSetBlk::validateAndRead()
{
    if (IsDlgButtonChecked(IDC_SETBLK_WITH_TEXT)) {
        const CString text = GetDlgItemText(IDC_SETBLK_TEXT);
        if (!InputChecker().checkText(text, InputCheckKind::RequiredText, L"接頭語/接尾語"))
            return false;
        prefixFlag = IsDlgButtonChecked(IDC_SETBLK_PREFIX);
        suffixFlag = !prefixFlag;
        Text = text;
    } else if (IsDlgButtonChecked(IDC_SETBLK_WITHOUT_TEXT)) {
        prefixFlag = suffixFlag = false;
        Text.Empty();
    }
    for (int code = 0; code < 9; ++code)
        if (IsDlgButtonChecked(kPositionButtons[code]))
            Position = code;
    blockFlag = IsDlgButtonChecked(IDC_SETBLK_CONVERT);
    deleteFlag = blockFlag || IsDlgButtonChecked(IDC_SETBLK_ERASE);
    return true;
}

void dlgSetBlk::saveSettings()
{
    DialogSettings::writeString(kSection, L"AddFlag", flagText(prefixFlag));
    DialogSettings::writeString(kSection, L"PreFlag", flagText(prefixFlag));
    DialogSettings::writeString(kSection, L"SufFlag", flagText(suffixFlag));
    DialogSettings::writeInt(kSection, L"Positon", Position);
    DialogSettings::writeString(kSection, L"Text", Text);
    DialogSettings::writeString(kSection, L"BlockFlag", flagText(blockFlag));
    DialogSettings::writeString(kSection, L"DeleteFlag", flagText(deleteFlag));
}
