// The dialog 建具, with its pages 建具 (which fitting, how big, where its base point lies) and 設定 (the layers).
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "fittings/tategu/FittingList.h"
#include "fittings/tategu/FittingSettings.h"

#include <array>

class dlgChildTategu : public SettingsPage {
public:
    const FittingPageSettings& settings() const { return m_settings; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    void onKindClicked(UINT id);
    void onRegisteredSelected();
    void onRegister();
    void onDelete();

    void showKind();
    void showValues();
    void showPictures();
    void fillRegistered(const CString& selected = {});
    void showRegisteredOfKind();

    bool readWidths();

    FittingPageSettings m_settings;
    // The name that each kind last showed while the dialog is open, so that coming back to a kind shows it again.
    std::array<CString, kFittingKindCount> m_namesOfKinds;
};

class dlgChildTateguSet : public SettingsPage {
public:
    const FittingLayerSettings& settings() const { return m_settings; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override;

    FittingLayerSettings m_settings;
};

class dlgTategu : public TabbedSettingsDialog {
public:
    dlgTategu();

    const FittingPageSettings& fitting() const { return m_fittingPage.settings(); }
    const FittingLayerSettings& layers() const { return m_layerPage.settings(); }

private:
    dlgChildTategu m_fittingPage;
    dlgChildTateguSet m_layerPage;
};
