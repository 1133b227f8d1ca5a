#include "tools/edit/cut/WindowHelpers.h"

#include "wrap/database/CVykGroup.h"
#include "wrap/editor/HostSelection.h"

#include <host/Input.h>
#include <host/Selection.h>

#include <unordered_set>

EntityPick pickEntity(AcDbObjectId& id, AcGePoint3d& pickPoint, CString& typed, const ACHAR* prompt)
{
    acedInitGet(RSG_OTHER, nullptr);
    ads_name entity;
    ads_point point;
    switch (acedEntSel(prompt, entity, point)) {
    case RTNORM:
        acdbGetObjectId(id, entity);
        pickPoint.set(point[0], point[1], point[2]);
        return EntityPick::Picked;
    case RTCAN:
        return EntityPick::Cancelled;
    case RTKWORD: {
        ACHAR text[512] = {};
        acedGetInput(text);
        typed = text;
        return EntityPick::Typed;
    }
    default:
        return EntityPick::Nothing;
    }
}

bool selectCrossingOnly(const AcGePoint3d& corner1, const AcGePoint3d& corner2, ads_name set)
{
    const double from[3] = {corner1.x, corner1.y, corner1.z}, to[3] = {corner2.x, corner2.y, corner2.z};
    HostSelection crossing, within;
    if (acedSSGet(L"_C", from, to, nullptr, crossing.out()) != RTNORM)
        return false;
    std::unordered_set<AcDbObjectId> inside;
    if (acedSSGet(L"_W", from, to, nullptr, within.out()) == RTNORM) {
        for (const AcDbObjectId id : within.ids())
            inside.insert(id);
    }
    AcDbObjectIdArray onlyCrossing;
    for (const AcDbObjectId id : crossing.ids()) {
        if (!inside.contains(id))
            onlyCrossing.append(id);
    }
    HostSelection result(onlyCrossing);
    if (!result)
        return false;
    result.releaseTo(set);
    return true;
}

void removeEntityFromGroups(AcDbObjectId id)
{
    CStringArray groups;
    CVykGroup::getGroupsContainingId(id, groups);
    for (const CString& group : groups)
        CVykGroup::removeEntityId(group, id);
}
