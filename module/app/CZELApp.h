// The application object: what the module does to the host when it is loaded, and takes back when it is unloaded.
#pragma once

#include "app/CommandTable.h"

#include <host/Application.h>
#include <host/Strings.h>

#include <optional>

class CZELApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pPacket) override;
    AcRx::AppRetCode On_kUnloadAppMsg(void* pPacket) override;
    void RegisterServerComponents() override {}

private:
    std::optional<CommandTable> m_commands;
    CString supportPathsAdded;
};

CZELApp& getApp();
