#include "tools/hatch/dlgLine.h"

#include "resources/hatch/resource.h"
#include "settings/DialogSettings.h"

namespace {
constexpr int kDoubleLines = 11;
constexpr int kTripleLines = 12;
} // namespace

dlgLine::dlgLine() : SettingsDialog(IDD_LINE) {}

void dlgLine::setMode(int mode)
{
    if (mode == kDoubleLines)
        m_section = DialogSettingsSection::LineTwo;
    else if (mode == kTripleLines)
        m_section = DialogSettingsSection::LineThree;
}

void dlgLine::loadSettings()
{
    const bool isTriple = m_section == DialogSettingsSection::LineThree;
    SetWindowText(isTriple ? L"三重線" : L"二重線");
    picture(IDC_LINE_PICTURE).SetBitmap(isTriple ? IDB_LINE_THREE : IDB_LINE_TWO);
    int createType = static_cast<int>(m_createType);
    DialogSettings::readDouble(m_section, L"Size1", m_size1);
    DialogSettings::readDouble(m_section, L"Size2", m_size2);
    DialogSettings::readInt(m_section, L"CreateType", createType);
    showNumber(IDC_LINE_SIZE1, m_size1);
    showNumber(IDC_LINE_SIZE2, m_size2);
    const bool objects = createType == static_cast<int>(HatchBoundary::Objects);
    SelectRadioButton(objects ? IDC_LINE_OBJECTS : IDC_LINE_AT_POINT);
}

bool dlgLine::validateAndRead()
{
    if (!readNumber(IDC_LINE_SIZE1, InputCheckKind::RequiredPositive, L"L1", m_size1) ||
        !readNumber(IDC_LINE_SIZE2, InputCheckKind::RequiredPositive, L"L2", m_size2))
        return false;
    m_createType = IsDlgButtonChecked(IDC_LINE_AT_POINT) ? HatchBoundary::InternalPoint : HatchBoundary::Objects;
    return true;
}

void dlgLine::saveSettings()
{
    DialogSettings::writeDouble(m_section, L"Size1", m_size1);
    DialogSettings::writeDouble(m_section, L"Size2", m_size2);
    DialogSettings::writeInt(m_section, L"CreateType", static_cast<int>(m_createType));
}
