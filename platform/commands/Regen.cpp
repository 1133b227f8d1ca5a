/*
 * Runs regenerate() without asking anything; the co_return makes it a coroutine.
 */
#include "commands/Bodies.h"

#include "editor/Screen.h"

namespace host::commands {

Task<> regen()
{
    regenerate();
    co_return;
}

} // namespace host::commands
