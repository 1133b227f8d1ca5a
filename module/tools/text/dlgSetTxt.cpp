/*
 * Runs the text settings dialog over one section, with the field work left to kFields. A request
 * for an angle closes the dialog with its fields kept; the caller picks the angle, puts it among
 * the kept fields and shows the dialog again.
 */
#include "tools/text/dlgSetTxt.h"

#include "resources/text/resource.h"

namespace {

constexpr TextPlacementFields kFields{IDC_SETTXT_LAYER,      IDC_SETTXT_STYLE,     IDC_SETTXT_HEIGHT,
                                      IDC_SETTXT_WIDTH,      IDC_SETTXT_USE_ANGLE, IDC_SETTXT_ANGLE,
                                      IDC_SETTXT_PICK_ANGLE, IDC_SETTXT_FRAME,     IDC_SETTXT_OFFSET};

} // namespace

dlgSetTxt::dlgSetTxt() : SettingsDialog(IDD_SETTXT) {}

BEGIN_MESSAGE_MAP(dlgSetTxt, SettingsDialog)
    ON_BN_CLICKED(IDC_SETTXT_PICK_ANGLE, &dlgSetTxt::onPickAngle)
    ON_BN_CLICKED(IDC_SETTXT_USE_ANGLE, [this] { kFields.enable(*this); })
    ON_BN_CLICKED(IDC_SETTXT_FRAME, [this] { kFields.enable(*this); })
END_MESSAGE_MAP()

void dlgSetTxt::loadSettings()
{
    SetWindowText(m_section == DialogSettingsSection::EditAttText ? L"文字属性編集" : L"文字設定");
    if (m_reopenFlag) {
        kFields.restore(*this, m_kept);
    } else {
        m_settings.keys(m_section).load();
        kFields.show(*this, m_settings);
    }
    m_reopenFlag = false;
}

void dlgSetTxt::onPickAngle()
{
    // The fields are kept unchecked, so half-filled entries survive the pick. The flag tells the
    // caller that this IDOK asks for an angle.
    m_kept = kFields.keep(*this);
    m_reopenFlag = true;
    EndDialog(IDOK);
}

bool dlgSetTxt::validateAndRead()
{
    return kFields.read(*this, m_settings);
}

void dlgSetTxt::saveSettings()
{
    m_settings.keys(m_section).save();
    m_reopenFlag = false;
    // Saved through both key sets: this dialog loads through keys, the text tools through
    // textToolKeys.
    m_settings.textToolKeys(m_section).save();
}
