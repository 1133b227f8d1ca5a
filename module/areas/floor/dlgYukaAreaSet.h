// The dialogs 床面積定義設定 (how floor-area figures are drawn and marked) and the one that writes area tables and
// labels, 床面積表設定 or 面積表示(ポリライン)設定 by its section.
#pragma once

#include "areas/floor/FloorSettings.h"
#include "common/dialogs/SettingsDialog.h"

class dlgYukaAreaSet : public SettingsDialog {
public:
    dlgYukaAreaSet();

    const FloorDefinitionSettings& settings() const { return m_settings; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    void onSymbolCheckClicked();

    FloorDefinitionSettings m_settings;
};

class dlgAreaBaseSet : public SettingsDialog {
public:
    dlgAreaBaseSet();

    // Refuses any section but the table's and the label's.
    bool setSection(DialogSettingsSection section);
    const AreaBaseSettings& settings() const { return m_settings; }

private:
    BOOL OnInitDialog() override;
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.save(*m_section); }

    bool isLabelSection() const { return m_section == DialogSettingsSection::PolyAreaSet; }

    std::optional<DialogSettingsSection> m_section;
    AreaBaseSettings m_settings;
};
