// ﾎﾟﾘﾗｲﾝ取り込み: which file, from which line and column, split at which character, onto which layer.
#pragma once

#include "common/dialogs/SettingsDialog.h"

class dlgImportPolyline : public SettingsDialog {
public:
    enum class Separator { Tab = 0, Space = 1, Comma = 2, Other = 3 };

    dlgImportPolyline();

    CString CreateLayer;
    CString FilePath;
    CString SepString;
    int StartRow = 1; // the lines to skip: 0 when the file has no heading
    int StartCol = 1;
    int SepType = static_cast<int>(Separator::Comma);
    CString EditString; // the text of the other separator's field
    int EditRow = 1;    // the data row shown, kept while there is no heading

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    void onBrowse();
    void enableFields();
    bool readFile();
    bool readRow();
    bool readColumn();
    bool readSeparator();
};
