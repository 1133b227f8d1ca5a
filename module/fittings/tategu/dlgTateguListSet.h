// The dialog 建具記号表設定: the layer, text style and text size of the tally table.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "settings/SettingsKeys.h"

class dlgTateguListSet : public SettingsDialog {
public:
    dlgTateguListSet();

    // The stored values, without the dialog being shown.
    void load();

    const CString& layer() const { return m_layer; }
    const CString& textStyle() const { return m_textStyle; }
    double textHeight() const { return m_textHeight; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { keys().save(); }

    SettingsKeys keys();

    CString m_layer;
    CString m_textStyle;
    double m_textHeight = 0;
};
