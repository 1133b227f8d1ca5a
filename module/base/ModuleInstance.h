// The module as the owner of its resources: dialog templates, strings, pictures and the icon.
#pragma once

#include <host/Strings.h>
#include <host/Types.h>

HINSTANCE moduleInstance();
void setModuleInstance(HINSTANCE instance);

// A text of the string table; empty when there is none with that id.
CString loadString(UINT id);

// While it lives, the host takes templates and pictures from this module.
class ResourceOverride {
public:
    ResourceOverride();
    ~ResourceOverride();
    ResourceOverride(const ResourceOverride&) = delete;
    ResourceOverride& operator=(const ResourceOverride&) = delete;
};
