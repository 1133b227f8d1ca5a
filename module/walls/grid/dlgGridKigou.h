// The dialog 通り芯記号: symbols for lines that are already drawn, and how those lines are chosen.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "settings/SettingsKeys.h"
#include "walls/grid/GridPlan.h"
#include "walls/grid/GridStartField.h"

// The section "GridKigou" as it is stored.
struct GridKigouSettings {
    int MarkType = 0;
    CString MarkDefault;
    double MarkExtend = 0;
    double MarkTextHeight = 0;
    CString MarkTextStyle;
    CString MarkLayerName;
    bool MarkCircleFlag = true;
    bool CreateKobetsuFlg = true; // the lines are picked one by one, else crossed by a fence

    SettingsKeys keys();
};

class dlgGridKigou : public SettingsDialog {
public:
    dlgGridKigou();

    // After OK. Every symbol takes the X style.
    const GridSymbolStyle& symbolStyle() const { return m_symbols; }
    int getMarkDefault() const { return m_start; }
    bool getCreateKobetsuFlg() const { return m_settings.CreateKobetsuFlg; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    GridKigouSettings m_settings;
    GridStartField m_startField;
    GridSymbolStyle m_symbols;
    int m_start = 0;
};
