// Editable combo boxes that offer the usual sizes, from a list in the settings file, and take any other as text.
#pragma once

#include "settings/DialogSettingsSection.h"

#include <host/Controls.h>

#include <optional>

// Nothing for an empty text, or one that is not wholly a number.
std::optional<double> numberIn(const CString& text);

// Which of several items that read as the same size is selected.
enum class SizeMatch { First, Last };

// By an item that reads as the size, or else as text. Without a size the field is emptied.
void showSize(CComboBox& combo, std::optional<double> size, SizeMatch match = SizeMatch::First);

// Fills the list from the key, and shows the size by its last match.
void showSizeChoice(CComboBox& combo, DialogSettingsSection section, const CString& listKey, double size);
