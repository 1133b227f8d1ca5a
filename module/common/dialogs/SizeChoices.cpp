/*
 * Matches a size with the items of a combo box by value and not by spelling: each item is parsed
 * and compared within the tolerance, so 50 finds "50.0".
 */
#include "common/dialogs/SizeChoices.h"

#include "base/StringUtil.h"
#include "base/Tolerance.h"
#include "common/NumberText.h"
#include "settings/DialogSettings.h"
#include "wrap/geometry/Comparisons.h"

std::optional<double> numberIn(const CString& text)
{
    double value = 0;
    return !text.IsEmpty() && succeeded(parseDouble(text, value)) ? std::optional(value) : std::nullopt;
}

void showSize(CComboBox& combo, std::optional<double> size, SizeMatch match)
{
    // Set first, so that a size without a matching item stays as text.
    combo.SetWindowText(size ? formatNumberTrimmed(*size) : CString());
    for (int i = 0; size && i < combo.GetCount(); ++i) {
        const auto item = numberIn(combo.GetItemText(i));
        if (!item || !isEqualTol(*item, *size, g_dTolerance))
            continue;
        combo.SetCurSel(i);
        // For Last the loop runs on and a later match replaces the selection: 50 among "50", "75",
        // "50.0" ends at index 2.
        if (match == SizeMatch::First)
            break;
    }
}

void showSizeChoice(CComboBox& combo, DialogSettingsSection section, const CString& listKey, double size)
{
    CStringArray choices;
    DialogSettings::readStringList(section, listKey, choices);
    for (const CString& choice : choices)
        combo.AddString(choice);
    showSize(combo, size, SizeMatch::Last);
}
