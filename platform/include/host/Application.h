// What makes a shared object a module of the host: its entry points, its application object and its commands.
//
// The host loads the file, checks acrxGetApiVersion, calls odrxCreateModuleObject, and sends kInitAppMsg and
// kLoadDwgMsg. To unload it sends kUnloadDwgMsg and kUnloadAppMsg, deletes the module object and closes the file.
#pragma once

#include <host/Status.h>
#include <host/Types.h>

#include <functional>
#include <string>

namespace AcRx {

enum AppMsgCode : int {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
    kSuspendMsg = 16,
};

enum AppRetCode { kRetOK = 0 };

} // namespace AcRx

struct AcRxApiVersion {
    int major;
    int minor;
    int patch;
    int build;
};

/// The interface that these headers describe. A module of another major version is not loaded.
inline constexpr AcRxApiVersion kAcRxApiVersion{26, 1, 4, 0};

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

/// The host's hold on a loaded module: it calls the module's DllMain to attach when made, and to detach when deleted.
class AcRxModule {
public:
    using Main = BOOL (*)(HINSTANCE instance, DWORD reason, LPVOID reserved);

    AcRxModule(HINSTANCE instance, Main dllMain);
    ~AcRxModule();
    AcRxModule(const AcRxModule&) = delete;
    AcRxModule& operator=(const AcRxModule&) = delete;

private:
    HINSTANCE m_instance;
    Main m_dllMain;
};

// A module defines these four.
extern "C" {
[[gnu::visibility("default")]] AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* packet);
[[gnu::visibility("default")]] void acrxGetApiVersion(AcRxApiVersion* version);
[[gnu::visibility("default")]] void odrxGetAPIVersion(AcRxApiVersion* version);
/// A new object, which the host deletes.
[[gnu::visibility("default")]] AcRxModule* odrxCreateModuleObject(HINSTANCE instance);
}

/// From attaching to detaching, the module's resources are found even when no module has been pushed.
BOOL AfxInitExtensionModule(HINSTANCE instance);
void AfxTermExtensionModule(HINSTANCE instance);

inline constexpr int ACRX_CMD_TRANSPARENT = 1;

/// One command of a module. While it lives it is on the list of entries that AcRxArxApp registers and removes. The
/// host keeps neither its group nor its flags.
struct AcRxCommandEntry {
    AcRxCommandEntry(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, int flags,
                     std::function<void()> callback);
    ~AcRxCommandEntry();
    AcRxCommandEntry(const AcRxCommandEntry&) = delete;
    AcRxCommandEntry& operator=(const AcRxCommandEntry&) = delete;

    const std::wstring globalName;
    const std::wstring localName;
    const std::function<void()> callback;
};

/// Receives the host's messages. Every handler answers kRetOK unless it is overridden.
class AcRxDbxApp {
public:
    virtual ~AcRxDbxApp() = default;

    /// Calls the message's handler; kRetOK for an unknown message.
    AcRx::AppRetCode dispatch(AcRx::AppMsgCode message, void* packet);

    HINSTANCE moduleInstance() const { return m_instance; }
    void setModuleInstance(HINSTANCE instance) { m_instance = instance; }

    /// Calls RegisterServerComponents.
    virtual AcRx::AppRetCode On_kInitAppMsg(void* packet);
    virtual AcRx::AppRetCode On_kUnloadAppMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kNullMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kLoadDwgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kUnloadDwgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kInvkSubrMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kCfgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kEndMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kQuitMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kSaveMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kDependencyMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kNoDependencyMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kOleUnloadAppMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kPreQuitMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kInitDialogMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kEndDialogMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kSuspendMsg(void*) { return AcRx::kRetOK; }
    virtual void RegisterServerComponents() = 0;

private:
    HINSTANCE m_instance = nullptr;
};

/// An application with commands.
class AcRxArxApp : public AcRxDbxApp {
public:
    /// Adds every AcRxCommandEntry to the command stack, in the order of their construction. Each runs with the
    /// module's resources pushed.
    AcRx::AppRetCode On_kInitAppMsg(void* packet) override;
    /// Removes them again.
    AcRx::AppRetCode On_kUnloadAppMsg(void* packet) override;
};
