#include "settings/CclsIniIO.h"

#include "base/FileUtil.h"

#include <host/Profile.h>

#include <algorithm>
#include <array>

namespace {

constexpr const wchar_t* kLineBreak = L"\r\n";
constexpr const wchar_t* kLineBreakMarker = L"(ここに改行コードが)";

CString replaced(CString text, const wchar_t* from, const wchar_t* to)
{
    text.Replace(from, to);
    return text;
}

// The profile functions say that they cut their answer off by all but filling the buffer.
template <class Read>
std::wstring readWhole(Read read)
{
    for (DWORD size = 4096;; size *= 2) {
        std::wstring buffer(size, L'\0');
        if (const DWORD length = read(buffer.data(), size); length < size - 2)
            return buffer.erase(length);
    }
}

// The texts of a list that the profile functions give, each ended by a null character.
CStringArray textsOf(const std::wstring& list)
{
    CStringArray texts;
    for (std::size_t start = 0; start < list.size();) {
        const CString text = list.c_str() + start;
        texts.Add(text);
        start += text.view().size() + 1;
    }
    return texts;
}

} // namespace

CString CclsIniIO::readString(const CString& section, const CString& key) const
{
    return readWhole([&](wchar_t* pBuffer, DWORD size) {
        return GetPrivateProfileStringW(section, key, nullptr, pBuffer, size, m_path);
    });
}

bool CclsIniIO::writeString(const CString& section, const CString& key, const wchar_t* value) const
{
    return WritePrivateProfileStringW(section, key, value, m_path);
}

CString CclsIniIO::readText(const CString& section, const CString& key) const
{
    return replaced(readString(section, key), kLineBreakMarker, kLineBreak);
}

bool CclsIniIO::writeText(const CString& section, const CString& key, const CString& value) const
{
    return writeString(section, key, replaced(value, kLineBreak, kLineBreakMarker));
}

bool CclsIniIO::keyNames(const CString& section, CStringArray& keys) const
{
    const CStringArray lines = sectionLines(section);
    for (const CString& line : lines) {
        if (CString key, value; splitKeyValue(line, L"=", key, value))
            keys.Add(key);
    }
    return !lines.IsEmpty();
}

bool CclsIniIO::readSectionMap(const CString& section, CMapStringToString& texts) const
{
    const CStringArray lines = sectionLines(section);
    for (const CString& line : lines) {
        if (CString key, value; splitKeyValue(line, L"=", key, value))
            texts[key] = replaced(value, kLineBreakMarker, kLineBreak);
    }
    return !lines.IsEmpty();
}

bool CclsIniIO::writeSectionMap(const CString& section, const CMapStringToString& texts) const
{
    bool wroteAll = true;
    for (const auto& [key, text] : texts)
        wroteAll &= writeText(section, key, text);
    return wroteAll;
}

// Asking for the start of a section costs that section alone. Only one without entries, or with none, needs the
// names of all, and in a file of many sections or of long names that list is large.
bool CclsIniIO::hasSection(const CString& section) const
{
    constexpr DWORD kFirstEntry = 4; // a cut-off list answers size - 2, more than 0
    std::array<wchar_t, kFirstEntry> first{};
    if (GetPrivateProfileSectionW(section, first.data(), kFirstEntry, m_path) > 0)
        return true;
    const CStringArray names = textsOf(
        readWhole([&](wchar_t* pBuffer, DWORD size) { return GetPrivateProfileSectionNamesW(pBuffer, size, m_path); }));
    return std::any_of(names.begin(), names.end(),
                       [&](const CString& name) { return name.CompareNoCase(section) == 0; });
}

bool CclsIniIO::hasKey(const CString& section, const CString& key) const
{
    CStringArray keys;
    keyNames(section, keys);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

UtilResult CclsIniIO::deleteFile() const
{
    return removeFile(m_path);
}

bool CclsIniIO::splitKeyValue(const CString& line, const CString& separators, CString& key, CString& value)
{
    const int separator = line.FindOneOf(separators);
    if (separator < 0)
        return false;
    key = line.Left(separator);
    value = line.Mid(separator + 1);
    return true;
}

CStringArray CclsIniIO::sectionLines(const CString& section) const
{
    return textsOf(readWhole(
        [&](wchar_t* pBuffer, DWORD size) { return GetPrivateProfileSectionW(section, pBuffer, size, m_path); }));
}
