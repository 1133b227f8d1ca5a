/*
 * Asks for the base point, name and folder of a symbol and makes sure that the user agrees to
 * whatever would be replaced. The answers are kept in the public fields SymbolName, SymbolPath and
 * Position, which the caller reads after the dialog is confirmed. validateAndRead sets the name
 * through readName before anything else uses it, since both the block lookup and getSymbolFile are
 * built on SymbolName.
 */
#include "tools/symbol/dlgSymbolReg.h"

#include "base/FileUtil.h"
#include "common/dialogs/CclsSelectFolderDlg.h"
#include "resources/block/resource.h"
#include "settings/DialogSettings.h"
#include "settings/ProgramFolders.h"
#include "wrap/blocks/CVykBlockDef.h"

#include <host/MessageBox.h>

namespace {

constexpr auto kSection = DialogSettingsSection::SymbolReg;

// By base point code; the last is the point that the user picks.
constexpr int kPositionButtons[] = {
    IDC_SYMBOLREG_BOTTOM_LEFT,  IDC_SYMBOLREG_MIDDLE_LEFT, IDC_SYMBOLREG_TOP_LEFT,  IDC_SYMBOLREG_BOTTOM_CENTRE,
    IDC_SYMBOLREG_CENTRE,       IDC_SYMBOLREG_TOP_CENTRE,  IDC_SYMBOLREG_TOP_RIGHT, IDC_SYMBOLREG_MIDDLE_RIGHT,
    IDC_SYMBOLREG_BOTTOM_RIGHT, IDC_SYMBOLREG_PICK,
};

// The name becomes both a file name and a block name.
bool isUsableName(const CString& name)
{
    // A slash or backslash, as in "A\B", would turn part of the name into a folder in
    // getSymbolFile.
    return name.FindOneOf(L"<>/\\\":;?*|,=") < 0;
}

} // namespace

dlgSymbolReg::dlgSymbolReg() : SettingsDialog(IDD_SYMBOLREG) {}

BEGIN_MESSAGE_MAP(dlgSymbolReg, SettingsDialog)
    ON_BN_CLICKED(IDC_SYMBOLREG_BROWSE, &dlgSymbolReg::onBrowse)
END_MESSAGE_MAP()

CString dlgSymbolReg::getSymbolFile() const
{
    // Built afresh from the current fields on each call, so it follows a newly chosen folder or
    // name.
    return SymbolPath + L"\\" + SymbolName + L".dwg";
}

void dlgSymbolReg::loadSettings()
{
    int position = 0;
    // Position changes only when a value was stored; otherwise it stays at 9, the picked point.
    // The key's spelling has to be the same here and in saveSettings, or stored choices are no
    // longer found.
    if (DialogSettings::readInt(kSection, L"Positon", position))
        Position = position;
    DialogSettings::readString(kSection, L"SymbolName", SymbolName);
    DialogSettings::readString(kSection, L"SymbolPath", SymbolPath);
    // With no folder stored, the symbol folder under the user's data is offered.
    if (SymbolPath.IsEmpty())
        SymbolPath = getUserDataFolder() + L"\\Support\\SYMBOL";
    SetDlgItemText(IDC_SYMBOLREG_NAME, SymbolName);
    SetDlgItemText(IDC_SYMBOLREG_FOLDER, SymbolPath);
    // The stored number is used as an index into kPositionButtons, so it is checked against the
    // ten entries first.
    if (Position >= 0 && Position <= 9)
        SelectRadioButton(kPositionButtons[Position]);
}

void dlgSymbolReg::onBrowse()
{
    CclsSelectFolderDlg browser(0, L"フォルダを選択");
    if (browser.browseFromPath(SymbolPath) != CclsSelectFolderDlg::Result::Chosen)
        return;
    // The field and SymbolPath are changed together, because validateAndRead takes the folder from
    // SymbolPath and does not read the field again. A cancelled browse leaves both alone.
    SymbolPath = browser.getResult(CclsSelectFolderDlg::Text::FullPath);
    SetDlgItemText(IDC_SYMBOLREG_FOLDER, SymbolPath);
}

bool dlgSymbolReg::readName()
{
    const InputChecker checker;
    const CString name = GetDlgItemText(IDC_SYMBOLREG_NAME);
    // The message names the field by its group and its label; the check below builds the same pair
    // by hand for reportInvalid.
    if (!checker.checkTextGroupStaticLabel(name, InputCheckKind::RequiredText, item(IDC_SYMBOLREG_NAME_GROUP),
                                           item(IDC_SYMBOLREG_NAME_LABEL)))
        return false;
    if (!isUsableName(name)) {
        CString label;
        label.Format(L"%s：%s", GetDlgItemText(IDC_SYMBOLREG_NAME_GROUP).GetString(),
                     GetDlgItemText(IDC_SYMBOLREG_NAME_LABEL).GetString());
        checker.reportInvalid(label);
        return false;
    }
    // Set only after both checks, so a refused name leaves the former one in place.
    SymbolName = name;
    return true;
}

bool dlgSymbolReg::validateAndRead()
{
    // The index of the checked button is the base point code itself, which is why the order of
    // kPositionButtons must not change.
    for (int code = 0; code <= 9; ++code)
        if (IsDlgButtonChecked(kPositionButtons[code]))
            Position = code;
    if (!readName())
        return false;
    AcDbObjectId existing;
    // This asks about a block in the current drawing, and the last check about the file in the
    // folder. Either can exist without the other, so the user may get both questions, and refusing
    // one is enough to return false.
    if (succeeded(CVykBlockDef().getIdByName(SymbolName, existing))) {
        CString question;
        question.Format(L"%s%s", SymbolName.GetString(),
                        L" は既に登録されています。\n登録と図面内すべてのシンボルを更新しますか？");
        if (AfxMessageBox(question, MB_OKCANCEL) != IDOK)
            return false;
    }
    if (!folderExists(SymbolPath)) {
        InputChecker().show(L"選択されたフォルダが不正です。");
        return false;
    }
    // Without such a file the first half is already true and no question appears.
    return !succeeded(checkFileExists(getSymbolFile())) ||
           AfxMessageBox(L"既にシンボルのファイルが存在します。\n上書きしてもよろしいですか？", MB_OKCANCEL) == IDOK;
}

void dlgSymbolReg::saveSettings()
{
    DialogSettings::writeInt(kSection, L"Positon", Position);
    DialogSettings::writeString(kSection, L"SymbolName", SymbolName);
    DialogSettings::writeString(kSection, L"SymbolPath", SymbolPath);
}
