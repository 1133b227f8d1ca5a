#include "base/ModuleInstance.h"

#include <host/Documents.h>

namespace {
HINSTANCE g_instance = nullptr;
}

HINSTANCE moduleInstance()
{
    return g_instance;
}

void setModuleInstance(HINSTANCE instance)
{
    g_instance = instance;
}

CString loadString(UINT id)
{
    CString text;
    text.LoadString(g_instance, id);
    return text;
}

ResourceOverride::ResourceOverride()
{
    acDocManagerPtr()->pushResourceHandle(g_instance);
}

ResourceOverride::~ResourceOverride()
{
    acDocManagerPtr()->popResourceHandle();
}
