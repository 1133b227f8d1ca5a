// The host's own commands.
#pragma once

namespace host {

/// Adds them to the running host's command stack.
void addHostCommands();

} // namespace host
