#include "wrap/editor/SysVarGuard.h"

#include "wrap/CVykUtil.h"

SysVarGuard::SysVarGuard(const ACHAR* name) : m_name(name)
{
    int value = 0;
    m_holds = succeeded(CVykUtil::getSysVarInt(name, value));
    if (m_holds)
        m_saved = value;
}

SysVarGuard::SysVarGuard(const ACHAR* name, int value) : SysVarGuard(name)
{
    m_holds = m_holds && succeeded(CVykUtil::setSysVarInt(name, value));
}

SysVarGuard::~SysVarGuard()
{
    if (m_saved)
        CVykUtil::setSysVarInt(m_name, *m_saved);
}
