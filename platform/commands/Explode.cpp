/*
 * Replaces each selected entity by the pieces it explodes into. Refusals are counted and fail the
 * command only at the end, when the others have already been replaced.
 */
#include "commands/Bodies.h"

#include "database/Access.h"
#include "editor/Selecting.h"

#include <algorithm>

namespace host::commands {
namespace {

bool replaceByPieces(AcDbObjectId id)
{
    const Opened entity(id, AcDb::kForWrite);
    AcDbVoidPtrArray pieces;
    if (!entity || entity->explode(pieces) != Acad::eOk)
        return false;
    // The pieces arrive as bare pointers; each is wrapped so that appendEntity takes over its
    // ownership.
    for (void* const piece : pieces)
        appendEntity(entity->blockId(), std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(piece)));
    entity->erase();
    return true;
}

} // namespace

Task<> explode()
{
    SelectionRequest request;
    request.takesPickFirst = !isCommandDriven();
    request.endsAfterOneStep = isCommandDriven(); // a module passes its entity, and no Enter
    const std::vector<AcDbObjectId> ids = co_await selectEntities(request);

    // The predicate does the replacing while it counts. With 5 ids and 3 successes, 2 are refused.
    const auto refused = std::ssize(ids) - std::ranges::count_if(ids, replaceByPieces);
    if (refused > 0)
        throw CommandFailure(format(L"%d 個は分解できませんでした", refused));
}

} // namespace host::commands
