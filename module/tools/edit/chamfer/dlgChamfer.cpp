#include "tools/edit/chamfer/dlgChamfer.h"

#include "resources/edit/resource.h"
#include "settings/DialogSettings.h"

namespace {

constexpr auto kSection = DialogSettingsSection::Chamfer;

double readNumberOrZero(const CString& key)
{
    double value = 0;
    DialogSettings::readDouble(kSection, key, value);
    return value;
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
    m_settings.L1 = readNumberOrZero(L"L1");
    m_settings.L2 = readNumberOrZero(L"L2");
    m_settings.L = readNumberOrZero(L"L");
    showMode(m_settings.MenkiriFlag);
    showNumber(IDC_CHAMFER_L1, m_settings.L1);
    showNumber(IDC_CHAMFER_L2, m_settings.L2);
    showNumber(IDC_CHAMFER_L, m_settings.L);
}

void dlgChamfer::showMode(bool byDistances)
{
    enableAll({IDC_CHAMFER_L1, IDC_CHAMFER_L2}, byDistances);
    enableAll({IDC_CHAMFER_L}, !byDistances);
    CheckDlgButton(IDC_CHAMFER_BY_DISTANCES, byDistances ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CHAMFER_BY_EDGE, byDistances ? BST_UNCHECKED : BST_CHECKED);
    m_settings.MenkiriFlag = byDistances;
}

bool dlgChamfer::validateAndRead()
{
    constexpr auto kind = InputCheckKind::RequiredNonNegative;
    if (IsDlgButtonChecked(IDC_CHAMFER_BY_DISTANCES)) {
        if (!readNumber(IDC_CHAMFER_L1, kind, CString(L"面取り距離:L1"), m_settings.L1) ||
            !readNumber(IDC_CHAMFER_L2, kind, CString(L"面取り距離:L2"), m_settings.L2))
            return false;
    } else if (!readNumber(IDC_CHAMFER_L, kind, CString(L"角切り距離:L"), m_settings.L)) {
        return false;
    }
    return true;
}

void dlgChamfer::saveSettings()
{
    DialogSettings::writeBool(kSection, L"MenkiriFlag", m_settings.MenkiriFlag);
    DialogSettings::writeDouble(kSection, L"L1", m_settings.L1);
    DialogSettings::writeDouble(kSection, L"L2", m_settings.L2);
    DialogSettings::writeDouble(kSection, L"L", m_settings.L);
}
