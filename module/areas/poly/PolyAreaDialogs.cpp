/*
 * Fills the controls of the two settings dialogs from their records and reads them back. Each
 * group of number controls is described by a set of control ids and a set of references into the
 * record, so one pair of templates serves area and perimeter in both dialogs. loadSettings
 * refreshes the member record from the settings file before showing it. validateAndRead works on a
 * copy and assigns it only at the end, so a rejected input leaves the record as it was;
 * saveSettings writes the member and therefore has to come after it.
 */
#include "areas/poly/PolyAreaDialogs.h"

#include "common/dialogs/ComboBoxes.h"
#include "resources/polyarea/resource.h"

namespace {

constexpr const wchar_t* kTextHeightLabel = L"文字サイズ";

// In the order of PolyListType, since the index is cast to the enum and back: 0 is the area, 1 the
// perimeter, 2 both. A new type needs its button at the matching place.
constexpr int kListTypeButtons[] = {IDC_POLYLIST_AREA, IDC_POLYLIST_PERIMETER, IDC_POLYLIST_BOTH};

// The four controls that say how one kind of number is printed.
struct NumberControls {
    // The constants below fill these by position, and all four are int, so the compiler would not
    // notice two ids being swapped.
    int precision;
    int round;
    int unitShown;
    int unit;
};

// How one kind of number is printed, as the settings record holds it.
template <class Unit>
struct NumberFields {
    // References into a settings record: reading the controls writes straight into it, even
    // through a const NumberFields. The record has to outlive this struct.
    int& precision;
    bool& round;
    bool& unitShown;
    Unit& unit;
};

// The overloads of showUnit and readUnit let the templates below pick the right combo box helpers
// from the type of the unit. The list is filled first, because an item can be selected only once
// it is there.
void showUnit(CComboBox& combo, AreaUnit unit)
{
    fillAreaUnitComboBox(combo);
    selectAreaUnitComboItem(combo, unit);
}

void showUnit(CComboBox& combo, LengthUnit unit)
{
    fillLengthUnitComboBox(combo);
    selectLengthUnitComboItem(combo, unit);
}

void readUnit(const CComboBox& combo, AreaUnit& unit)
{
    unit = getAreaUnitComboSelection(combo);
}

void readUnit(const CComboBox& combo, LengthUnit& unit)
{
    unit = getLengthUnitComboSelection(combo);
}

template <class Unit>
void showNumberControls(CDialog& dialog, const NumberControls& ids, const NumberFields<Unit>& fields)
{
    showPrecisionChoice(dialog.comboBox(ids.precision), fields.precision);
    dialog.CheckDlgButton(ids.round, fields.round);
    dialog.CheckDlgButton(ids.unitShown, fields.unitShown);
    showUnit(dialog.comboBox(ids.unit), fields.unit);
}

template <class Unit>
void readNumberControls(const CDialog& dialog, const NumberControls& ids, const NumberFields<Unit>& fields)
{
    // Nothing is checked here, so the fields must belong to a copy that the caller can still
    // discard.
    fields.precision = getPrecisionComboSelection(dialog.comboBox(ids.precision));
    fields.round = dialog.IsDlgButtonChecked(ids.round);
    fields.unitShown = dialog.IsDlgButtonChecked(ids.unitShown);
    readUnit(dialog.comboBox(ids.unit), fields.unit);
}

// Both records name these fields alike.
template <class Settings>
NumberFields<AreaUnit> areaFields(Settings& s)
{
    return {s.precision, s.roundFlag, s.unitFlag, s.areaUnit};
}

template <class Settings>
NumberFields<LengthUnit> perimeterFields(Settings& s)
{
    // The order follows the members of NumberFields. The two flags are both bool&, so a swap would
    // compile and mix up rounding with the showing of the unit.
    return {s.perimeterPrecision, s.perimeterRoundFlag, s.perimeterUnitFlag, s.lengthUnit};
}

constexpr NumberControls kDefinitionArea{IDC_POLYAREA_PRECISION, IDC_POLYAREA_ROUND, IDC_POLYAREA_UNIT_SHOWN,
                                         IDC_POLYAREA_AREA_UNIT};
constexpr NumberControls kDefinitionPerimeter{IDC_POLYAREA_PERIMETER_PRECISION, IDC_POLYAREA_PERIMETER_ROUND,
                                              IDC_POLYAREA_PERIMETER_UNIT_SHOWN, IDC_POLYAREA_LENGTH_UNIT};
constexpr NumberControls kTableArea{IDC_POLYLIST_PRECISION, IDC_POLYLIST_ROUND, IDC_POLYLIST_UNIT_SHOWN,
                                    IDC_POLYLIST_AREA_UNIT};
constexpr NumberControls kTablePerimeter{IDC_POLYLIST_PERIMETER_PRECISION, IDC_POLYLIST_PERIMETER_ROUND,
                                         IDC_POLYLIST_PERIMETER_UNIT_SHOWN, IDC_POLYLIST_LENGTH_UNIT};

} // namespace

dlgPolyAreaSet::dlgPolyAreaSet() : SettingsDialog(IDD_POLYAREASET) {}

void dlgPolyAreaSet::loadSettings()
{
    // Reads the file into the record through the references that keys() holds, so the controls
    // start from the saved values and not from those of an earlier use of the object.
    m_settings.keys().load();
    showLayerChoice(comboBox(IDC_POLYAREA_LINE_LAYER), m_settings.lineLayer);
    showLayerChoice(comboBox(IDC_POLYAREA_TEXT_LAYER), m_settings.textLayer);
    showTextStyleChoice(comboBox(IDC_POLYAREA_TEXT_STYLE), m_settings.textStyle);
    showNumber(IDC_POLYAREA_TEXT_HEIGHT, m_settings.textHeight);
    CheckDlgButton(IDC_POLYAREA_CATEGORY, m_settings.categoryFlag);
    CheckDlgButton(IDC_POLYAREA_SYMBOL, m_settings.symbolFlag);
    CheckDlgButton(IDC_POLYAREA_AREA, m_settings.areaFlag);
    CheckDlgButton(IDC_POLYAREA_PERIMETER, m_settings.perimeterFlag);
    showNumberControls(*this, kDefinitionArea, areaFields(m_settings));
    showNumberControls(*this, kDefinitionPerimeter, perimeterFields(m_settings));
}

bool dlgPolyAreaSet::validateAndRead()
{
    PolyAreaDefinitionSettings read = m_settings;
    read.lineLayer = selectedText(IDC_POLYAREA_LINE_LAYER);
    read.textLayer = selectedText(IDC_POLYAREA_TEXT_LAYER);
    read.textStyle = selectedText(IDC_POLYAREA_TEXT_STYLE);
    // The text height is the one input that can be rejected, and the return leaves m_settings as
    // it was.
    if (!readNumber(IDC_POLYAREA_TEXT_HEIGHT, InputCheckKind::RequiredPositive, kTextHeightLabel, read.textHeight))
        return false;
    read.categoryFlag = IsDlgButtonChecked(IDC_POLYAREA_CATEGORY);
    read.symbolFlag = IsDlgButtonChecked(IDC_POLYAREA_SYMBOL);
    read.areaFlag = IsDlgButtonChecked(IDC_POLYAREA_AREA);
    read.perimeterFlag = IsDlgButtonChecked(IDC_POLYAREA_PERIMETER);
    readNumberControls(*this, kDefinitionArea, areaFields(read));
    readNumberControls(*this, kDefinitionPerimeter, perimeterFields(read));
    m_settings = read;
    return true;
}

CdlgPolyAreaListSet::CdlgPolyAreaListSet() : SettingsDialog(IDD_POLYAREALISTSET) {}

void CdlgPolyAreaListSet::loadSettings()
{
    m_settings.keys().load();
    showLayerChoice(comboBox(IDC_POLYLIST_LAYER), m_settings.layer);
    showTextStyleChoice(comboBox(IDC_POLYLIST_TEXT_STYLE), m_settings.textStyle);
    showNumber(IDC_POLYLIST_TEXT_HEIGHT, m_settings.textHeight);
    // The stored number may lie outside the enum. As an unsigned value -1 becomes huge, so one
    // comparison catches both ends, and such a record shows the area button.
    const auto type = static_cast<std::size_t>(m_settings.listType);
    SelectRadioButton(type < std::size(kListTypeButtons) ? kListTypeButtons[type] : IDC_POLYLIST_AREA);
    showNumberControls(*this, kTableArea, areaFields(m_settings));
    showNumberControls(*this, kTablePerimeter, perimeterFields(m_settings));
}

bool CdlgPolyAreaListSet::validateAndRead()
{
    PolyAreaTableSettings read = m_settings;
    read.layer = selectedText(IDC_POLYLIST_LAYER);
    read.textStyle = selectedText(IDC_POLYLIST_TEXT_STYLE);
    if (!readNumber(IDC_POLYLIST_TEXT_HEIGHT, InputCheckKind::RequiredPositive, kTextHeightLabel, read.textHeight))
        return false;
    // Stays in force if no button is checked. Otherwise the position of the checked button is the
    // type: the third, index 2, gives AreaAndPerimeter.
    read.listType = PolyListType::Area;
    for (std::size_t i = 0; i < std::size(kListTypeButtons); ++i) {
        if (IsDlgButtonChecked(kListTypeButtons[i]))
            read.listType = static_cast<PolyListType>(i);
    }
    readNumberControls(*this, kTableArea, areaFields(read));
    readNumberControls(*this, kTablePerimeter, perimeterFields(read));
    // Reached only with a valid height, so settings() hands out either the old record or a
    // completely read one.
    m_settings = read;
    return true;
}
