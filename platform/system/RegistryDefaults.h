// Registry values that an installer would have written. They live in memory, and a stored value overrides them.
#pragma once

#include <host/Registry.h>

#include <string>

namespace host {

void setRegistryDefault(HKEY root, std::wstring_view subKey, std::wstring_view valueName, std::wstring_view text);
void clearRegistryDefaults();

/// The profile file that stands in for the registry, with a section for each key. Empty without a per-user folder.
std::string registryFile();

} // namespace host
