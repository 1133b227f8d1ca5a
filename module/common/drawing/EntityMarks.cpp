/*
 * Keeps a stack of the drawing's last entity at each mark. Collecting walks from the newest mark
 * to the end of the drawing, then drops that mark.
 */
#include "common/drawing/EntityMarks.h"

#include "wrap/entities/CVykEntity.h"

#include <host/EntityLists.h>

namespace {

constexpr int kMaxMarks = 9;

// The drawing's last entity at each mark; null where it had none.
AcDbObjectIdArray g_marks;

} // namespace

AcDbObjectId entityAfter(AcDbObjectId id)
{
    ads_name entity;
    // A null id has no entity name to look up; acdbEntNext then gets a null pointer and starts at
    // the first entity.
    if (!id.isNull() && acdbGetAdsName(entity, id) != Acad::eOk)
        return {};
    ads_name next;
    AcDbObjectId nextId;
    if (acdbEntNext(id.isNull() ? nullptr : entity, next) == RTNORM)
        acdbGetObjectId(nextId, next);
    return nextId;
}

bool markLastEntity()
{
    if (g_marks.length() == kMaxMarks)
        return false;
    g_marks.append(CVykEntity::getLastEntityId());
    return true;
}

bool collectEntitiesSinceMark(AcDbObjectIdArray& ids)
{
    if (g_marks.isEmpty())
        return false;
    // The caller's list may already hold ids, so only growth counts as a find.
    const int lengthBefore = ids.length();
    for (AcDbObjectId id = entityAfter(g_marks.last()); !id.isNull(); id = entityAfter(id))
        ids.append(id);
    g_marks.removeLast();
    return ids.length() > lengthBefore;
}
