#include "commands/Bodies.h"

#include "editor/Asking.h"

namespace host::commands {

/// Shows a point's coordinates, and makes it the last point, from which the next prompts can start.
Task<> identify()
{
    const Reply point = co_await Question(PromptKind::Point, L"\n点を指定: ").required();
    lastPoint() = point.point;
    acutPrintf(L"\nX = %.4f  Y = %.4f  Z = %.4f", point.point.x, point.point.y, point.point.z);
}

} // namespace host::commands
