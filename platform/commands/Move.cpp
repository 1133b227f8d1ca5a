#include "commands/Bodies.h"

#include "commands/Moving.h"

namespace host::commands {

/// The selection follows the cursor from the base point until the second point is given.
Task<> move()
{
    const BasedSelection chosen = co_await selectFromBase();
    if (chosen.ids.empty())
        co_return;
    const Reply target =
        co_await draggingFrom(Question(PromptKind::Point, L"\n目的点を指定: "), chosen.ids, chosen.base).required();
    transformEach(chosen.ids, AcGeMatrix3d::translation(target.point - chosen.base));
}

} // namespace host::commands
