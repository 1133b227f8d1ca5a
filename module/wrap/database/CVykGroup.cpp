#include "wrap/database/CVykGroup.h"

#include "wrap/database/CVykDatabase.h"
#include "wrap/database/Tables.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/entities/CVykEntity.h"

namespace {

using OpenedGroup = Opened<AcDbGroup>;

AcDbObjectId groupsId(AcDbDatabase* pDb)
{
    return orWorkingDatabase(pDb)->groupDictionaryId();
}

// Fails with the code of the look-up.
OpenedGroup lookUpGroup(const ACHAR* name, AcDb::OpenMode mode, AcDbDatabase* pDb)
{
    return openEntry<AcDbGroup, AcDbDictionary>(groupsId(pDb), name, mode);
}

// Fails with kNoSuchGroup or kNotAGroup.
OpenedGroup openGroup(const ACHAR* name, AcDb::OpenMode mode, AcDbDatabase* pDb)
{
    OpenedGroup pGroup = lookUpGroup(name, mode, pDb);
    if (pGroup.result() == VykResultCode::KeyNotFound)
        return OpenedGroup::failure(CVykGroup::kNoSuchGroup);
    if (pGroup.result() == VykResultCode::Failed)
        return OpenedGroup::failure(CVykGroup::kNotAGroup);
    return pGroup;
}

OpenedGroup openOrAddGroup(const ACHAR* name, AcDbDatabase* pDb)
{
    const Opened<AcDbDictionary> pGroups(groupsId(pDb), AcDb::kForWrite);
    if (!pGroups)
        return OpenedGroup::failure(CVykGroup::kNotAGroup);
    if (name && pGroups->has(name))
        return OpenedGroup(pGroups->idOf(name), AcDb::kForWrite);
    if (name)
        return addEntry(*pGroups, name, std::make_unique<AcDbGroup>(name));

    OpenedGroup pGroup = addEntry<AcDbGroup>(*pGroups, L"*");
    pGroup.apply([](AcDbGroup& group) { group.setAnonymous(); });
    return pGroup;
}

template <class Test>
VykResultCode listGroups(CStringArray& names, AcDbDatabase* pDb, Test isWanted)
{
    return readObject<AcDbDictionary>(groupsId(pDb), [&](const AcDbDictionary& groups) {
        for (const auto& entry : groups.entries()) {
            if (const OpenedGroup pGroup(entry.id); pGroup && isWanted(entry.name, *pGroup))
                names.Add(entry.name);
        }
    });
}

} // namespace

VykResultCode CVykGroup::create(const ACHAR* name, const AcDbObjectIdArray& ids, AcDbDatabase* pDb)
{
    AcDbObjectId groupId;
    return createAndGetId(name, ids, groupId, pDb);
}

VykResultCode CVykGroup::createAndGetId(const ACHAR* name, const AcDbObjectIdArray& ids, AcDbObjectId& groupId,
                                        AcDbDatabase* pDb)
{
    groupId.setNull();
    return openOrAddGroup(name, pDb).apply([&](AcDbGroup& group) {
        const Acad::ErrorStatus status = group.append(ids);
        if (status == Acad::eOk)
            groupId = group.objectId();
        return status;
    });
}

VykResultCode CVykGroup::createFromSelection(const ACHAR* name, const CVykSS& set, AcDbDatabase* pDb)
{
    return create(name, set.ids(), pDb);
}

VykResultCode CVykGroup::getNames(CStringArray& names, const ACHAR* part, AcDbDatabase* pDb)
{
    names.RemoveAll();
    listGroups(names, pDb, [&](const std::wstring& name, const AcDbGroup&) {
        return !part || name.find(part) != std::wstring::npos;
    });
    return VykResultCode::Ok;
}

VykResultCode CVykGroup::getGroupsContainingId(AcDbObjectId id, CStringArray& names, AcDbDatabase* pDb)
{
    if (id.isNull())
        return VykResultCode::NullObjectId;
    names.RemoveAll();
    return readObject<AcDbEntity>(id, [&](const AcDbEntity& entity) {
        return listGroups(names, pDb, [&](const std::wstring&, const AcDbGroup& group) { return group.has(&entity); });
    });
}

VykResultCode CVykGroup::getGroupsContaining(const CVykEntity& entity, CStringArray& names, AcDbDatabase* pDb)
{
    return entity.isNull() ? VykResultCode::Failed : getGroupsContainingId(entity.id(), names, pDb);
}

bool CVykGroup::hasEntityId(const ACHAR* name, AcDbObjectId id, AcDbDatabase* pDb)
{
    const OpenedGroup pGroup = openGroup(name, AcDb::kForRead, pDb);
    return pGroup && pGroup->has(id);
}

bool CVykGroup::hasEntity(const ACHAR* name, const CVykEntity& entity, AcDbDatabase* pDb)
{
    return hasEntityId(name, entity.id(), pDb);
}

VykResultCode CVykGroup::removeGroup(const ACHAR* name, AcDbDatabase* pDb)
{
    if (const VykResultCode cleared = clear(name, pDb); failed(cleared))
        return cleared;
    return writeObject<AcDbDictionary>(groupsId(pDb), [&](auto& groups) { return groups.remove(name); });
}

VykResultCode CVykGroup::rename(const ACHAR* oldName, const ACHAR* newName, AcDbDatabase* pDb)
{
    const OpenedGroup pGroup = openGroup(oldName, AcDb::kForWrite, pDb);
    if (pGroup.result() == kNotAGroup)
        return kNoSuchGroup;
    return pGroup.apply([&](AcDbGroup& group) { return group.setName(newName); });
}

VykResultCode CVykGroup::appendEntityId(const ACHAR* name, AcDbObjectId id, AcDbDatabase* pDb)
{
    return openGroup(name, AcDb::kForWrite, pDb).apply([&](AcDbGroup& group) { group.append(id); });
}

VykResultCode CVykGroup::appendEntity(const ACHAR* name, const CVykEntity& entity, AcDbDatabase* pDb)
{
    return entity.isNull() ? VykResultCode::Failed : appendEntityId(name, entity.id(), pDb);
}

VykResultCode CVykGroup::removeEntityId(const ACHAR* name, AcDbObjectId id, AcDbDatabase* pDb)
{
    return openGroup(name, AcDb::kForWrite, pDb).apply([&](AcDbGroup& group) { group.remove(id); });
}

VykResultCode CVykGroup::removeEntity(const ACHAR* name, const CVykEntity& entity, AcDbDatabase* pDb)
{
    return entity.isNull() ? VykResultCode::Failed : removeEntityId(name, entity.id(), pDb);
}

VykResultCode CVykGroup::clear(const ACHAR* name, AcDbDatabase* pDb)
{
    return openGroup(name, AcDb::kForWrite, pDb).apply([](AcDbGroup& group) { group.clear(); });
}

VykResultCode CVykGroup::getEntityIds(const ACHAR* name, AcDbObjectIdArray& ids, AcDbDatabase* pDb)
{
    return openGroup(name, AcDb::kForRead, pDb).apply([&](const AcDbGroup& group) { group.allEntityIds(ids); });
}

VykResultCode CVykGroup::getEntities(const ACHAR* name, CVykSS& set, AcDbDatabase* pDb)
{
    AcDbObjectIdArray ids;
    const VykResultCode result = getEntityIds(name, ids, pDb);
    if (succeeded(result))
        set.setIds(ids);
    return result;
}

VykResultCode CVykGroup::setDescription(const ACHAR* name, const ACHAR* text, AcDbDatabase* pDb)
{
    return openGroup(name, AcDb::kForWrite, pDb).apply([&](AcDbGroup& group) { group.setDescription(text); });
}

VykResultCode CVykGroup::getDescription(const ACHAR* name, CString& text, AcDbDatabase* pDb)
{
    return openGroup(name, AcDb::kForRead, pDb).apply([&](const AcDbGroup& group) { text = group.description(); });
}

VykResultCode CVykGroup::getIdByName(const ACHAR* name, AcDbObjectId& groupId, AcDbDatabase* pDb)
{
    return readObject<AcDbDictionary>(groupsId(pDb), [&](const auto& groups) { return groups.getAt(name, groupId); });
}

VykResultCode CVykGroup::getNameById(AcDbObjectId groupId, CString& name, AcDbDatabase* pDb)
{
    return readObject<AcDbDictionary>(groupsId(pDb), [&](const auto& groups) {
        const ACHAR* key = nullptr;
        const Acad::ErrorStatus status = groups.nameAt(groupId, key);
        if (status == Acad::eOk)
            name = key;
        return status;
    });
}

VykResultCode CVykGroup::setHighlight(const ACHAR* name, bool on, AcDbDatabase* pDb)
{
    return lookUpGroup(name, AcDb::kForRead, pDb).apply([&](const AcDbGroup& group) { return group.setHighlight(on); });
}

VykResultCode CVykGroup::setColor(const ACHAR* name, const AcCmColor& color, AcDbDatabase* pDb)
{
    return lookUpGroup(name, AcDb::kForRead, pDb).apply([&](const AcDbGroup& group) { return group.setColor(color); });
}

VykResultCode CVykGroup::setColorIndex(const ACHAR* name, int colorIndex, AcDbDatabase* pDb)
{
    AcCmColor color;
    const VykResultCode result = toResult(color.setColorIndex(colorIndex));
    return failed(result) ? result : setColor(name, color, pDb);
}

VykResultCode CVykGroup::setSelectable(const ACHAR* name, bool selectable, AcDbDatabase* pDb)
{
    return lookUpGroup(name, AcDb::kForWrite, pDb).apply([&](AcDbGroup& group) {
        return group.setSelectable(selectable);
    });
}
