// What the functions with Windows' conventions share: error codes, path arguments and callers' buffers.
#pragma once

#include <host/Errors.h>

#include <string>
#include <string_view>
#include <system_error>

namespace host {

DWORD windowsError(std::error_code error);
/// True for no error; otherwise false, with the reason left for GetLastError.
BOOL report(std::error_code error);
BOOL failWith(DWORD error);

/// A null path is the empty one.
std::string nativePathOf(LPCWSTR path);

/// Copies as much as fits before a terminator, and answers that length.
DWORD copyToBuffer(std::wstring_view text, LPWSTR buffer, DWORD size);
/// A path that is cut short names something else: copies all of it or nothing.
DWORD copyPathToBuffer(std::wstring_view path, LPWSTR buffer, DWORD size);

} // namespace host
