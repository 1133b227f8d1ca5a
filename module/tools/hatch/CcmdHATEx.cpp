#include "tools/hatch/CcmdHATEx.h"

#include "tools/hatch/dlgJimen.h"

// Cancelling the dialog is no failure here.
bool CcmdHATEx::execute(int mode)
{
    if (mode != Insulation && mode != Stone)
        return false;
    dlgJimen dialog;
    dialog.setSection(mode == Stone ? DialogSettingsSection::IshiEx : DialogSettingsSection::Dannnetsuzai);
    if (!dialog.confirm())
        return true;
    return mode == Stone ? hatchStoneAlongTwoPoints(L"VORNROCK2", dialog.getSize())
                         : hatchInsulationBetweenLines(L"VORNDANNETSU", dialog.getSize());
}

bool CcmdHATEx::hatchStoneAlongTwoPoints(const CString& pattern, double size)
{
    double width = 1, height = 1;
    if (!measurePatternBlock(pattern, width, height))
        return false;
    m_settings.size1 = size;
    return placeAlongTwoPoints(pattern, width);
}

bool CcmdHATEx::hatchInsulationBetweenLines(const CString& pattern, double size)
{
    m_settings.size1 = size;
    double width = 1, height = 1;
    if (!measurePatternBlock(pattern, width, height))
        return false;
    return placeBetweenTwoLines(pattern, width, height);
}
