#include "commands/Bodies.h"

namespace host::commands {

// Groups are made and changed by the module's commands; there is no dialog for them here.
Task<> group()
{
    acutPrintf(L"\nグループのダイアログはありません");
    co_return;
}

} // namespace host::commands
