// The module's folders on the host's support search path, a list of folders separated by ";".
#pragma once

#include <host/Strings.h>

// Appends those that are not listed yet, and creates the user's own among them.
void addSupportSearchPaths();

// The list without the entries of `removeString`, each remaining one followed by ";". Case counts.
CString removePathEntries(const CString& list, const CString& removeString);
