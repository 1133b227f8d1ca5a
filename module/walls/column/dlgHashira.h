// The dialog 柱, with its pages 設定 (the layers), ｻｲｽﾞ (the shape and size) and 寄り (where the point lies on the
// column). How columns are placed is chosen beside the tabs.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "walls/column/ColumnSettings.h"

class dlgChildHasiraSet : public SettingsPage {
public:
    const ColumnLayerSettings& settings() const { return m_settings; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    ColumnLayerSettings m_settings;
};

class dlgChildHashiraSize : public SettingsPage {
public:
    const ColumnSizeSettings& settings() const { return m_settings; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    void onShapeClicked(UINT id);
    void showShape(bool round);

    ColumnSizeSettings m_settings;
};

class dlgChildHashiraYori : public SettingsPage {
public:
    const ColumnOffsetSettings& settings() const { return m_settings; }

    // A round column has no faces to align: then only its centre can be chosen.
    void setFaceAlignmentAllowed(bool allowed);

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    void alignByFace();
    void alignByCentre();
    void refresh();

    ColumnOffsetSettings m_settings;
    bool m_faceAllowed = true;
};

class dlgHashira : public TabbedSettingsDialog {
public:
    dlgHashira();

    // After OK.
    ColumnSettings settings() const { return {m_setPage.settings(), m_sizePage.settings(), m_yoriPage.settings()}; }
    int getCreateType() const { return m_createType; }

    DECLARE_MESSAGE_MAP()

private:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void saveSettings() override;

    dlgChildHasiraSet m_setPage;
    dlgChildHashiraSize m_sizePage;
    dlgChildHashiraYori m_yoriPage;
    int m_createType = 1;
};
