/*
 * Keeps each fitting as one key of the profile file, in the section of its kind, with the numbers
 * joined by commas as the value. The constructor finds the folder and opens the file; without a
 * folder m_pFile stays null, and each method then answers false or empty instead of failing.
 * Reading accepts a short form of two numbers and a full form of six, while writing produces the
 * full form only.
 */
#include "fittings/tategu/FittingList.h"

#include "base/StringUtil.h"
#include "settings/CclsIniIO.h"
#include "settings/SupportFolders.h"

namespace {

constexpr const wchar_t* kFileName = L"TateguList.txt";

// In the order of the kinds.
constexpr const wchar_t* kSections[kFittingKindCount] = {L"KATABIRAKI", L"RYOUBIRAKI",  L"OYAKOBIRAKI",
                                                         L"HIKICHIGAI", L"HAMEGOROSHI", L"KAIKOU"};

bool parseWhole(const CString& text, double& value)
{
    return succeeded(parseDouble(text, value));
}

// Any number but 0 counts as true; text that does not parse leaves the flag as it was.
bool parseFlag(const CString& text, bool& flag)
{
    int number = 0;
    if (failed(parseInt(text, number)))
        return false;
    flag = number != 0;
    return true;
}

} // namespace

// The range check matters because a kind may be cast from a stored number: 6 gives an empty
// section name, not a read past the table.
CString fittingKindSection(FittingKind kind)
{
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kFittingKindCount ? CString(kSections[index]) : CString();
}

// An equals sign is refused anywhere, the bracket and semicolon only in front, so "A[2]" passes
// and "[A2" does not. The empty test comes first because name[0] needs a character.
bool isValidFittingName(const CString& name)
{
    return !name.IsEmpty() && name.Find(L'=') < 0 && name[0] != L'[' && name[0] != L';';
}

FittingListFile::FittingListFile()
{
    const CString folder = getSupportFolder(SupportFolderKind::FittingList);
    if (folder.IsEmpty())
        return;
    const CString path = folder + kFileName;
    openWithRepair(path);
    m_pFile = std::make_unique<CclsIniIO>(path);
}

// Defined here, where CclsIniIO is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
FittingListFile::~FittingListFile() = default;

bool FittingListFile::names(FittingKind kind, CStringArray& names) const
{
    names.RemoveAll();
    return m_pFile && m_pFile->keyNames(fittingKindSection(kind), names) && !names.IsEmpty();
}

bool FittingListFile::contains(FittingKind kind, const CString& name) const
{
    return m_pFile && m_pFile->hasKey(fittingKindSection(kind), name);
}

CString FittingListFile::sameNameAs(FittingKind kind, const CString& name) const
{
    // Without a file names() still clears the array, so the loop finds nothing and its result need
    // not be checked.
    CStringArray stored;
    names(kind, stored);
    for (const CString& each : stored) {
        if (each.CompareNoCase(name) == 0)
            return each;
    }
    return {};
}

bool FittingListFile::read(FittingKind kind, const CString& name, FittingRecord& record) const
{
    if (!m_pFile)
        return false;
    CStringArray pieces;
    if (failed(splitString(m_pFile->readString(fittingKindSection(kind), name), L",", pieces)))
        return false;

    // The short form "900,600" gives width 900 and parent width 600; the options it lacks are
    // filled in as centred, at offset 0, with the wall lines cut.
    if (pieces.GetSize() == 2) {
        if (!parseWhole(pieces[0], record.width) || !parseWhole(pieces[1], record.parentWidth))
            return false;
        record.createType = static_cast<int>(FittingBase::Centre);
        record.offsetFlag = true;
        record.offset = 0.0;
        record.envelopeFlag = true;
        return true;
    }
    // The order of the six pieces must match the format in write(). Parsing stops at the first bad
    // piece, with the earlier fields already set.
    return pieces.GetSize() == 6 && parseWhole(pieces[0], record.width) && parseWhole(pieces[1], record.parentWidth) &&
           succeeded(parseInt(pieces[2], record.createType)) && parseFlag(pieces[3], record.offsetFlag) &&
           parseWhole(pieces[4], record.offset) && parseFlag(pieces[5], record.envelopeFlag);
}

bool FittingListFile::write(FittingKind kind, const CString& name, const FittingRecord& record) const
{
    if (!m_pFile)
        return false;
    CString value;
    // A centred fitting 900 wide at offset 0 becomes "900.000000,0.000000,0,1,0.000000,1"; lengths
    // keep six decimals.
    value.Format(L"%f,%f,%d,%d,%f,%d", record.width, record.parentWidth, record.createType, record.offsetFlag ? 1 : 0,
                 record.offset, record.envelopeFlag ? 1 : 0);
    return m_pFile->writeString(fittingKindSection(kind), name, value);
}

bool FittingListFile::remove(FittingKind kind, const CString& name) const
{
    return m_pFile && m_pFile->writeString(fittingKindSection(kind), name, nullptr);
}
