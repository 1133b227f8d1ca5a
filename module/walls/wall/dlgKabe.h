// The dialog 壁, with its pages 設定 (how walls are entered) and 壁厚・寄り (how thick they are, and where they lie).
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "walls/wall/WallSettings.h"

// Its record is filled by loadSettings and again by validateAndRead, and saveSettings writes the
// record, not the controls.
class dlgChildKabeSet : public SettingsPage {
public:
    const WallInputSettings& settings() const { return m_settings; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    bool readKind();

    WallInputSettings m_settings;
};

// After a successful validateAndRead the two parts add up to the thickness within the tolerance,
// whichever position was chosen.
class dlgChildKabeSize : public SettingsPage {
public:
    const WallSizeSettings& settings() const { return m_settings; }

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    void onPositionClicked();
    void enableFields();
    void splitThickness();
    void updateOtherSide(UINT changedId);

    bool readParts();
    bool readOffset();

    WallSizeSettings m_settings;
};

class dlgKabe : public TabbedSettingsDialog {
public:
    dlgKabe();

    // The braces fill the two base records in the order WallSettings lists them, so the input page
    // must come before the size page.
    WallSettings settings() const { return {m_setPage.settings(), m_sizePage.settings()}; }

private:
    dlgChildKabeSet m_setPage;
    dlgChildKabeSize m_sizePage;
};
