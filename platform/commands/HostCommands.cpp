#include "commands/HostCommands.h"

namespace host {

void addHostCommands() {}

} // namespace host
