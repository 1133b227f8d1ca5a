// The two settings dialogs of the polyline areas: what a new area carries and shows (ポリライン面積定義設定), and what
// the area table lists (ポリライン面積表設定). Both open on what the settings file holds.
#pragma once

#include "areas/poly/PolyAreaSettings.h"
#include "common/dialogs/SettingsDialog.h"

class dlgPolyAreaSet : public SettingsDialog {
public:
    dlgPolyAreaSet();

    // Without showing the dialog.
    void loadValues() { m_settings.keys().load(); }
    const PolyAreaDefinitionSettings& settings() const { return m_settings; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    PolyAreaDefinitionSettings m_settings;
};

class CdlgPolyAreaListSet : public SettingsDialog {
public:
    CdlgPolyAreaListSet();

    void loadValues() { m_settings.keys().load(); }
    const PolyAreaTableSettings& settings() const { return m_settings; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    PolyAreaTableSettings m_settings;
};
