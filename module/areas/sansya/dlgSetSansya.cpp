/*
 * Carries values between the controls of two dialogs and the settings structs behind them. In each
 * dialog loadSettings fills m_settings from the store and then shows it, and validateAndRead takes
 * the controls back into the same struct, giving false when a number is refused. The units are
 * shown as a pair of buttons but kept as one number, 0 for millimetres and 1 for metres.
 */
#include "areas/sansya/dlgSetSansya.h"

#include "common/dialogs/ComboBoxes.h"
#include "resources/sansya/resource.h"

// ---- 三斜設定

BEGIN_MESSAGE_MAP(dlgSetSansya, SettingsDialog)
    ON_BN_CLICKED(IDC_SETSANSYA_SYMBOL, &dlgSetSansya::onSymbolClicked)
END_MESSAGE_MAP()

dlgSetSansya::dlgSetSansya() : SettingsDialog(IDD_SETSANSYA) {}

void dlgSetSansya::loadSettings()
{
    // Has to come first, since every control below is set from the fields that this fills.
    m_settings.keys().load();
    showLayerChoice(comboBox(IDC_SETSANSYA_LAYER), m_settings.CreateLayer);
    showLayerChoice(comboBox(IDC_SETSANSYA_LINE_LAYER), m_settings.LineLayer);
    showLayerChoice(comboBox(IDC_SETSANSYA_SYMBOL_LAYER), m_settings.KigouLayer);
    showTextStyleChoice(comboBox(IDC_SETSANSYA_STYLE), m_settings.TextStyle);
    showPrecisionChoice(comboBox(IDC_SETSANSYA_PRECISION), m_settings.Precision);
    showNumber(IDC_SETSANSYA_SYMBOL_SIZE, m_settings.KigouSize);
    showNumber(IDC_SETSANSYA_DIM_HEIGHT, m_settings.DimHeight);
    CheckDlgButton(IDC_SETSANSYA_SYMBOL, m_settings.KigouFlag);
    CheckDlgButton(IDC_SETSANSYA_ROUND, m_settings.RoundFlag);
    // Any unit other than 0 shows as metres here.
    CheckDlgButton(IDC_SETSANSYA_M, m_settings.AreaType != 0);
    CheckDlgButton(IDC_SETSANSYA_MM, m_settings.AreaType == 0);
    // Setting a check box from code sends no click, so the handler is called by hand to bring the
    // dependent controls into line with the loaded flag.
    onSymbolClicked();
}

// Greys the four controls that go with the symbol, or enables them again. Their contents stay, and
// validateAndRead reads them in either state.
void dlgSetSansya::onSymbolClicked()
{
    enableAll({IDC_SETSANSYA_SYMBOL_SIZE, IDC_SETSANSYA_DIM_HEIGHT, IDC_SETSANSYA_SYMBOL_LAYER, IDC_SETSANSYA_STYLE},
              IsDlgButtonChecked(IDC_SETSANSYA_SYMBOL));
}

bool dlgSetSansya::validateAndRead()
{
    // Writes straight into the member: when a size is refused, the layers, the style and the
    // symbol flag are already taken over, while precision, rounding and unit keep their former
    // values.
    TriangleDialogSettings& s = m_settings;
    s.CreateLayer = selectedText(IDC_SETSANSYA_LAYER);
    s.LineLayer = selectedText(IDC_SETSANSYA_LINE_LAYER);
    s.KigouLayer = selectedText(IDC_SETSANSYA_SYMBOL_LAYER);
    s.TextStyle = selectedText(IDC_SETSANSYA_STYLE);
    s.KigouFlag = IsDlgButtonChecked(IDC_SETSANSYA_SYMBOL);
    // Both sizes count even when the symbol is off: the lengths take their height from the second.
    if (!readNumber(IDC_SETSANSYA_SYMBOL_SIZE, InputCheckKind::RequiredPositive, IDC_SETSANSYA_SYMBOL_SIZE_LABEL,
                    s.KigouSize) ||
        !readNumber(IDC_SETSANSYA_DIM_HEIGHT, InputCheckKind::RequiredPositive, IDC_SETSANSYA_DIM_HEIGHT_LABEL,
                    s.DimHeight))
        return false;
    s.Precision = getPrecisionComboSelection(comboBox(IDC_SETSANSYA_PRECISION));
    s.RoundFlag = IsDlgButtonChecked(IDC_SETSANSYA_ROUND);
    // Only 0 or 1 comes back from the dialog, whatever other number was loaded.
    s.AreaType = IsDlgButtonChecked(IDC_SETSANSYA_MM) ? 0 : 1;
    return true;
}

// ---- 三斜面積表設定

dlgSetAreaSansya::dlgSetAreaSansya() : SettingsDialog(IDD_SETAREASANSYA) {}

// Works as in the other dialog, but with no control that depends on another.
void dlgSetAreaSansya::loadSettings()
{
    m_settings.keys().load();
    const AreaLabelSettings& label = m_settings.label;
    showLayerChoice(comboBox(IDC_SETAREASANSYA_LAYER), label.layer);
    showTextStyleChoice(comboBox(IDC_SETAREASANSYA_STYLE), label.textStyle);
    showPrecisionChoice(comboBox(IDC_SETAREASANSYA_PRECISION), label.precision);
    showNumber(IDC_SETAREASANSYA_HEIGHT, label.textHeight);
    CheckDlgButton(IDC_SETAREASANSYA_ROUND, label.roundFlag);
    // Only 1 shows as metres here; a 2 would show as millimetres and, left alone, be read back as
    // 0.
    CheckDlgButton(IDC_SETAREASANSYA_M, label.unitMode == 1);
    CheckDlgButton(IDC_SETAREASANSYA_MM, label.unitMode != 1);
}

bool dlgSetAreaSansya::validateAndRead()
{
    AreaLabelSettings& label = m_settings.label;
    // The height is the only input that can be refused. It is read before the rest, so that a
    // refusal leaves the other fields of the label as they were.
    if (!readNumber(IDC_SETAREASANSYA_HEIGHT, InputCheckKind::RequiredPositive, IDC_SETAREASANSYA_HEIGHT_LABEL,
                    label.textHeight))
        return false;
    label.layer = selectedText(IDC_SETAREASANSYA_LAYER);
    label.textStyle = selectedText(IDC_SETAREASANSYA_STYLE);
    label.precision = getPrecisionComboSelection(comboBox(IDC_SETAREASANSYA_PRECISION));
    label.roundFlag = IsDlgButtonChecked(IDC_SETAREASANSYA_ROUND);
    label.unitMode = IsDlgButtonChecked(IDC_SETAREASANSYA_MM) ? 0 : 1;
    return true;
}
