/*
 * Requests the end of the program only if mayDropDrawing() agrees.
 */
#include "commands/Bodies.h"

#include "commands/DrawingFile.h"

namespace host::commands {

Task<> quit()
{
    const bool mayDrop = co_await mayDropDrawing();
    if (mayDrop)
        requestQuit();
}

} // namespace host::commands
