// One file in the profile format: the settings, or a list of fittings, stamps or steel sections.
#pragma once

#include "base/UtilResult.h"

#include <host/Strings.h>

class CclsIniIO {
public:
    explicit CclsIniIO(CString path) : m_path(std::move(path)) {}

    // Empty when the key is missing. A value of any length is read whole.
    CString readString(const CString& section, const CString& key) const;
    // A null value removes the key.
    bool writeString(const CString& section, const CString& key, const wchar_t* value) const;

    // The same for a value with line breaks, which the file holds as a marker.
    CString readText(const CString& section, const CString& key) const;
    bool writeText(const CString& section, const CString& key, const CString& value) const;

    // Both add to what their output holds, and are false for a missing or empty section.
    bool keyNames(const CString& section, CStringArray& keys) const;
    bool readSectionMap(const CString& section, CMapStringToString& texts) const;
    bool writeSectionMap(const CString& section, const CMapStringToString& texts) const;

    // Whether the file names the section, even without a key in it. Case does not matter.
    bool hasSection(const CString& section) const;
    // Minds the key's case, unlike reading.
    bool hasKey(const CString& section, const CString& key) const;

    UtilResult deleteFile() const;

    // At the first of any of the separators. False, with the outputs left alone, when there is none.
    static bool splitKeyValue(const CString& line, const CString& separators, CString& key, CString& value);

private:
    CStringArray sectionLines(const CString& section) const;

    CString m_path;
};
