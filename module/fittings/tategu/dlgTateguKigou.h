// The dialog 建具記号作図: the texts, size, layer and style of the fitting symbols about to be placed.
#pragma once

#include "common/dialogs/SettingsDialog.h"
#include "settings/SettingsKeys.h"

#include <host/ObjectId.h>

struct FittingSymbolSettings {
    CString mark;
    CString number;
    CString performance;
    CString layer;
    CString textStyle;
    double size = 0; // of the circle, on paper
    bool markOnTop = true;

    SettingsKeys keys();
};

// Inserts the block of the layout and places symbols with these texts until no point is given. Short texts go to the
// large attributes, and longer ones to the small unless `largeOnly`. False when the block cannot be loaded.
bool placeFittingSymbols(const FittingSymbolSettings& settings, AcDbObjectId textStyleId, bool largeOnly);

class dlgTateguKigou : public SettingsDialog {
public:
    dlgTateguKigou();

    const FittingSymbolSettings& settings() const { return m_settings; }
    // Null when the drawing has no style of that name.
    AcDbObjectId textStyleId() const { return m_textStyleId; }

    // Places symbols with the confirmed settings until no point is given, every text in its large attribute.
    bool placeSymbols() const;

    DECLARE_MESSAGE_MAP()

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override { m_settings.keys().save(); }

    void showPreview();

    FittingSymbolSettings m_settings;
    AcDbObjectId m_textStyleId;
};
