// Running commands: typed ones as undo steps, and those that a module drives with acedCommand.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

struct Command;

/// Ends a command that cannot do its work. The reason is printed, and an acedCommand call answers RTERROR.
class CommandFailure : public std::runtime_error {
public:
    explicit CommandFailure(std::wstring_view reason);
};

/// The complaint about a name that is no command's.
std::wstring unknownCommand(std::wstring_view name);

/// Runs a command that the user has asked for, to its end, as one undo step. If it throws, that is reported and the
/// step is undone; only CommandAbandoned is passed on, and OutOfMemory (Host.h) for memory that ran out. Returns that
/// report, or an empty text.
std::wstring runCommand(const Command& command);

/// Whether the innermost command was started by acedCommand. It then opens no dialogs and takes no pick-first
/// selection.
bool isCommandDriven();
/// The running commands from the outermost inwards, separated by apostrophes.
std::wstring activeCommandNames();
/// Cancels the command that acedCommand has left active, if any.
void dropWaitingCommand();

/// Ends the command loop once the running command has returned.
void requestQuit();
bool takeQuitRequest();

} // namespace host
