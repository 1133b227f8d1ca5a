/*
 * Shows one layer list for each entry of kAutoLayKinds and stores the chosen names under the
 * entries' keys. The dialog keeps no members of its own: the settings section holds the choices
 * before and after.
 */
#include "tools/layer/dlgAutoLay.h"

#include "resources/layer/resource.h"
#include "settings/DialogSettings.h"
#include "tools/layer/AutoLayKinds.h"
#include "wrap/database/CVykLayer.h"

dlgAutoLay::dlgAutoLay() : SettingsDialog(IDD_AUTOLAY) {}

// The combo boxes sort, so each item goes in at the end to keep the list's order.
void dlgAutoLay::loadSettings()
{
    CStringArray layers;
    CVykLayer().getNames(layers);
    for (const AutoLayKind& kind : kAutoLayKinds) {
        CComboBox& combo = *static_cast<CComboBox*>(GetDlgItem(kind.comboId));
        if (layers.IsEmpty())
            continue;
        // Placed at index 0, which is also the starting index below, so a stored name that is no
        // longer a layer, or none at all, shows as "leave".
        combo.InsertString(-1, kLeaveLayer);
        for (const CString& layer : layers)
            combo.InsertString(-1, layer);
        CString stored;
        DialogSettings::readString(DialogSettingsSection::AutoLay, kind.key, stored);
        int index = 0;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString item;
            combo.GetLBText(i, item);
            if (item == stored) {
                index = i;
                break;
            }
        }
        combo.SetCurSel(index);
    }
}

void dlgAutoLay::saveSettings()
{
    // The name is stored, not its position, so a choice still holds when layers are added or
    // removed.
    for (const AutoLayKind& kind : kAutoLayKinds)
        DialogSettings::writeString(DialogSettingsSection::AutoLay, kind.key, selectedText(kind.comboId));
}
