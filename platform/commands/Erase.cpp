/*
 * Erases the selected entities one at a time and reports how many were kept by a locked layer.
 * Those that fail to open for other reasons are passed over silently.
 */
#include "commands/Bodies.h"

#include "database/Access.h"
#include "editor/Selecting.h"

namespace host::commands {

Task<> erase()
{
    const std::vector<AcDbObjectId> ids = co_await selectEntities();
    int locked = 0;
    for (const AcDbObjectId id : ids) {
        const Opened entity(id, AcDb::kForWrite);
        if (entity)
            entity->erase();
        else if (entity.status() == Acad::eOnLockedLayer)
            ++locked;
    }
    if (locked > 0)
        acutPrintf(L"\n%d 個はロックされた画層にあります", locked);
}

} // namespace host::commands
