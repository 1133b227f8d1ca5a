// The one place where the module's paths (wide, with backslashes, of any case) meet the operating system's.
#pragma once

#include <string>
#include <string_view>

namespace host {

/// Takes either separator, doubled ones too. A part that does not exist as spelt is matched without regard to case.
std::string nativePath(std::wstring_view modulePath);
std::wstring modulePath(std::string_view nativePath);

/// These are native paths without a trailing separator, taken from the environment at each call.
std::string programPath();
std::string programFolder();
std::string homeFolder();
/// Empty when the environment names none.
std::string applicationDataFolder();

/// What cannot be a file to write: a path that ends with a separator, "." or "..", or that names an existing folder.
bool namesAFolder(std::wstring_view path);

/// `*` stands for any run of characters and `?` for one; case is ignored.
bool matchesFilePattern(std::wstring_view name, std::wstring_view pattern);

} // namespace host
