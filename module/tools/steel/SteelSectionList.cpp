/*
 * Keeps named section sizes as comma-separated values in a profile file, one file for angles and
 * one for H-sections. The constructor settles the file, and the other methods go through m_file
 * with the same section name, so a name written by write is found again by names, contains, read
 * and remove.
 */
#include "tools/steel/SteelSectionList.h"

#include "base/StringUtil.h"
#include "settings/SupportFolders.h"

namespace {

constexpr const wchar_t* kSection = L"DATA_LIST";

CString listPath(DialogSettingsSection kind)
{
    CString path = getSupportFolder(SupportFolderKind::SteelLists) +
                   (kind == DialogSettingsSection::CrtAngle ? L"AngleList.txt" : L"HList.txt");
    // Comes before the path is handed to m_file, so that a missing list is provisioned by the time
    // it is first read.
    openWithRepair(path);
    return path;
}

} // namespace

SteelSectionList::SteelSectionList(DialogSettingsSection kind) : m_file(listPath(kind)) {}

bool SteelSectionList::names(CStringArray& names) const
{
    return m_file.keyNames(kSection, names);
}

bool SteelSectionList::contains(const CString& name) const
{
    return m_file.hasKey(kSection, name);
}

bool SteelSectionList::remove(const CString& name) const
{
    // A null value deletes the key itself instead of leaving it with an empty value.
    return m_file.writeString(kSection, name, nullptr);
}

bool SteelSectionList::read(const CString& name, SectionSizes& sizes) const
{
    CStringArray pieces;
    if (failed(splitString(m_file.readString(kSection, name), L",", pieces)) || pieces.GetSize() != 5)
        return false;
    for (int i = 0; i < 5; ++i)
        if (pieces[i].IsEmpty() || failed(parseDouble(pieces[i], sizes[i])))
            return false;
    return true;
}

bool SteelSectionList::write(const CString& name, const SectionSizes& sizes) const
{
    CString value;
    // %f keeps six decimals, so 6.5 is stored as "6.500000" and finer digits are lost. The order
    // and the count of five must match what read expects.
    value.Format(L"%f,%f,%f,%f,%f", sizes[0], sizes[1], sizes[2], sizes[3], sizes[4]);
    return m_file.writeString(kSection, name, value);
}
