/*
 * Links the chamfer settings to the dialog's controls and to their stored section. Loading fills
 * the fields and sets the mode, the two buttons switch it through showMode, validation reads back
 * the fields of the chosen mode, and saving writes both modes' values. The layer is neither loaded
 * nor stored here and stays as setSettings gave it.
 */
#include "tools/edit/chamfer/dlgChamfer.h"

#include "resources/edit/resource.h"
#include "settings/DialogSettings.h"

#include <host/MessageBox.h>

namespace {

constexpr auto kSection = DialogSettingsSection::Chamfer;
// Beyond this a distance is no drafting value and its points lose all precision.
constexpr double kLargestDistance = 1e15;

double readNumberOrZero(const CString& key)
{
    double value = 0;
    DialogSettings::readDouble(kSection, key, value);
    return value;
}

bool isWithinRange(double value, const CString& label)
{
    // The limit itself passes. The lower bound is left to readNumber, which readDistance calls
    // first.
    if (value <= kLargestDistance)
        return true;
    AfxMessageBox(label + L"には1E+15を超える値は入力できません");
    return false;
}

} // namespace

BEGIN_MESSAGE_MAP(dlgChamfer, SettingsDialog)
    ON_BN_CLICKED(IDC_CHAMFER_BY_DISTANCES, [this] { showMode(true); })
    ON_BN_CLICKED(IDC_CHAMFER_BY_EDGE, [this] { showMode(false); })
END_MESSAGE_MAP()

dlgChamfer::dlgChamfer() : SettingsDialog(IDD_CHAMFER) {}

void dlgChamfer::loadSettings()
{
    setDialogIcon(*this);
    DialogSettings::readBool(kSection, L"MenkiriFlag", m_settings.MenkiriFlag);
    // The stored lengths replace those handed in through setSettings.
    m_settings.L1 = readNumberOrZero(L"L1");
    m_settings.L2 = readNumberOrZero(L"L2");
    m_settings.L = readNumberOrZero(L"L");
    showMode(m_settings.MenkiriFlag);
    showNumber(IDC_CHAMFER_L1, m_settings.L1);
    showNumber(IDC_CHAMFER_L2, m_settings.L2);
    showNumber(IDC_CHAMFER_L, m_settings.L);
}

// Keeps the enabled fields, the buttons and the flag in step, on loading as on a click.
void dlgChamfer::showMode(bool byDistances)
{
    enableAll({IDC_CHAMFER_L1, IDC_CHAMFER_L2}, byDistances);
    enableAll({IDC_CHAMFER_L}, !byDistances);
    CheckDlgButton(IDC_CHAMFER_BY_DISTANCES, byDistances ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CHAMFER_BY_EDGE, byDistances ? BST_UNCHECKED : BST_CHECKED);
    m_settings.MenkiriFlag = byDistances;
}

bool dlgChamfer::readDistance(int id, const CString& label, double& value) const
{
    // Read into a local first, so that a rejected entry leaves the setting unchanged.
    double read = 0;
    if (!readNumber(id, InputCheckKind::RequiredNonNegative, label, read) || !isWithinRange(read, label))
        return false;
    value = read;
    return true;
}

bool dlgChamfer::validateAndRead()
{
    // The other mode's fields are not checked; its lengths stay as loaded and are saved again
    // unchanged.
    if (IsDlgButtonChecked(IDC_CHAMFER_BY_DISTANCES))
        return readDistance(IDC_CHAMFER_L1, L"面取り距離:L1", m_settings.L1) &&
               readDistance(IDC_CHAMFER_L2, L"面取り距離:L2", m_settings.L2);
    return readDistance(IDC_CHAMFER_L, L"角切り距離:L", m_settings.L);
}

void dlgChamfer::saveSettings()
{
    DialogSettings::writeBool(kSection, L"MenkiriFlag", m_settings.MenkiriFlag);
    DialogSettings::writeDouble(kSection, L"L1", m_settings.L1);
    DialogSettings::writeDouble(kSection, L"L2", m_settings.L2);
    DialogSettings::writeDouble(kSection, L"L", m_settings.L);
}
