// The lists that recur in the dialogs. A filler appends; a selector falls back on the first item.
#pragma once

#include "common/Units.h"

#include <host/Controls.h>

void fillLayerComboBox(CComboBox& combo);
void fillTextStyleComboBox(CComboBox& combo);
// Minds the case.
void selectComboItemByText(CComboBox& combo, const CString& text);

// Lists whose items stand for numbers. Without a selection the number is -1.
void addComboItem(CComboBox& combo, const CString& text, int value);
int getComboSelectionValue(const CComboBox& combo);
void selectComboItemByValue(CComboBox& combo, int value);

// 0 to 4 decimals.
void fillPrecisionComboBox(CComboBox& combo);
int getPrecisionComboSelection(const CComboBox& combo);
void selectPrecisionComboItem(CComboBox& combo, int decimals);

void fillAreaUnitComboBox(CComboBox& combo);
AreaUnit getAreaUnitComboSelection(const CComboBox& combo);
void selectAreaUnitComboItem(CComboBox& combo, AreaUnit unit);

void fillLengthUnitComboBox(CComboBox& combo);
LengthUnit getLengthUnitComboSelection(const CComboBox& combo);
void selectLengthUnitComboItem(CComboBox& combo, LengthUnit unit);

// Fill and select in one.
void showLayerChoice(CComboBox& combo, const CString& layer);
void showTextStyleChoice(CComboBox& combo, const CString& style);
void showPrecisionChoice(CComboBox& combo, int decimals);
