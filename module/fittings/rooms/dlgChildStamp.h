// The page 部屋名 / 文字 of the room-symbol and stamp dialogs: a text typed, or picked from a name list by category.
//
// The buttons 登録 and 削除 change the list file at once, whatever becomes of the dialog.
#pragma once

#include "common/dialogs/SettingsDialog.h"

class dlgChildStamp : public SettingsPage {
public:
    // RoomKigou for the room names, StampNames for the stamps; before the dialog is shown.
    void setSectionId(DialogSettingsSection section) { m_section = section; }

    CString getStampName() const { return m_stampName; }
    const CString& filePath() const { return m_filePath; }

    // Keeps what the page shows while its dialog is closed for a pick in the drawing. The next opening shows it again,
    // provided that a category was selected.
    void stashControls();

    bool validateAndRead() override;
    void saveSettings() override;

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;

    bool isRoomPage() const { return m_section == DialogSettingsSection::RoomKigou; }
    // The list that the page works on: the saved one, the user's copy of its name, or the default for the page.
    CString resolveFilePath(const CString& savedPath) const;
    void loadFromSettings();
    void restoreControls();
    void fillCategories();
    void fillTexts();
    void selectCategory(const CString& category);
    CString selectedCategory() const;
    CString selectedText() const;

    void onCategorySelChange();
    void onTextSelChange();
    void onSelectFile();
    void onRegister();
    void onDelete();

    DialogSettingsSection m_section = DialogSettingsSection::StampNames;
    CString m_stampName;
    CString m_filePath;
    CString m_key;

    CString m_savedEditText;
    CString m_savedFilePath;
    CString m_savedCategory;
    CString m_savedText;
};
