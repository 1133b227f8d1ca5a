// Lets the user choose one of the drawing's layers from a list.
#pragma once

#include "common/dialogs/SettingsDialog.h"

class dlgLayChg : public SettingsDialog {
public:
    // What the layer is for, which the caption and the label say.
    enum class Mode { MoveTo = 16, TurnOff = 17, Plain = 18 };

    dlgLayChg();

    void setMode(Mode mode) { m_mode = mode; }
    // The layer to open on; without one it is the current layer.
    void setLayerName(const CString& name) { m_layerName = name; }
    const CString& getLayerName() const { return m_layerName; }

private:
    void loadSettings() override;
    bool validateAndRead() override;
    void saveSettings() override {}

    void showCaptions(const wchar_t* caption, const wchar_t* label);

    CString m_layerName;
    Mode m_mode = Mode::Plain;
};
