// A module that the host has loaded.
#pragma once

#include <host/Application.h>

#include <memory>

namespace host {

class Module {
public:
    /// Loads and starts it. Throws HostError.
    explicit Module(const std::wstring& path);
    /// Stops and unloads it.
    ~Module();

private:
    AcRx::AppRetCode send(AcRx::AppMsgCode message);

    struct CloseLibrary {
        void operator()(void* library) const;
    };

    std::unique_ptr<void, CloseLibrary> m_library;
    std::unique_ptr<AcRxModule> m_attachment;
    decltype(&acrxEntryPoint) m_entryPoint = nullptr;
};

} // namespace host
