/*
 * Asks for the texts, layer, text style, size and layout of a symbol. loadSettings brings
 * m_settings from the stored keys into the controls; validateAndRead brings it back and looks up
 * the id of the text style. placeSymbols works from these two members alone, so they have to be
 * read from the controls before it is called.
 */
#include "fittings/tategu/dlgTateguKigou.h"

#include "common/dialogs/ComboBoxes.h"
#include "resources/tategu/resource.h"
#include "wrap/database/CVykTextStyle.h"

namespace {

constexpr int kLayoutButtons[] = {IDC_TATEGUKIGOU_MARK_ON_TOP, IDC_TATEGUKIGOU_NUMBER_ON_TOP};

// The choices of the list, and the stored text selected among them (the last that equals it) or else typed in.
void showChoice(CComboBox& combo, const wchar_t* listKey, const CString& stored)
{
    CStringArray choices;
    DialogSettings::readStringList(DialogSettingsSection::TateguKigou, listKey, choices);
    int match = -1;
    for (const CString& choice : choices) {
        const int index = combo.AddString(choice);
        if (choice == stored)
            match = index;
    }
    if (match >= 0)
        combo.SetCurSel(match);
    else
        combo.SetWindowText(stored);
}

} // namespace

// One list serves both load and save, so a field added here is stored and restored alike. The
// entries stand for the fields themselves: keys().load() fills the struct.
SettingsKeys FittingSymbolSettings::keys()
{
    return {DialogSettingsSection::TateguKigou,
            {{L"Kigou", mark},
             {L"Number", number},
             {L"Performance", performance},
             {L"CreateLayer", layer},
             {L"TextStyle", textStyle},
             {L"TextSize", size},
             {L"KigouType", markOnTop}}};
}

dlgTateguKigou::dlgTateguKigou() : SettingsDialog(IDD_TATEGUKIGOU) {}

bool dlgTateguKigou::placeSymbols() const
{
    return placeFittingSymbols(m_settings, m_textStyleId, /*largeOnly=*/true);
}

BEGIN_MESSAGE_MAP(dlgTateguKigou, SettingsDialog)
    ON_BN_CLICKED(kLayoutButtons, &dlgTateguKigou::showPreview)
END_MESSAGE_MAP()

void dlgTateguKigou::loadSettings()
{
    // The lists are filled before the stored layer and style are selected, as a text can only be
    // selected once it is there.
    fillLayerComboBox(comboBox(IDC_TATEGUKIGOU_LAYER));
    fillTextStyleComboBox(comboBox(IDC_TATEGUKIGOU_TEXT_STYLE));
    m_settings.keys().load();
    showChoice(comboBox(IDC_TATEGUKIGOU_MARK), L"KigouList", m_settings.mark);
    showChoice(comboBox(IDC_TATEGUKIGOU_PERFORMANCE), L"PerformanceList", m_settings.performance);
    SetDlgItemText(IDC_TATEGUKIGOU_NUMBER, m_settings.number);
    selectComboItemByText(comboBox(IDC_TATEGUKIGOU_LAYER), m_settings.layer);
    selectComboItemByText(comboBox(IDC_TATEGUKIGOU_TEXT_STYLE), m_settings.textStyle);
    showNumber(IDC_TATEGUKIGOU_SIZE, m_settings.size);
    SelectRadioButton(m_settings.markOnTop ? IDC_TATEGUKIGOU_MARK_ON_TOP : IDC_TATEGUKIGOU_NUMBER_ON_TOP);
    showPreview();
}

void dlgTateguKigou::showPreview()
{
    picture(IDC_TATEGUKIGOU_PREVIEW)
        .SetBitmap(IsDlgButtonChecked(IDC_TATEGUKIGOU_MARK_ON_TOP) ? IDB_TATEGUKIGOU_MARK_ON_TOP
                                                                   : IDB_TATEGUKIGOU_NUMBER_ON_TOP);
}

bool dlgTateguKigou::validateAndRead()
{
    m_settings.mark = GetDlgItemText(IDC_TATEGUKIGOU_MARK);
    m_settings.number = GetDlgItemText(IDC_TATEGUKIGOU_NUMBER);
    m_settings.performance = GetDlgItemText(IDC_TATEGUKIGOU_PERFORMANCE);
    m_settings.layer = selectedText(IDC_TATEGUKIGOU_LAYER);
    m_settings.textStyle = selectedText(IDC_TATEGUKIGOU_TEXT_STYLE);
    // Cleared first, so that a name the drawing lacks does not leave the id of an earlier reading
    // behind.
    m_textStyleId.setNull();
    CVykTextStyle::getIdByName(m_settings.textStyle, m_textStyleId);
    // Only the size can refuse the dialog; the texts may be empty.
    if (!readNumber(IDC_TATEGUKIGOU_SIZE, InputCheckKind::RequiredPositive, CString(L"円サイズ"), m_settings.size))
        return false;
    m_settings.markOnTop = IsDlgButtonChecked(IDC_TATEGUKIGOU_MARK_ON_TOP);
    return true;
}
