// Profile (.ini) files. Section names and keys ignore case; an outside change to a file is seen at the next call.
#pragma once

#include <host/Types.h>

/// The value without its surrounding blanks and one pair of quotes, or the default (null is ""), cut to fit the buffer.
/// Answers its length.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR path);

/// The section's lines ("key=value"; no comments or blank lines), each ended by a null character, and one more after
/// the last. Answers the length without that last one, or size - 2 when the list was cut off.
DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR path);

/// The names of the file's sections in file order, each ended by a null character, and one more after the last. Answers
/// the length without that last one, or size - 2 when the list was cut off.
DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR path);

/// Sets a value, creating the file and the section as needed. A null value deletes the key, a null key the section. The
/// file is replaced whole, and keeps its other lines, their order and its encoding. Fails for a read-only file, and for
/// what would not read back: a line break anywhere, or a key that is empty, holds '=' or begins with '[' or ';'.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path);
