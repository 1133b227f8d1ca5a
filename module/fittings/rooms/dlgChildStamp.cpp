#include "fittings/rooms/dlgChildStamp.h"

#include "base/FileUtil.h"
#include "fittings/rooms/StampListStore.h"
#include "resources/rooms/resource.h"
#include "settings/DialogSettings.h"
#include "settings/SupportFolders.h"

#include <host/MessageBox.h>

namespace {

constexpr const wchar_t* kExtension = L".txs";

// The first item with exactly that text, or -1.
int findExact(const CListBox& list, const CString& text)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetItemText(i) == text)
            return i;
    }
    return -1;
}

} // namespace

BEGIN_MESSAGE_MAP(dlgChildStamp, SettingsPage)
    ON_BN_CLICKED(IDC_STAMP_SELECT_FILE, &dlgChildStamp::onSelectFile)
    ON_LBN_SELCHANGE(IDC_STAMP_TEXTS, &dlgChildStamp::onTextSelChange)
    ON_LBN_SELCHANGE(IDC_STAMP_CATEGORIES, &dlgChildStamp::onCategorySelChange)
    ON_BN_CLICKED(IDC_STAMP_REGISTER, &dlgChildStamp::onRegister)
    ON_BN_CLICKED(IDC_STAMP_DELETE, &dlgChildStamp::onDelete)
END_MESSAGE_MAP()

void dlgChildStamp::loadSettings()
{
    SetDlgItemText(IDC_STAMP_TEXT_LABEL, isRoomPage() ? L"部屋名" : L"記入文字");
    if (m_savedCategory.IsEmpty())
        loadFromSettings();
    else
        restoreControls();
}

CString dlgChildStamp::resolveFilePath(const CString& savedPath) const
{
    const CString folder = getSupportFolder(SupportFolderKind::Stamps);
    CString path = savedPath;
    if (path.IsEmpty()) {
        path = folder + (isRoomPage() ? L"ROOM.txs" : L"STAMP.txs");
        openWithRepair(path);
    }
    if (checkFileExists(path) == UtilResult::Ok)
        return path;
    path = folder + getFileNameFromPath(path);
    return openWithRepair(path) ? path : CString();
}

void dlgChildStamp::loadFromSettings()
{
    DialogSettings::readString(m_section, L"StampName", m_stampName);
    SetDlgItemText(IDC_STAMP_TEXT, m_stampName);

    CString savedPath;
    DialogSettings::readString(m_section, L"FilePath", savedPath);
    if (getSupportFolder(SupportFolderKind::Stamps).IsEmpty()) {
        m_filePath = savedPath;
        return;
    }
    m_filePath = resolveFilePath(savedPath);
    if (m_filePath.IsEmpty())
        return;

    fillCategories();
    DialogSettings::readString(m_section, L"Key", m_key);
    if (!m_key.IsEmpty()) {
        selectCategory(m_key);
        fillTexts();
    }
    CListBox& texts = listBox(IDC_STAMP_TEXTS);
    if (const int index = findExact(texts, m_stampName); !m_stampName.IsEmpty() && index >= 0) {
        texts.SetCurSel(index);
        onTextSelChange();
    }
}

void dlgChildStamp::restoreControls()
{
    m_filePath = m_savedFilePath;
    m_savedFilePath.Empty();
    SetDlgItemText(IDC_STAMP_TEXT, m_savedEditText);
    m_savedEditText.Empty();
    fillCategories();
    selectCategory(m_savedCategory);
    m_savedCategory.Empty();
    fillTexts();
    if (!m_savedText.IsEmpty()) {
        CListBox& texts = listBox(IDC_STAMP_TEXTS);
        texts.SetCurSel(std::max(findExact(texts, m_savedText), 0));
    }
    m_savedText.Empty();
}

void dlgChildStamp::stashControls()
{
    m_savedEditText = GetDlgItemText(IDC_STAMP_TEXT);
    m_savedFilePath = m_filePath;
    if (const CString category = selectedCategory(); !category.IsEmpty()) {
        m_savedCategory = category;
        m_savedText = selectedText();
    }
}

void dlgChildStamp::fillCategories()
{
    SetDlgItemText(IDC_STAMP_FILE, getFileNameFromPath(m_filePath));
    CListBox& categories = listBox(IDC_STAMP_CATEGORIES);
    categories.ResetContent();
    CStringArray names;
    StampListStore(m_filePath).categories(names);
    for (const CString& name : names)
        categories.AddString(name);
    listBox(IDC_STAMP_TEXTS).ResetContent();
}

void dlgChildStamp::selectCategory(const CString& category)
{
    CListBox& categories = listBox(IDC_STAMP_CATEGORIES);
    categories.SetCurSel(std::max(findExact(categories, category), 0));
}

void dlgChildStamp::fillTexts()
{
    const CString category = selectedCategory();
    if (listBox(IDC_STAMP_CATEGORIES).GetCurSel() < 0)
        return;
    CListBox& list = listBox(IDC_STAMP_TEXTS);
    list.ResetContent();
    CStringArray texts;
    StampListStore(m_filePath).readTexts(category, texts, false);
    for (const CString& text : texts)
        list.AddString(text);
}

CString dlgChildStamp::selectedCategory() const
{
    return listBox(IDC_STAMP_CATEGORIES).GetSelectedText();
}

CString dlgChildStamp::selectedText() const
{
    return listBox(IDC_STAMP_TEXTS).GetSelectedText();
}

void dlgChildStamp::onCategorySelChange()
{
    fillTexts();
}

void dlgChildStamp::onTextSelChange()
{
    if (listBox(IDC_STAMP_TEXTS).GetCurSel() >= 0)
        SetDlgItemText(IDC_STAMP_TEXT, selectedText());
}

void dlgChildStamp::onSelectFile()
{
    CString chosen;
    const CString filter = CString(L"文字定義ファイル (*") + kExtension + L")|*" + kExtension + L"|";
    if (showFileDialog(L"文字定義ファイル選択", m_filePath, FileDialogKind::Open, kExtension, L"", filter, chosen) !=
        UtilResult::Ok)
        return;
    m_filePath = chosen;
    fillCategories();
}

void dlgChildStamp::onRegister()
{
    const CString text = GetDlgItemText(IDC_STAMP_TEXT);
    if (text.IsEmpty() || listBox(IDC_STAMP_CATEGORIES).GetCurSel() < 0)
        return;
    if (!StampListStore::isValidText(text)) {
        AfxMessageBox(L"「,」を含む文字は登録できません。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    clearReadOnly(m_filePath);
    StampListStore(m_filePath).addText(selectedCategory(), text);
    fillTexts();
}

void dlgChildStamp::onDelete()
{
    const CString text = selectedText();
    if (listBox(IDC_STAMP_CATEGORIES).GetCurSel() < 0 || listBox(IDC_STAMP_TEXTS).GetCurSel() < 0)
        return;
    StampListStore(m_filePath).deleteText(selectedCategory(), text);
    if (GetDlgItemText(IDC_STAMP_TEXT) == text)
        SetDlgItemText(IDC_STAMP_TEXT, L"");
    fillTexts();
}

bool dlgChildStamp::validateAndRead()
{
    if (!InputChecker().checkEditStaticLabel(item(IDC_STAMP_TEXT), InputCheckKind::RequiredText,
                                             item(IDC_STAMP_TEXT_LABEL)))
        return false;
    m_stampName = GetDlgItemText(IDC_STAMP_TEXT);
    if (listBox(IDC_STAMP_CATEGORIES).GetCurSel() >= 0)
        m_key = selectedCategory();
    return true;
}

void dlgChildStamp::saveSettings()
{
    DialogSettings::writeString(m_section, L"StampName", m_stampName);
    DialogSettings::writeString(m_section, L"FilePath", m_filePath);
    DialogSettings::writeString(m_section, L"Key", m_key);
}
