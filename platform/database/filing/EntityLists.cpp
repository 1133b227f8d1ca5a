/*
 * Implements the entity functions that take ads names and result buffer chains, with the host
 * application's working database behind look-ups and new objects. idNamed turns names into ids and
 * answerWith turns ids back into names; failures come back as RTERROR or a null chain. acdbEntGet
 * and acdbEntMake are counterparts: one turns an object into a chain of groups, the other builds
 * an entity from such a chain and adds it to the current space.
 */
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/symbols/BlockBounds.h"
#include "system/Text.h"

#include <host/EntityLists.h>

using namespace host;

namespace {

constexpr int kEntityNameCode = -1;

AcDbDatabase* working()
{
    return acdbHostApplicationServices()->workingDatabase();
}

int answerWith(AcDbObjectId id, ads_name result)
{
    return acdbGetAdsName(result, id) == Acad::eOk ? RTNORM : RTERROR;
}

AcDbObjectId idNamed(const ads_name name)
{
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
}

// These exist only as parts of something else.
bool isPart(const AcDbObject& object)
{
    const std::wstring_view type = object.dxfName();
    return isBlockBound(object) || type == L"SEQEND" || type == L"VERTEX" || type == L"ATTRIB";
}

} // namespace

int acdbEntLast(ads_name result)
{
    return working() ? answerWith(working()->parts().objects.lastInChain(), result) : RTERROR;
}

int acdbEntNext(const ads_name entity, ads_name result)
{
    const AcDbObjectId id = idNamed(entity);
    // A null name, or one that starts with 0, passes a null id on to nextInChain; any other name
    // that gives no id is an error.
    if (!working() || (id.isNull() && entity && entity[0] != 0))
        return RTERROR;
    return answerWith(working()->parts().objects.nextInChain(id), result);
}

int acdbHandEnt(const ACHAR* handle, ads_name result)
{
    return working() ? answerWith(working()->parts().objects.find(AcDbHandle(handle)), result) : RTERROR;
}

int acdbEntUpd(const ads_name entity)
{
    const AcDbObjectId id = idNamed(entity);
    if (!peek<AcDbEntity>(id))
        return RTERROR;
    // The entity itself is not changed. The counter belongs to the entity's own database, which
    // need not be the working one.
    ++id.database()->parts().displayCount;
    return RTNORM;
}

int acdbRegApp(const ACHAR* name)
{
    // A name that is already registered also gives RTERROR.
    if (!working() || !name || !isValidSymbolName(name) ||
        !findSymbol(*working(), SymbolKind::Application, name).isNull())
        return RTERROR;
    ensureSymbol(*working(), SymbolKind::Application, name);
    return RTNORM;
}

resbuf* acdbEntGet(const ads_name entity)
{
    const AcDbObject* object = peek(idNamed(entity));
    if (!object)
        return nullptr;
    Groups groups = groupsOf(*object);
    std::erase_if(groups, [](const Group& group) { return group.code >= code::kFirstExtended; });
    groups.insert(groups.begin(), {kEntityNameCode, object->objectId()});
    return toChain(groups);
}

int acdbEntMake(const resbuf* list)
{
    Groups groups = fromChain(list);
    const GroupList given = groups;
    // Read before the erase below, which removes the group that holds the type.
    const std::wstring type = upperCase(given.text(given.find(RTDXF0) ? RTDXF0 : code::kType));
    // Negative codes go as well, such as the -1 that acdbEntGet puts in front, so that its chain
    // can be passed back here.
    std::erase_if(groups, [](const Group& group) { return group.code <= code::kType || group.code == RTDXF0; });

    const std::unique_ptr<AcDbObject> object = createObject(type, groups);
    const AcDbEntity* entity = AcDbEntity::cast(object.get());
    if (!working() || !entity || isPart(*entity))
        return RTERROR;
    // Nothing has been added to the database yet, so a list that cannot be read leaves no
    // half-made entity in the current space.
    try {
        readGroups(*object, groups, *working(), Medium::List);
    } catch (const BadGroups&) {
        return RTERROR;
    }
    // A clone sheds the reactors and the dictionary of the entity that the list may have been taken from.
    return appendEntity(working()->currentSpaceId(), entity->cloneEntity()).isNull() ? RTERROR : RTNORM;
}
