/*
 * Awaits the shared saving routines, for the drawing's own name or a new one.
 */
#include "commands/Bodies.h"

#include "commands/DrawingFile.h"

namespace host::commands {

Task<> save()
{
    co_await saveUnderOwnName();
}

Task<> saveAs()
{
    co_await saveUnderNewName();
}

} // namespace host::commands
