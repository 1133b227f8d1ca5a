/*
 * Keeps three table settings, which reach the members from the stored keys, with or without the
 * dialog being shown, and from the controls when it is confirmed.
 */
#include "fittings/tategu/dlgTateguListSet.h"

#include "common/dialogs/ComboBoxes.h"
#include "resources/tategu/resource.h"

dlgTateguListSet::dlgTateguListSet() : SettingsDialog(IDD_TATEGULISTSET) {}

SettingsKeys dlgTateguListSet::keys()
{
    return {DialogSettingsSection::TateguListSet,
            {{L"CreateLayer", m_layer}, {L"TextStyle", m_textStyle}, {L"TextHeight", m_textHeight}}};
}

void dlgTateguListSet::load()
{
    keys().load();
}

void dlgTateguListSet::loadSettings()
{
    load();
    showLayerChoice(comboBox(IDC_TATEGULISTSET_LAYER), m_layer);
    showTextStyleChoice(comboBox(IDC_TATEGULISTSET_TEXT_STYLE), m_textStyle);
    showNumber(IDC_TATEGULISTSET_TEXT_HEIGHT, m_textHeight);
}

bool dlgTateguListSet::validateAndRead()
{
    // Held back until the size has passed, so that a refused size leaves the layer and style
    // members as they were.
    const CString layer = selectedText(IDC_TATEGULISTSET_LAYER);
    const CString textStyle = selectedText(IDC_TATEGULISTSET_TEXT_STYLE);
    if (!readNumber(IDC_TATEGULISTSET_TEXT_HEIGHT, InputCheckKind::RequiredPositive, CString(L"文字サイズ"),
                    m_textHeight))
        return false;
    m_layer = layer;
    m_textStyle = textStyle;
    return true;
}
