// Scope guard for the drawing environment, round a host command that the module drives.
#pragma once

#include "wrap/CVykUtil.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/SysVarGuard.h"

// Changes nothing by itself. At its end the command echo, the object snaps, the proxy notice, the current layer and
// the off, frozen and locked flags of the layers are as they were at its start.
class CVykEnvUtil : public CVykUtil {
public:
    CVykEnvUtil();
    ~CVykEnvUtil() override;

    // Always Ok.
    VykResultCode setCmdEchoOff();
    VykResultCode setOsmodeOff();
    VykResultCode setProxyNoticeOff();
    VykResultCode unlockAllLayers();

private:
    SysVarGuard m_cmdEcho{L"CMDECHO"};
    SysVarGuard m_osMode{L"OSMODE"};
    SysVarGuard m_proxyNotice{L"PROXYNOTICE"};
    CVykLayer m_layers; // brings the current layer back
    LayerStatusMap m_layerStates;
};
