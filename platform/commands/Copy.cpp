/*
 * Copies the selected entities by the vector from a base point to a target point. The selection
 * and the base are asked for once, then the loop asks for targets while the originals stay where
 * they are.
 */
#include "commands/Bodies.h"

#include "commands/Moving.h"
#include "database/Access.h"
#include "editor/Drawing.h"
#include "editor/Selecting.h"

#include <host/Database.h>
#include <host/IdMapping.h>

namespace host::commands {
namespace {

void copyBy(const std::vector<AcDbObjectId>& ids, const AcGeVector3d& offset)
{
    AcDbObjectIdArray originals;
    for (const AcDbObjectId id : ids)
        originals.append(id);
    // The copies go into the block that owns the first entity, so the list must not be empty; the
    // command returns earlier if it is.
    const AcDbObjectId space = peek<AcDbEntity>(ids.front())->blockId();
    AcDbIdMapping mapping;
    if (drawing().deepCloneObjects(originals, space, mapping) != Acad::eOk)
        throw CommandFailure(L"複写できません");
    for (const AcDbIdPair& pair : mapping.pairs()) {
        if (Editing<AcDbEntity> copy(pair.value());
            copy && copy->transformBy(AcGeMatrix3d::translation(offset)) != Acad::eOk) {
            eraseObject(pair.value());
        }
    }
}

} // namespace

/// Typed, it copies again to each further point until Enter, showing the copy at the cursor. A module gets one copy
/// for each call.
Task<> copy()
{
    const std::vector<AcDbObjectId> ids = co_await selectEntities();
    if (ids.empty())
        co_return;
    const Reply base = co_await Question(PromptKind::Point, L"\n基点を指定: ").required();
    do {
        const Reply target =
            co_await draggingFrom(Question(PromptKind::Point, L"\n2点目を指定 または <終了>: "), ids, base.point);
        if (target.kind != Reply::Kind::Point)
            co_return;
        // Measured from the base each time: targets 5 and 9 along x give offsets 5 and 9.
        copyBy(ids, target.point - base.point);
    } while (!isCommandDriven());
}

} // namespace host::commands
