/*
 * Supplies the steps shared by commands that transform a selection: choosing entities and a base
 * point, previewing them at the cursor, and applying the final matrix. The preview changes only
 * the overlay; the entities themselves change in transformEach.
 */
#include "commands/Moving.h"

#include "database/Access.h"
#include "editor/Screen.h"
#include "editor/Selecting.h"

namespace host::commands {

Task<BasedSelection> selectFromBase()
{
    BasedSelection chosen;
    chosen.ids = co_await selectEntities();
    if (chosen.ids.empty())
        co_return chosen;
    const Reply base = co_await Question(PromptKind::Point, L"\n基点を指定: ").required();
    chosen.base = base.point;
    co_return chosen;
}

Question draggingFrom(Question question, const std::vector<AcDbObjectId>& ids, const AcGePoint3d& base)
{
    // ids and base are captured by value, since the question goes on calling this after
    // draggingFrom has returned.
    const auto follow = [ids, base](const AcGePoint3d& position) {
        overlay().preview.dragged = ids;
        overlay().preview.transform = AcGeMatrix3d::translation(position - base);
    };
    // Called once at once, so that the preview is there before the cursor first moves.
    follow(cursor());
    return question.from(base).tracking(follow);
}

void transformEach(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& transform)
{
    int locked = 0;
    for (const AcDbObjectId id : ids) {
        const Opened entity(id, AcDb::kForWrite);
        if (entity)
            entity->transformBy(transform);
        else if (entity.status() == Acad::eOnLockedLayer)
            ++locked;
    }
    if (locked > 0)
        acutPrintf(L"\n%d 個はロックされた画層にあります", locked);
}

} // namespace host::commands
