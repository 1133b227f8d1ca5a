#include "editor/CommandLine.h"

#include "editor/Asking.h"
#include "editor/CommandStack.h"
#include "editor/Conversation.h"
#include "editor/Drawing.h"
#include "editor/Host.h"
#include "editor/PerRun.h"
#include "editor/Screen.h"
#include "editor/Values.h"
#include "system/Encoding.h"
#include "system/Text.h"

#include <host/Commands.h>

#include <memory>
#include <new>

namespace host {
namespace {

enum class Caller { User, Module };

struct Running {
    struct Entry {
        std::wstring name;
        Caller caller;
    };

    std::vector<Entry> commands;
    bool quitRequested = false;
};

/// Keeps a command among the active ones.
class Activation {
public:
    Activation(const std::wstring& name, Caller caller) { perRun<Running>().commands.push_back({name, caller}); }
    ~Activation() { perRun<Running>().commands.pop_back(); }
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;
};

struct DrivenCommand {
    DrivenCommand(const std::wstring& name, Command::Resumable body)
        : activation(name, Caller::Module), conversation(body())
    {}

    Activation activation;
    Conversation conversation;
};

/// The command that waits between two calls of acedCommand. A call takes it out while it feeds it, so that whatever
/// goes wrong ends it.
struct Waiting {
    std::unique_ptr<DrivenCommand> command;
};

void report(const std::exception& failure)
{
    acutPrintf(L"\n%s", fromUtf8(failure.what()));
}

std::wstring reportThrow(const Command& command, std::wstring_view what)
{
    std::wstring report = format(L"コマンド %s はエラーのため取り消されました: %s", command.name, what);
    acutPrintf(L"\n%s", report);
    return report;
}

std::unique_ptr<DrivenCommand> start(const resbuf& value)
{
    const std::wstring name = textIn(value).value_or(L"?");
    if (name.empty() || name == PAUSE)
        return nullptr;
    const Command* const command = commandStack().find(name);
    if (!command)
        throw CommandFailure(unknownCommand(name));
    if (const auto* resumable = std::get_if<Command::Resumable>(&command->body))
        return std::make_unique<DrivenCommand>(command->name, *resumable);

    const Activation activation(command->name, Caller::Module);
    std::get<Command::Callback>(command->body)();
    return nullptr;
}

/// False when the user cancels a pause.
bool feed(Conversation& conversation, const resbuf& value)
{
    if (textIn(value) == PAUSE)
        return conversation.askUser();
    Reply reply = interpret(*conversation.question(), value);
    if (reply.kind == Reply::Kind::Misfit)
        throw CommandFailure(reply.text);
    if (reply.hasPoint)
        lastPoint() = reply.point;
    conversation.answer(std::move(reply));
    return true;
}

int drive(const resbuf* values)
{
    std::unique_ptr<DrivenCommand> active = std::move(perRun<Waiting>().command);
    for (const resbuf* value = values; value && value->restype != RTNONE; value = value->rbnext) {
        if (!active)
            active = start(*value);
        else if (!feed(active->conversation, *value))
            return RTCAN;
        if (active && !active->conversation.question())
            active.reset();
    }
    perRun<Waiting>().command = std::move(active);
    return RTNORM;
}

/// What belongs to one typed command, and goes when it ends in whatever way.
class CommandScope {
public:
    explicit CommandScope(const std::wstring& name) : m_activation(name, Caller::User) { overlay().vectors.clear(); }
    ~CommandScope()
    {
        dropWaitingCommand();
        overlay().selected.clear();
        acedInitGet(0, nullptr);
        releasePostedText();
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    Activation m_activation;
};

void runToEnd(const Command& command)
{
    const CommandScope scope(command.name);
    if (const auto* resumable = std::get_if<Command::Resumable>(&command.body)) {
        Conversation((*resumable)()).finishWithUser();
        return;
    }
    std::get<Command::Callback>(command.body)();
    releasePostedText();
    if (const auto unfinished = std::move(perRun<Waiting>().command))
        unfinished->conversation.finishWithUser();
}

} // namespace

CommandFailure::CommandFailure(std::wstring_view reason) : std::runtime_error(toUtf8(reason)) {}

std::wstring unknownCommand(std::wstring_view name)
{
    return format(L"そのようなコマンドはありません: %s", name);
}

namespace {

std::wstring runAsUndoStep(const Command& command)
{
    UndoStep step(command.name);
    try {
        runToEnd(command);
    } catch (const CommandAbandoned&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const CommandFailure& failure) {
        report(failure);
    } catch (const std::exception& error) {
        return reportThrow(command, fromUtf8(error.what()));
    } catch (...) {
        return reportThrow(command, L"不明な例外");
    }
    if (std::wstring fault = step.fault(); !fault.empty())
        return reportThrow(command, fault);
    step.commit();
    return {};
}

} // namespace

// By the time the report is printed the step has been undone, and what the command held is free again.
std::wstring runCommand(const Command& command)
{
    try {
        return runAsUndoStep(command);
    } catch (const std::bad_alloc&) {
        const std::wstring report = format(L"%s: コマンド %s を取り消しました", kOutOfMemory, command.name);
        acutPrintf(L"\n%s", report);
        throw OutOfMemory(report);
    }
}

bool isCommandDriven()
{
    const auto& commands = perRun<Running>().commands;
    return !commands.empty() && commands.back().caller == Caller::Module;
}

std::wstring activeCommandNames()
{
    std::wstring joined;
    for (const Running::Entry& command : perRun<Running>().commands)
        joined += (joined.empty() ? L"" : L"'") + command.name;
    return joined;
}

void dropWaitingCommand()
{
    perRun<Waiting>().command.reset();
}

void requestQuit()
{
    perRun<Running>().quitRequested = true;
}

bool takeQuitRequest()
{
    return std::exchange(perRun<Running>().quitRequested, false);
}

} // namespace host

int acedCmd(const resbuf* values)
{
    try {
        return host::drive(values);
    } catch (const host::CommandFailure& failure) {
        host::report(failure);
        return RTERROR;
    }
}

int acedPostCommand(const ACHAR* text)
{
    if (!text)
        return RTERROR;
    host::postText(text);
    if (host::activeCommandNames().empty())
        host::releasePostedText();
    return RTNORM;
}

int acedPostCommandPrompt()
{
    return RTNORM;
}
