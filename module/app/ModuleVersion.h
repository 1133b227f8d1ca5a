// What the module's own file says of itself. Each is empty when it cannot be read.
#pragma once

#include <host/Strings.h>

CString getModuleFileVersion();
CString getModuleVersionString(const CString& name);
// When the file was created, in UTC.
CString getModuleFileDate();
