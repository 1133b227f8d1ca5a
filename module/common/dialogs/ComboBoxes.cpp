#include "common/dialogs/ComboBoxes.h"

#include "common/drawing/TextFitting.h"
#include "wrap/database/CVykLayer.h"

namespace {

// Each item stands for its position among these.
void addNumberedItems(CComboBox& combo, const CStringArray& texts)
{
    for (int i = 0; i < texts.GetSize(); ++i)
        addComboItem(combo, texts[i], i);
}

template <class Test>
void selectFirstThat(CComboBox& combo, Test matches)
{
    int index = 0;
    while (index < combo.GetCount() && !matches(index))
        ++index;
    combo.SetCurSel(index < combo.GetCount() ? index : 0);
}

} // namespace

void fillLayerComboBox(CComboBox& combo)
{
    CStringArray names;
    CVykLayer().getNames(names);
    combo.Clear();
    addNumberedItems(combo, names);
}

void fillTextStyleComboBox(CComboBox& combo)
{
    CStringArray names;
    if (!getTextStyleNames(names))
        return;
    combo.Clear();
    addNumberedItems(combo, names);
}

void selectComboItemByText(CComboBox& combo, const CString& text)
{
    selectFirstThat(combo, [&](int index) { return combo.GetItemText(index) == text; });
}

void addComboItem(CComboBox& combo, const CString& text, int value)
{
    combo.SetItemData(combo.AddString(text), static_cast<DWORD_PTR>(value));
}

int getComboSelectionValue(const CComboBox& combo)
{
    return static_cast<int>(combo.GetItemData(combo.GetCurSel()));
}

void selectComboItemByValue(CComboBox& combo, int value)
{
    selectFirstThat(combo, [&](int index) { return static_cast<int>(combo.GetItemData(index)) == value; });
}

void fillPrecisionComboBox(CComboBox& combo)
{
    combo.Clear();
    addNumberedItems(combo, {L"0", L"0.0", L"0.00", L"0.000", L"0.0000"});
}

int getPrecisionComboSelection(const CComboBox& combo)
{
    return getComboSelectionValue(combo);
}

void selectPrecisionComboItem(CComboBox& combo, int decimals)
{
    selectComboItemByValue(combo, decimals);
}

void fillAreaUnitComboBox(CComboBox& combo)
{
    addNumberedItems(combo, {L"mm2", L"m2", L"坪"});
}

AreaUnit getAreaUnitComboSelection(const CComboBox& combo)
{
    return static_cast<AreaUnit>(getComboSelectionValue(combo));
}

void selectAreaUnitComboItem(CComboBox& combo, AreaUnit unit)
{
    selectComboItemByValue(combo, static_cast<int>(unit));
}

void fillLengthUnitComboBox(CComboBox& combo)
{
    addNumberedItems(combo, {L"mm", L"m"});
}

LengthUnit getLengthUnitComboSelection(const CComboBox& combo)
{
    return static_cast<LengthUnit>(getComboSelectionValue(combo));
}

void selectLengthUnitComboItem(CComboBox& combo, LengthUnit unit)
{
    selectComboItemByValue(combo, static_cast<int>(unit));
}

void showLayerChoice(CComboBox& combo, const CString& layer)
{
    fillLayerComboBox(combo);
    selectComboItemByText(combo, layer);
}

void showTextStyleChoice(CComboBox& combo, const CString& style)
{
    fillTextStyleComboBox(combo);
    selectComboItemByText(combo, style);
}

void showPrecisionChoice(CComboBox& combo, int decimals)
{
    fillPrecisionComboBox(combo);
    selectPrecisionComboItem(combo, decimals);
}
