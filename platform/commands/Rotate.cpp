#include "commands/Bodies.h"

#include "database/Access.h"
#include "editor/Selecting.h"

namespace host::commands {

Task<> rotate()
{
    const std::vector<AcDbObjectId> ids = co_await selectEntities();
    if (ids.empty())
        co_return;
    const Reply base = co_await Question(PromptKind::Point, L"\n基点を指定: ").required();
    const Reply angle = co_await Question(PromptKind::Angle, L"\n回転角度を指定: ").from(base.point).required();
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(angle.number, AcGeVector3d::kZAxis, base.point);
    int locked = 0;
    for (const AcDbObjectId id : ids) {
        const Opened entity(id, AcDb::kForWrite);
        if (entity)
            entity->transformBy(turn);
        else if (entity.status() == Acad::eOnLockedLayer)
            ++locked;
    }
    if (locked > 0)
        acutPrintf(L"\n%d 個はロックされた画層にあります", locked);
}

} // namespace host::commands
