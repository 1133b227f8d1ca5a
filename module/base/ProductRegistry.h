// The product's values in the registry.
#pragma once

#include <host/Registry.h>

inline constexpr const wchar_t* kProductKey = L"Software\\Brenlow\\QVN26";

// Empties the text when it fails.
bool readRegistryString(HKEY root, const CString& subKey, const CString& valueName, CString& text);
bool writeRegistryString(HKEY root, const CString& subKey, const CString& valueName, const CString& text);

// Empty when the registry does not say.
CString getInstallDir();
