#include <host/Application.h>

#include "dialogs/CurrentResources.h"
#include "editor/CommandStack.h"

#include <array>
#include <vector>

using namespace host;

namespace {

/// It follows the entries' own lives, not the host's runs.
std::vector<const AcRxCommandEntry*> commandEntries;

class PushedResources {
public:
    explicit PushedResources(HINSTANCE module) { pushResourceModule(module); }
    ~PushedResources() { popResourceModule(); }
    PushedResources(const PushedResources&) = delete;
    PushedResources& operator=(const PushedResources&) = delete;
};

} // namespace

AcRxModule::AcRxModule(HINSTANCE instance, Main dllMain) : m_instance(instance), m_dllMain(dllMain)
{
    m_dllMain(m_instance, DLL_PROCESS_ATTACH, nullptr);
}

AcRxModule::~AcRxModule()
{
    m_dllMain(m_instance, DLL_PROCESS_DETACH, nullptr);
}

BOOL AfxInitExtensionModule(HINSTANCE instance)
{
    addExtensionModule(instance);
    return TRUE;
}

void AfxTermExtensionModule(HINSTANCE instance)
{
    removeExtensionModule(instance);
}

AcRxCommandEntry::AcRxCommandEntry(const ACHAR* /*group*/, const ACHAR* global, const ACHAR* local, int /*flags*/,
                                   std::function<void()> body)
    : globalName(global), localName(local), callback(std::move(body))
{
    commandEntries.push_back(this);
}

AcRxCommandEntry::~AcRxCommandEntry()
{
    std::erase(commandEntries, this);
}

AcRx::AppRetCode AcRxDbxApp::dispatch(AcRx::AppMsgCode message, void* packet)
{
    using App = AcRxDbxApp;
    static constexpr std::array kHandlersByCode{
        &App::On_kNullMsg,         &App::On_kInitAppMsg,  &App::On_kUnloadAppMsg,  &App::On_kLoadDwgMsg,
        &App::On_kUnloadDwgMsg,    &App::On_kInvkSubrMsg, &App::On_kCfgMsg,        &App::On_kEndMsg,
        &App::On_kQuitMsg,         &App::On_kSaveMsg,     &App::On_kDependencyMsg, &App::On_kNoDependencyMsg,
        &App::On_kOleUnloadAppMsg, &App::On_kPreQuitMsg,  &App::On_kInitDialogMsg, &App::On_kEndDialogMsg,
        &App::On_kSuspendMsg};
    const auto code = static_cast<std::size_t>(message);
    return code < kHandlersByCode.size() ? (this->*kHandlersByCode[code])(packet) : AcRx::kRetOK;
}

AcRx::AppRetCode AcRxDbxApp::On_kInitAppMsg(void*)
{
    RegisterServerComponents();
    return AcRx::kRetOK;
}

AcRx::AppRetCode AcRxArxApp::On_kInitAppMsg(void* packet)
{
    const AcRx::AppRetCode result = AcRxDbxApp::On_kInitAppMsg(packet);
    for (const AcRxCommandEntry* entry : commandEntries) {
        const auto run = [entry, module = moduleInstance()] {
            const PushedResources resources(module);
            entry->callback();
        };
        commandStack().add({entry->globalName, run});
        if (entry->localName != entry->globalName)
            commandStack().add({entry->localName, run});
    }
    return result;
}

AcRx::AppRetCode AcRxArxApp::On_kUnloadAppMsg(void* packet)
{
    for (const AcRxCommandEntry* entry : commandEntries) {
        commandStack().remove(entry->globalName);
        commandStack().remove(entry->localName);
    }
    return AcRxDbxApp::On_kUnloadAppMsg(packet);
}
