#include "tools/hatch/dlgJimen.h"

#include "resources/hatch/resource.h"
#include "settings/DialogSettings.h"

namespace {

constexpr const wchar_t* kSizeKey = L"Size";

struct JimenKind {
    DialogSettingsSection section;
    const wchar_t* caption;
    UINT bitmap;
    const wchar_t* label;
};

constexpr JimenKind kKinds[] = {
    {DialogSettingsSection::Jimen, L"地盤", IDB_JIMEN, L"L"},
    {DialogSettingsSection::Ishi, L"砕石", IDB_ISHI, L"L"},
    {DialogSettingsSection::Tatami, L"畳", IDB_TATAMI, L"1:L"},
    {DialogSettingsSection::Dannnetsuzai, L"断熱材", IDB_DANNETSU, L"1:L"},
    {DialogSettingsSection::IshiEx, L"砕石", IDB_ISHI2, L"L"},
};

// An unknown section looks like tatami, and reads and writes the crushed stone's size.
const JimenKind& kindOf(DialogSettingsSection section)
{
    for (const JimenKind& kind : kKinds)
        if (kind.section == section)
            return kind;
    return kKinds[2];
}

DialogSettingsSection storedSection(DialogSettingsSection section)
{
    using enum DialogSettingsSection;
    const bool isOwn = section == Jimen || section == Tatami || section == Dannnetsuzai || section == IshiEx;
    return isOwn ? section : Ishi;
}

} // namespace

dlgJimen::dlgJimen() : SettingsDialog(IDD_JIMEN) {}

void dlgJimen::loadSettings()
{
    const JimenKind& kind = kindOf(m_section);
    SetWindowText(kind.caption);
    picture(IDC_JIMEN_PICTURE).SetBitmap(kind.bitmap);
    SetDlgItemText(IDC_JIMEN_LABEL, kind.label);
    m_readSection = storedSection(m_section);
    DialogSettings::readDouble(m_readSection, kSizeKey, m_size);
    showNumber(IDC_JIMEN_SIZE, m_size);
}

bool dlgJimen::validateAndRead()
{
    return readNumber(IDC_JIMEN_SIZE, InputCheckKind::RequiredPositive, IDC_JIMEN_LABEL, m_size);
}

void dlgJimen::saveSettings()
{
    DialogSettings::writeDouble(m_readSection, kSizeKey, m_size);
}
