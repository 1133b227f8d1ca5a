#include "settings/DialogSettings.h"

#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "settings/CclsIniIO.h"
#include "settings/SupportFolders.h"

#include <host/Errors.h>
#include <host/Files.h>
#include <host/MessageBox.h>

#include <set>
#include <string>
#include <utility>

namespace {

enum class Problem { Unreadable, Incomplete, Unwritable };

// Once a run for each problem of a file, since a dialog reads and writes dozens of values.
void tellOnce(Problem problem, const CString& path)
{
    static std::set<std::pair<Problem, std::wstring>> told;
    if (path.IsEmpty() || !told.emplace(problem, path.str()).second)
        return;
    const wchar_t* format = L"設定ファイル %s を読み込めません。\n出荷時の設定を使います。";
    if (problem == Problem::Incomplete)
        format = L"設定ファイル %s に無い設定があります。\n出荷時の設定を使います。";
    else if (problem == Problem::Unwritable)
        format = L"設定ファイル %s に書き込めません。\n設定は保存されません。";
    CString message;
    message.Format(format, host::shownPath(path).GetString());
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

void tellShippedServe(const CString& userPath)
{
    if (userPath.IsEmpty())
        tellOnce(Problem::Unreadable, userSettingsPath());
    else
        tellOnce(Problem::Incomplete, userPath);
}

// The file that a section is read from: the user's when it names the section, else the shipped settings, and the user
// is told once that they stand in. Without either, the user's file answers as one without the section; empty when there
// is none to be read.
CString sourceOf(const CString& userPath, const CString& section)
{
    if (!userPath.IsEmpty() && CclsIniIO(userPath).hasSection(section))
        return userPath;
    const CString shipped = shippedSettingsPath();
    if (shipped.IsEmpty() || !CclsIniIO(shipped).hasSection(section))
        return userPath;
    tellShippedServe(userPath);
    return shipped;
}

// A section that the user's file does not name is first copied from the shipped settings, so that one value written
// into it does not hide the others.
bool completeSection(const CString& userPath, const CString& section)
{
    const CclsIniIO user(userPath);
    const CString shipped = shippedSettingsPath();
    CStringArray keys;
    if (user.hasSection(section) || shipped.IsEmpty() || !CclsIniIO(shipped).keyNames(section, keys))
        return true;
    tellShippedServe(userPath);
    for (const CString& key : keys) {
        if (!user.writeString(section, key, CclsIniIO(shipped).readString(section, key)))
            return false;
    }
    return true;
}

// A value that no file could hold is the caller's fault, not the file's.
bool reportWrite(bool written, const CString& path)
{
    if (!written && GetLastError() != ERROR_INVALID_PARAMETER)
        tellOnce(Problem::Unwritable, path.IsEmpty() ? userSettingsPath() : path);
    return written;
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

// The id forms resolve the path once, in the named form that they call.
bool DialogSettings::readString(Section section, const CString& key, CString& value)
{
    return nameOf(section) && readNamedString(nameOf(section), key, value);
}

bool DialogSettings::readDouble(Section section, const CString& key, double& value)
{
    return nameOf(section) && readNamedDouble(nameOf(section), key, value);
}

bool DialogSettings::readInt(Section section, const CString& key, int& value)
{
    return nameOf(section) && readNamedInt(nameOf(section), key, value);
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
    if (!sectionName(section, path, name))
        return false;
    const CString source = sourceOf(path, name);
    return !source.IsEmpty() && CclsIniIO(source).hasKey(name, key);
}

bool DialogSettings::writeString(Section section, const CString& key, const wchar_t* value)
{
    return nameOf(section) && writeNamedString(nameOf(section), key, value);
}

bool DialogSettings::writeDouble(Section section, const CString& key, double value)
{
    return nameOf(section) && writeNamedDouble(nameOf(section), key, value);
}

bool DialogSettings::writeInt(Section section, const CString& key, int value)
{
    return nameOf(section) && writeNamedInt(nameOf(section), key, value);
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
    const CString source = sourceOf(dialogSettingsPath(), name);
    if (source.IsEmpty())
        return false;
    value = CclsIniIO(source).readString(name, key);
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

// The file keeps its attributes: a read-only one stays unchanged, and the user is told.
bool DialogSettings::writeNamedString(const CString& name, const CString& key, const wchar_t* value)
{
    const CString path = dialogSettingsPath();
    return reportWrite(!path.IsEmpty() && completeSection(path, name) && CclsIniIO(path).writeString(name, key, value),
                       path);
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
    const CString source = sourceOf(dialogSettingsPath(), name);
    if (source.IsEmpty())
        return false;
    CclsIniIO(source).readSectionMap(name, values);
    return true;
}

bool DialogSettings::writeSection(const CString& name, const CMapStringToString& values)
{
    const CString path = dialogSettingsPath();
    return reportWrite(!path.IsEmpty() && completeSection(path, name) && CclsIniIO(path).writeSectionMap(name, values),
                       path);
}
