/*
 * Starts a new drawing once mayDropDrawing has agreed to give up the present one.
 */
#include "commands/Bodies.h"

#include "commands/DrawingFile.h"
#include "editor/Drawing.h"

namespace host::commands {

Task<> newDrawing()
{
    const bool mayDrop = co_await mayDropDrawing();
    if (mayDrop)
        startNewDrawing();
}

} // namespace host::commands
