#include "tools/hatch/LinePattern.h"

#include <host/Files.h>

#include <cmath>
#include <string>

CString LinePattern::name() const
{
    // The integer parts are written whole, also where they would overflow an int; a name too long for a file then
    // fails when the file is written.
    CString text;
    text.Format(L"VORNCONC%d_%.0f_%.0f", lines, std::trunc(pitch * 10), std::trunc(groupPitch * 10));
    return text;
}

// Each line of a group starts further along X by the pitch measured across the lines; all repeat across themselves
// by the group pitch measured along X.
CString LinePattern::fileText() const
{
    CString text;
    text.Format(L"*%s\r\n", name().GetString());
    const double across = std::sqrt(2.0) / 2 * groupPitch;
    for (int i = 0; i < lines; ++i)
        text.AppendFormat(L"45,%f,0,0,%f\r\n", i * std::sqrt(2 * pitch * pitch), across);
    return text;
}

bool writeLinePatternFile(const CString& folder, const LinePattern& pattern)
{
    // Without the folder the name alone would be a file in whatever folder the host runs in.
    if (folder.IsEmpty())
        return false;
    const CString text = pattern.fileText();
    const std::string bytes(text.GetString(), text.GetString() + text.GetLength()); // digits and letters only
    CFile file;
    if (!file.Open(folder + pattern.name() + L".pat", CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return file.Close();
}
