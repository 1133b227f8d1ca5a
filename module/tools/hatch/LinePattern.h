// The pattern files of the double and triple line hatches: groups of 45° lines, `pitch` apart within a group, the
// groups `groupPitch` apart along X.
#pragma once

#include <host/Strings.h>

struct LinePattern {
    int lines = 2;
    double pitch = 0;
    double groupPitch = 0;

    // Spacings that agree in their first decimal share a name.
    CString name() const;
    // The .pat text, with CR LF line ends.
    CString fileText() const;
};

// Into `folder` (with its trailing backslash), replacing the file of that name; false when it cannot be written.
bool writeLinePatternFile(const CString& folder, const LinePattern& pattern);
