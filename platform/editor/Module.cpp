/*
 * Opens a shared library as a module and steers it by messages, from initialisation in the
 * constructor to unloading in the destructor. A failed step throws HostError, and the members
 * already set then release what they hold.
 */
#include "editor/Module.h"

#include "editor/Host.h"
#include "system/Encoding.h"

#include <host/Format.h>

#include <dlfcn.h>

namespace host {
namespace {

[[noreturn]] void refuse(const std::wstring& path, std::wstring_view reason)
{
    throw HostError(format(L"%s: モジュールを読み込めません: %s", path, reason));
}

template <class Function>
Function* exported(void* library, const char* name, const std::wstring& path)
{
    void* const address = dlsym(library, name);
    if (!address)
        refuse(path, fromUtf8(name) + L" がありません");
    return reinterpret_cast<Function*>(address);
}

} // namespace

void Module::CloseLibrary::operator()(void* library) const
{
    dlclose(library);
}

Module::Module(const std::wstring& path) : m_library(dlopen(toUtf8(path).c_str(), RTLD_LAZY | RTLD_LOCAL))
{
    void* const library = m_library.get();
    if (!library)
        refuse(path, fromUtf8(dlerror()));

    AcRxApiVersion version{};
    exported<decltype(acrxGetApiVersion)>(library, "acrxGetApiVersion", path)(&version);
    // Only the major version has to agree; it is checked before the module's entry point is
    // called.
    if (version.major != kAcRxApiVersion.major)
        refuse(path, format(L"バージョン %d 用のモジュールです", version.major));

    m_entryPoint = exported<decltype(acrxEntryPoint)>(library, "acrxEntryPoint", path);
    m_attachment.reset(exported<decltype(odrxCreateModuleObject)>(library, "odrxCreateModuleObject", path)(library));
    // The destructor does not run when a constructor throws, so the unload message has to be sent
    // here.
    if (send(AcRx::kInitAppMsg) != AcRx::kRetOK) {
        send(AcRx::kUnloadAppMsg); // it may have added its commands already
        refuse(path, L"初期化に失敗しました");
    }
    send(AcRx::kLoadDwgMsg);
}

Module::~Module()
{
    // The library is still open here: members are destroyed after this body, m_attachment before
    // m_library.
    send(AcRx::kUnloadDwgMsg);
    send(AcRx::kUnloadAppMsg);
}

AcRx::AppRetCode Module::send(AcRx::AppMsgCode message)
{
    return m_entryPoint(message, m_library.get());
}

} // namespace host
