/*
 * Shows the stored choices for symbols on existing lines, and on OK checks them and takes them
 * over. loadSettings fills the fields from m_settings; validateAndRead returns false at the first
 * wrong field, and otherwise fills m_symbols and m_settings from the same values, so that what is
 * used and what is saved agree.
 */
#include "walls/grid/dlgGridKigou.h"

#include "common/dialogs/ComboBoxes.h"
#include "resources/grid/resource.h"
#include "wrap/database/CVykTextStyle.h"

// The same entries are used to load and to save. A renamed key would lose the value stored under
// its old name.
SettingsKeys GridKigouSettings::keys()
{
    return {DialogSettingsSection::GridKigou,
            {{L"MarkType", MarkType},
             {L"MarkDefault", MarkDefault},
             {L"MarkExtend", MarkExtend},
             {L"MarkTextHeight", MarkTextHeight},
             {L"MarkTextStyle", MarkTextStyle},
             {L"MarkLayerName", MarkLayerName},
             {L"MarkCircleFlag", MarkCircleFlag},
             {L"CreateKobetsuFlg", CreateKobetsuFlg}}};
}

dlgGridKigou::dlgGridKigou() : SettingsDialog(IDD_GRIDKIGOU), m_startField(IDC_GRIDKIGOU_TYPE, IDC_GRIDKIGOU_START) {}

BEGIN_MESSAGE_MAP(dlgGridKigou, SettingsDialog)
    ON_CBN_SELCHANGE(IDC_GRIDKIGOU_TYPE, [this] { m_startField.onStyleChanged(*this); })
    ON_EN_KILLFOCUS(IDC_GRIDKIGOU_START, [this] { m_startField.onStartLeft(*this); })
END_MESSAGE_MAP()

void dlgGridKigou::loadSettings()
{
    m_settings.keys().load();
    showLayerChoice(comboBox(IDC_GRIDKIGOU_LAYER), m_settings.MarkLayerName);
    showTextStyleChoice(comboBox(IDC_GRIDKIGOU_STYLE), m_settings.MarkTextStyle);
    m_symbols.layer = m_settings.MarkLayerName;
    m_startField.load(*this, m_settings.MarkType, m_settings.MarkDefault);
    showNumber(IDC_GRIDKIGOU_EXTEND, m_settings.MarkExtend);
    showNumber(IDC_GRIDKIGOU_HEIGHT, m_settings.MarkTextHeight);
    CheckDlgButton(IDC_GRIDKIGOU_CIRCLE, m_settings.MarkCircleFlag);
    // One flag stands for the pair of buttons, so false selects the fence.
    SelectRadioButton(m_settings.CreateKobetsuFlg ? IDC_GRIDKIGOU_ONE_BY_ONE : IDC_GRIDKIGOU_ALONG_FENCE);
}

bool dlgGridKigou::validateAndRead()
{
    const InputChecker checker;
    int style = 0;
    // read writes m_start directly, but the style goes to a local, which reaches m_symbols only
    // after the checks below.
    if (!m_startField.read(*this, style, m_start)) {
        checker.reportInvalid(GetDlgItemText(IDC_GRIDKIGOU_START_LABEL));
        return false;
    }
    if (!checker.checkEdit(item(IDC_GRIDKIGOU_EXTEND), InputCheckKind::RequiredNonNegative, L"通り芯からの距離") ||
        !checker.checkEdit(item(IDC_GRIDKIGOU_HEIGHT), InputCheckKind::RequiredPositive, L"文字高さ"))
        return false;

    // From here on nothing refuses the input, so the symbol style and the settings change as a
    // whole or not at all.
    m_symbols.labelStyleX = style;
    m_symbols.gap = getEditDistance(item(IDC_GRIDKIGOU_EXTEND));
    m_symbols.textHeight = getEditDistance(item(IDC_GRIDKIGOU_HEIGHT));
    const CString textStyle = selectedText(IDC_GRIDKIGOU_STYLE);
    CVykTextStyle::getIdByName(textStyle, m_symbols.textStyleId);
    m_symbols.layer = selectedText(IDC_GRIDKIGOU_LAYER);
    m_symbols.circled = IsDlgButtonChecked(IDC_GRIDKIGOU_CIRCLE);

    m_settings.MarkType = style;
    // The text and the style are stored as a pair, for load shows the text as a label of that
    // style.
    m_settings.MarkDefault = m_startField.startText(*this);
    m_settings.MarkExtend = m_symbols.gap;
    m_settings.MarkTextHeight = m_symbols.textHeight;
    m_settings.MarkTextStyle = textStyle;
    m_settings.MarkLayerName = m_symbols.layer;
    m_settings.MarkCircleFlag = m_symbols.circled;
    m_settings.CreateKobetsuFlg = IsDlgButtonChecked(IDC_GRIDKIGOU_ONE_BY_ONE);
    return true;
}
