#include "areas/floor/dlgYukaAreaSet.h"

#include "base/ModuleInstance.h"
#include "common/dialogs/ComboBoxes.h"
#include "resources/floor/resource.h"

namespace {

constexpr const wchar_t* kTextSize = L"文字サイズ";
constexpr const wchar_t* kSymbolSize = L"記号サイズ";

void showLengthUnit(CDialog& dialog, int unit, int mmButton, int mButton)
{
    dialog.CheckDlgButton(mmButton, unit == 0);
    dialog.CheckDlgButton(mButton, unit != 0);
}

} // namespace

// ---- 床面積定義設定

BEGIN_MESSAGE_MAP(dlgYukaAreaSet, SettingsDialog)
    ON_BN_CLICKED(IDC_YUKA_SYMBOL, &dlgYukaAreaSet::onSymbolCheckClicked)
END_MESSAGE_MAP()

dlgYukaAreaSet::dlgYukaAreaSet() : SettingsDialog(IDD_YUKAAREASET) {}

void dlgYukaAreaSet::loadSettings()
{
    m_settings.keys().load();
    showLayerChoice(comboBox(IDC_YUKA_LAYER), m_settings.ListLayer);
    showTextStyleChoice(comboBox(IDC_YUKA_STYLE), m_settings.ListStyle);
    showPrecisionChoice(comboBox(IDC_YUKA_PRECISION), m_settings.Precision);
    showLayerChoice(comboBox(IDC_YUKA_SYMBOL_LAYER), m_settings.KigouLayer);
    showTextStyleChoice(comboBox(IDC_YUKA_SYMBOL_STYLE), m_settings.KigouStyle);
    showNumber(IDC_YUKA_HEIGHT, m_settings.ListTextHeight);
    showNumber(IDC_YUKA_SYMBOL_HEIGHT, m_settings.KigouTextHeight);
    showNumber(IDC_YUKA_SYMBOL_SIZE, m_settings.KigouSize);
    CheckDlgButton(IDC_YUKA_ROUND, m_settings.RoundFlag);
    showLengthUnit(*this, m_settings.AreaType, IDC_YUKA_MM, IDC_YUKA_M);
    CheckDlgButton(IDC_YUKA_SYMBOL, m_settings.KigouFlag);
    onSymbolCheckClicked();
}

void dlgYukaAreaSet::onSymbolCheckClicked()
{
    enableAll({IDC_YUKA_SYMBOL_LAYER, IDC_YUKA_SYMBOL_STYLE, IDC_YUKA_SYMBOL_HEIGHT, IDC_YUKA_SYMBOL_SIZE},
              IsDlgButtonChecked(IDC_YUKA_SYMBOL));
}

bool dlgYukaAreaSet::validateAndRead()
{
    const InputChecker checker;
    const auto check = [&](int editId, int groupId, const CString& label) {
        return checker.checkEditGroupLabel(item(editId), InputCheckKind::RequiredPositive, item(groupId), label);
    };
    FloorDefinitionSettings& s = m_settings;
    s.ListLayer = selectedText(IDC_YUKA_LAYER);
    s.ListStyle = selectedText(IDC_YUKA_STYLE);
    if (!check(IDC_YUKA_HEIGHT, IDC_YUKA_GROUP, kTextSize))
        return false;
    s.ListTextHeight = getEditDistance(item(IDC_YUKA_HEIGHT));
    s.Precision = getPrecisionComboSelection(comboBox(IDC_YUKA_PRECISION));
    s.RoundFlag = IsDlgButtonChecked(IDC_YUKA_ROUND);
    s.AreaType = IsDlgButtonChecked(IDC_YUKA_MM) ? 0 : 1;
    s.KigouFlag = IsDlgButtonChecked(IDC_YUKA_SYMBOL);
    s.KigouLayer = selectedText(IDC_YUKA_SYMBOL_LAYER);
    s.KigouStyle = selectedText(IDC_YUKA_SYMBOL_STYLE);
    if (!check(IDC_YUKA_SYMBOL_HEIGHT, IDC_YUKA_SYMBOL, kTextSize) ||
        !check(IDC_YUKA_SYMBOL_SIZE, IDC_YUKA_SYMBOL, kSymbolSize))
        return false;
    s.KigouTextHeight = getEditDistance(item(IDC_YUKA_SYMBOL_HEIGHT));
    s.KigouSize = getEditDistance(item(IDC_YUKA_SYMBOL_SIZE));
    return true;
}

// ---- 床面積表設定, 面積表示(ポリライン)設定

dlgAreaBaseSet::dlgAreaBaseSet() : SettingsDialog(IDD_AREABASESET) {}

bool dlgAreaBaseSet::setSection(DialogSettingsSection section)
{
    if (!AreaBaseSettings::isSection(section))
        return false;
    m_section = section;
    return true;
}

BOOL dlgAreaBaseSet::OnInitDialog()
{
    if (!m_section)
        return FALSE;
    SetWindowText(loadString(isLabelSection() ? IDS_AREABASE_LABEL_CAPTION : IDS_AREABASE_TABLE_CAPTION));
    SetDlgItemText(IDC_AREABASE_GROUP,
                   loadString(isLabelSection() ? IDS_AREABASE_LABEL_GROUP : IDS_AREABASE_TABLE_GROUP));
    item(IDC_AREABASE_SHOW_UNIT).ShowWindow(isLabelSection() ? SW_SHOW : SW_HIDE);
    return SettingsDialog::OnInitDialog();
}

void dlgAreaBaseSet::loadSettings()
{
    m_settings.load(*m_section);
    const AreaLabelSettings& label = m_settings.label;
    showLayerChoice(comboBox(IDC_AREABASE_LAYER), label.layer);
    showTextStyleChoice(comboBox(IDC_AREABASE_STYLE), label.textStyle);
    showPrecisionChoice(comboBox(IDC_AREABASE_PRECISION), label.precision);
    CComboBox& units = comboBox(IDC_AREABASE_UNIT);
    fillAreaUnitComboBox(units);
    selectAreaUnitComboItem(units, AreaUnit{label.unitMode});
    showNumber(IDC_AREABASE_HEIGHT, label.textHeight);
    CheckDlgButton(IDC_AREABASE_ROUND, label.roundFlag);
    if (isLabelSection())
        CheckDlgButton(IDC_AREABASE_SHOW_UNIT, m_settings.DispAreaTypeFlag);
}

bool dlgAreaBaseSet::validateAndRead()
{
    if (!m_section)
        return false;
    AreaLabelSettings& label = m_settings.label;
    label.layer = selectedText(IDC_AREABASE_LAYER);
    label.textStyle = selectedText(IDC_AREABASE_STYLE);
    if (!readNumber(IDC_AREABASE_HEIGHT, InputCheckKind::RequiredPositive, kTextSize, label.textHeight))
        return false;
    label.precision = getPrecisionComboSelection(comboBox(IDC_AREABASE_PRECISION));
    label.roundFlag = IsDlgButtonChecked(IDC_AREABASE_ROUND);
    label.unitMode = static_cast<int>(getAreaUnitComboSelection(comboBox(IDC_AREABASE_UNIT)));
    if (isLabelSection())
        m_settings.DispAreaTypeFlag = IsDlgButtonChecked(IDC_AREABASE_SHOW_UNIT);
    return true;
}
