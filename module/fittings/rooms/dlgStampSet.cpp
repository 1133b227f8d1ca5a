#include "fittings/rooms/dlgStampSet.h"

#include "base/Tolerance.h"
#include "common/dialogs/ComboBoxes.h"
#include "resources/rooms/resource.h"

#include <numbers>

namespace {

constexpr TextPositionCode kPositions[] = {
    {L"左下", 0, 1},   {L"左中", 0, 2}, {L"左上", 0, 3}, {L"中央下", 1, 1}, {L"中央", 1, 2},
    {L"中央上", 1, 3}, {L"右下", 2, 1}, {L"右中", 2, 2}, {L"右上", 2, 3},
};

constexpr TextPlacementFields kFields{IDC_STAMPSET_LAYER,      IDC_STAMPSET_STYLE,     IDC_STAMPSET_HEIGHT,
                                      IDC_STAMPSET_WIDTH,      IDC_STAMPSET_USE_ANGLE, IDC_STAMPSET_ANGLE,
                                      IDC_STAMPSET_PICK_ANGLE, IDC_STAMPSET_FRAME,     IDC_STAMPSET_OFFSET};

} // namespace

dlgStampSet::dlgStampSet() : TabbedSettingsDialog(IDD_STAMPSET)
{
    m_namePage.setSectionId(DialogSettingsSection::StampNames);
    addPage(IDS_STAMPSET_TEXT_TAB, IDD_STAMP_NAMES, m_namePage);
    addPage(IDS_STAMPSET_SET_TAB, IDD_STAMPSETCHILD, m_setPage);
}

BEGIN_MESSAGE_MAP(dlgStampSet, TabbedSettingsDialog)
    ON_BN_CLICKED(IDC_STAMPSET_ANGLE_COMMAND, &dlgStampSet::onAnglePickCommand)
END_MESSAGE_MAP()

BOOL dlgStampSet::OnInitDialog()
{
    const bool reopened = m_setPage.isReopenRequested();
    TabbedSettingsDialog::OnInitDialog();
    if (reopened)
        SetActiveTab(1);
    return TRUE;
}

void dlgStampSet::onAnglePickCommand()
{
    SetActiveTab(0);
    m_namePage.stashControls();
    m_setPage.stashControls();
    EndDialog(IDOK);
}

double dlgStampSet::getAngle() const
{
    return std::numbers::pi * m_setPage.settings().Angle / 180;
}

bool dlgStampSet::isAngleBelowTolerance() const
{
    return getAngle() < -g_dTolerance;
}

BEGIN_MESSAGE_MAP(dlgChildStampSet, SettingsPage)
    ON_BN_CLICKED(IDC_STAMPSET_PICK_ANGLE, &dlgChildStampSet::onAnglePick)
    ON_BN_CLICKED(IDC_STAMPSET_FRAME, &dlgChildStampSet::onFrameCheck)
    ON_BN_CLICKED(IDC_STAMPSET_USE_ANGLE, &dlgChildStampSet::onAngleCheck)
END_MESSAGE_MAP()

void dlgChildStampSet::onAngleCheck()
{
    kFields.enable(*this);
}

void dlgChildStampSet::onFrameCheck()
{
    kFields.enable(*this);
}

void dlgChildStampSet::loadSettings()
{
    CComboBox& positions = comboBox(IDC_STAMPSET_POSITION);
    for (const TextPositionCode& position : kPositions)
        positions.AddString(position.text);
    if (m_reopenFlag) {
        kFields.restore(*this, m_kept);
        selectComboItemByText(positions, m_keptPosition);
    } else {
        m_settings.keys(DialogSettingsSection::StampNames).load();
        DialogSettings::readString(DialogSettingsSection::StampNames, L"TextPos", m_textPos);
        kFields.show(*this, m_settings);
        selectComboItemByText(positions, m_textPos);
    }
    m_reopenFlag = false;
}

void dlgChildStampSet::stashControls()
{
    m_kept = kFields.keep(*this);
    m_keptPosition = selectedText(IDC_STAMPSET_POSITION);
}

void dlgChildStampSet::onAnglePick()
{
    m_reopenFlag = true;
    stashControls();
    GetParent()->SendCommand(IDC_STAMPSET_ANGLE_COMMAND);
}

void dlgChildStampSet::readTextPosition()
{
    for (const TextPositionCode& position : kPositions) {
        if (m_textPos == position.text) {
            m_horizontalMode = position.horizontalMode;
            m_verticalMode = position.verticalMode;
        }
    }
}

bool dlgChildStampSet::validateAndRead()
{
    m_textPos = selectedText(IDC_STAMPSET_POSITION);
    readTextPosition();
    return kFields.read(*this, m_settings);
}

void dlgChildStampSet::saveSettings()
{
    const DialogSettingsSection section = DialogSettingsSection::StampNames;
    DialogSettings::writeString(section, L"CreateLayer", m_settings.CreateLayer);
    DialogSettings::writeString(section, L"TextStyle", m_settings.TextStyle);
    DialogSettings::writeString(section, L"TextPos", m_textPos);
    m_settings.keys(section).save();
    m_settings.textToolKeys(DialogSettingsSection::StampSet).save();
}
