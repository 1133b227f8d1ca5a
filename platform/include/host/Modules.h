// Loaded modules: where their files are, and their version information.
#pragma once

#include <host/Strings.h>

/// A bare file name is that of a loaded module, or else of a file in the program's folder. Null on failure.
HMODULE LoadLibraryW(LPCWSTR fileName);
BOOL FreeLibrary(HMODULE module);
/// The full path of a module, or of the program for null. Answers its length; 0 when it is unknown or does not fit.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

struct FileVersionInfo {
    /// Major and minor in the high and low word of the first; build and revision in those of the second.
    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    /// The strings of the first translation, by name ("CompanyName").
    CMapStringToString strings;
};

/// False when the file cannot be read or has no version resource.
BOOL GetFileVersionInfoW(LPCWSTR modulePath, FileVersionInfo& info);
