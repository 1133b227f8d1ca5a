/*
 * Sets up one run of the host, takes it through its commands and clears up after it. run() asks
 * for a command name until the input ends or quitting is requested, and hands each text to
 * runTyped(). That runs the command, reports to the observer and closes the objects left open, so
 * the next command starts with none. State outside this class is kept per run and reset at both
 * ends.
 */
#include "editor/Host.h"

#include "database/DatabaseParts.h"
#include "editor/Asking.h"
#include "editor/CommandLine.h"
#include "editor/CommandStack.h"
#include "editor/Drawing.h"
#include "editor/Module.h"
#include "editor/PerRun.h"
#include "editor/SelectionSets.h"
#include "system/Encoding.h"

namespace host {

HostError::HostError(std::wstring_view reason) : std::runtime_error(toUtf8(reason)) {}

OutOfMemory::OutOfMemory(std::wstring_view report) : std::runtime_error(toUtf8(report)) {}

Host::Host(Frontend& frontend)
{
    resetPerRunState();
    acdbHostApplicationServices()->clearEnv();
    startNewDrawing(); // before there is a frontend to redraw: it may not be ready yet
    setFrontend(&frontend);
}

Host::~Host()
{
    // The order matters: a waiting command may depend on a module's code, so it goes before the
    // modules, and the state that both may use is reset last.
    dropWaitingCommand();
    unloadModules();
    setFrontend(nullptr);
    resetPerRunState();
}

void Host::loadModule(const std::wstring& path)
{
    m_modules.push_back(std::make_unique<Module>(path));
}

void Host::unloadModules()
{
    // Removed one by one from the back, so that a module goes before those loaded earlier; clear()
    // would not promise that order.
    while (!m_modules.empty())
        m_modules.pop_back();
}

void Host::addCommand(std::wstring_view name, std::function<void()> body)
{
    commandStack().add({std::wstring(name), std::move(body)});
}

void Host::newDrawing()
{
    startNewDrawing();
}

void Host::openDrawing(const std::wstring& path)
{
    // Without the qualifier, the name would find this method and call it again without end.
    host::openDrawing(path);
}

void Host::writeDrawing(const std::wstring& path)
{
    host::writeDrawing(path);
}

Host::End Host::run()
{
    // Lets the loop start again after an earlier run() has ended.
    resumeInput();
    try {
        while (!takeQuitRequest()) {
            const Reply reply = ask(Question(PromptKind::Command, L"\nコマンド: "));
            // Checked before the reply is used, since at the end of the input there is no answer
            // in it. A reply that is not text just leads to the next prompt.
            if (hasInputEnded())
                return End::InputEnded;
            if (reply.kind == Reply::Kind::Text)
                runTyped(reply.text);
        }
        return End::Quit;
    } catch (const CommandAbandoned&) {
        return End::Abandoned;
    }
}

void Host::runTyped(const std::wstring& name)
{
    const Command* const found = commandStack().find(name);
    if (!found) {
        rejectAnswer(unknownCommand(name));
        return;
    }
    const Command command = *found; // it may change the stack
    std::wstring failure;
    try {
        failure = runCommand(command);
    } catch (const OutOfMemory& error) {
        // Running out of memory leaves by exception and passes by the report below, so the
        // observer is told here, with the message as the failure.
        if (m_afterCommand)
            m_afterCommand(command.name, fromUtf8(error.what()));
        throw;
    }
    if (m_afterCommand)
        m_afterCommand(command.name, failure);
    drawing().parts().objects.closeAll(); // one command's slip must not block the next
}

void Host::afterEachCommand(Observer observer)
{
    m_afterCommand = std::move(observer);
}

int Host::unreleasedSelectionSets() const
{
    return selectionSetCount();
}

} // namespace host
