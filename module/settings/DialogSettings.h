// The per-user settings file, dlginfo.ini, one value at a time. For a whole record see SettingsKeys.
#pragma once

#include "settings/DialogSettingsSection.h"

#include <host/Strings.h>

// Nothing is cached. A section that the user's file cannot give, because it cannot be read or does not name the
// section, comes from the shipped settings, and the user is told once; a value written into such a section brings the
// shipped section into the user's file. Without either file, every operation fails and leaves its output alone. A write
// that fails is told once too, and the file keeps its attributes.
class DialogSettings {
public:
    using Section = DialogSettingsSection;

    static bool sectionName(Section section, CString& path, CString& name);

    // A missing key reads as the empty text, or as 0, with success.
    static bool readString(Section section, const CString& key, CString& value);
    // Both fail when characters follow the number, and store the number all the same.
    static bool readDouble(Section section, const CString& key, double& value);
    static bool readInt(Section section, const CString& key, int& value);
    // Anything but "1" and "0" fails and leaves the value.
    static bool readBool(Section section, const CString& key, bool& value);
    // Appends the elements between the commas. Fails for an empty or missing value.
    static bool readStringList(Section section, const CString& key, CStringArray& values);
    // Minds the key's case, unlike reading.
    static bool hasKey(Section section, const CString& key);

    // A null value removes the key.
    static bool writeString(Section section, const CString& key, const wchar_t* value);
    static bool writeDouble(Section section, const CString& key, double value); // with six decimals
    static bool writeInt(Section section, const CString& key, int value);
    static bool writeBool(Section section, const CString& key, bool value);
    static bool writeStringList(Section section, const CString& key, const CStringArray& values);

    // The same by the section's name, for sections that have no id.
    static bool readNamedString(const CString& name, const CString& key, CString& value);
    static bool readNamedDouble(const CString& name, const CString& key, double& value);
    static bool readNamedInt(const CString& name, const CString& key, int& value);
    static bool writeNamedString(const CString& name, const CString& key, const wchar_t* value);
    static bool writeNamedDouble(const CString& name, const CString& key, double value);
    static bool writeNamedInt(const CString& name, const CString& key, int value);

    // Whole sections, by name. A missing section reads as an empty one.
    static bool readSection(const CString& name, CMapStringToString& values);
    static bool writeSection(const CString& name, const CMapStringToString& values);
};
