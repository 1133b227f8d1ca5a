#include "settings/DialogSettings.h"

#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "settings/CclsIniIO.h"
#include "settings/SupportFolders.h"

namespace {

bool canRead(const CString& path)
{
    return succeeded(checkFileExists(path));
}

bool makeWritable(const CString& path)
{
    return canRead(path) && succeeded(clearReadOnly(path));
}

} // namespace

bool DialogSettings::sectionName(Section section, CString& path, CString& name)
{
    if (!nameOf(section))
        return false;
    path = dialogSettingsPath();
    name = nameOf(section);
    return true;
}

bool DialogSettings::readString(Section section, const CString& key, CString& value)
{
    CString path, name;
    return sectionName(section, path, name) && readNamedString(name, key, value);
}

bool DialogSettings::readDouble(Section section, const CString& key, double& value)
{
    CString path, name;
    return sectionName(section, path, name) && readNamedDouble(name, key, value);
}

bool DialogSettings::readInt(Section section, const CString& key, int& value)
{
    CString path, name;
    return sectionName(section, path, name) && readNamedInt(name, key, value);
}

bool DialogSettings::readBool(Section section, const CString& key, bool& value)
{
    CString text;
    if (!readString(section, key, text) || (text != L"1" && text != L"0"))
        return false;
    value = text == L"1";
    return true;
}

bool DialogSettings::readStringList(Section section, const CString& key, CStringArray& values)
{
    CString text;
    if (!readString(section, key, text) || text.IsEmpty())
        return false;
    values.Append(splitList(text));
    return true;
}

bool DialogSettings::hasKey(Section section, const CString& key)
{
    CString path, name;
    return sectionName(section, path, name) && canRead(path) && CclsIniIO(path).hasKey(name, key);
}

bool DialogSettings::writeString(Section section, const CString& key, const wchar_t* value)
{
    CString path, name;
    return sectionName(section, path, name) && writeNamedString(name, key, value);
}

bool DialogSettings::writeDouble(Section section, const CString& key, double value)
{
    CString path, name;
    return sectionName(section, path, name) && writeNamedDouble(name, key, value);
}

bool DialogSettings::writeInt(Section section, const CString& key, int value)
{
    CString path, name;
    return sectionName(section, path, name) && writeNamedInt(name, key, value);
}

bool DialogSettings::writeBool(Section section, const CString& key, bool value)
{
    return writeString(section, key, value ? L"1" : L"0");
}

bool DialogSettings::writeStringList(Section section, const CString& key, const CStringArray& values)
{
    return writeString(section, key, joinList(values));
}

bool DialogSettings::readNamedString(const CString& name, const CString& key, CString& value)
{
    const CString path = dialogSettingsPath();
    if (!canRead(path))
        return false;
    value = CclsIniIO(path).readString(name, key);
    return true;
}

bool DialogSettings::readNamedDouble(const CString& name, const CString& key, double& value)
{
    CString text;
    return readNamedString(name, key, text) && succeeded(parseDouble(text, value));
}

bool DialogSettings::readNamedInt(const CString& name, const CString& key, int& value)
{
    CString text;
    return readNamedString(name, key, text) && succeeded(parseInt(text, value));
}

bool DialogSettings::writeNamedString(const CString& name, const CString& key, const wchar_t* value)
{
    const CString path = dialogSettingsPath();
    return makeWritable(path) && CclsIniIO(path).writeString(name, key, value);
}

bool DialogSettings::writeNamedDouble(const CString& name, const CString& key, double value)
{
    return writeNamedString(name, key, host::format(L"%f", value).c_str());
}

bool DialogSettings::writeNamedInt(const CString& name, const CString& key, int value)
{
    return writeNamedString(name, key, host::format(L"%d", value).c_str());
}

bool DialogSettings::readSection(const CString& name, CMapStringToString& values)
{
    const CString path = dialogSettingsPath();
    if (!makeWritable(path))
        return false;
    CclsIniIO(path).readSectionMap(name, values);
    return true;
}

bool DialogSettings::writeSection(const CString& name, const CMapStringToString& values)
{
    const CString path = dialogSettingsPath();
    return makeWritable(path) && CclsIniIO(path).writeSectionMap(name, values);
}
