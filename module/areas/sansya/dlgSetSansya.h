// The dialogs 三斜設定 (how triangles are drawn) and 三斜面積表設定 (how their table is written).
#pragma once

#include "areas/sansya/SansyaSettings.h"
#include "common/dialogs/SettingsDialog.h"

// Works on a single struct: the overrides load it, fill it from the controls and store it.
class dlgSetSansya : public SettingsDialog {
public:
    dlgSetSansya();

    // Refers into the dialog object, so a caller that needs the values for longer has to copy
    // them.
    const TriangleDialogSettings& settings() const { return m_settings; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    void onSymbolClicked();

    TriangleDialogSettings m_settings;
};

class dlgSetAreaSansya : public SettingsDialog {
public:
    dlgSetAreaSansya();

    const TriangleTableSettings& settings() const { return m_settings; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    // Stores the fields as they stand, so validateAndRead has to have filled them before.
    void saveSettings() override { m_settings.keys().save(); }

    TriangleTableSettings m_settings;
};
