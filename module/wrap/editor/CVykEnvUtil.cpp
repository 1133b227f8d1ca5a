#include "wrap/editor/CVykEnvUtil.h"

namespace {

VykResultCode switchOff(const ACHAR* variable)
{
    CVykUtil::setSysVarInt(variable, 0);
    return VykResultCode::Ok;
}

} // namespace

CVykEnvUtil::CVykEnvUtil()
{
    m_layers.saveAllStatus(m_layerStates);
}

CVykEnvUtil::~CVykEnvUtil()
{
    // The current layer cannot be frozen and a frozen one cannot become current, so the flags need the old current
    // layer back first. If that one has been frozen meanwhile, it is thawed here and m_layers returns to it afterwards.
    m_layers.restoreCurrent();
    m_layers.restoreAllStatus(m_layerStates);
}

VykResultCode CVykEnvUtil::setCmdEchoOff()
{
    return switchOff(L"CMDECHO");
}

VykResultCode CVykEnvUtil::setOsmodeOff()
{
    return switchOff(L"OSMODE");
}

VykResultCode CVykEnvUtil::setProxyNoticeOff()
{
    return switchOff(L"PROXYNOTICE");
}

VykResultCode CVykEnvUtil::unlockAllLayers()
{
    CStringArray names;
    m_layers.getNames(names);
    for (const CString& name : names)
        m_layers.setLocked(name, false);
    return VykResultCode::Ok;
}
