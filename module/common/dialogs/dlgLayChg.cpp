/*
 * Shows the layer list under captions chosen by the mode. The member m_layerName is both the
 * preset and the result, and nothing is written to the settings.
 */
#include "common/dialogs/dlgLayChg.h"

#include "common/dialogs/ComboBoxes.h"
#include "resources/common/resource.h"
#include "wrap/database/CVykLayer.h"

dlgLayChg::dlgLayChg() : SettingsDialog(IDD_LAYCHG) {}

void dlgLayChg::loadSettings()
{
    if (m_mode == Mode::MoveTo)
        showCaptions(L"画層移動", L"移動先画層名");
    else if (m_mode == Mode::TurnOff)
        showCaptions(L"非表示画層選択", L"非表示画層名");
    else
        showCaptions(L"画層", L"画層名");

    // A copy, so that cancelling does not leave the current layer's name behind as if it had been
    // chosen.
    CString preset = m_layerName;
    if (preset.IsEmpty())
        CVykLayer().getCurrentName(preset);
    showLayerChoice(comboBox(IDC_LAYCHG_LAYER), preset);
}

bool dlgLayChg::validateAndRead()
{
    m_layerName = selectedText(IDC_LAYCHG_LAYER);
    return true;
}

void dlgLayChg::showCaptions(const wchar_t* caption, const wchar_t* label)
{
    SetWindowText(caption);
    SetDlgItemText(IDC_LAYCHG_LABEL, label);
}
