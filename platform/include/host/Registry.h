// The registry's text values. Key and value names ignore case. Results are the codes of Errors.h.
#pragma once

#include <host/Errors.h>
#include <host/Strings.h>

enum HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

/// Leaves `text` alone on failure.
DWORD RegGetValueW(HKEY root, LPCWSTR subKey, LPCWSTR valueName, CString& text);
/// Creates the key as needed.
DWORD RegSetKeyValueW(HKEY root, LPCWSTR subKey, LPCWSTR valueName, LPCWSTR text);
