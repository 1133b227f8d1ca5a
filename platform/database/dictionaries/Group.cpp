/*
 * Keeps a list of entity ids under a name that is not stored here: it is the group's key in the
 * owning dictionary, which name and rename consult. Members added or removed through append,
 * remove and clear also gain or lose this group as a reactor. Erased entities may stay in the
 * list, but queries, colouring and writing pass over them.
 */
#include "database/Access.h"
#include "database/GroupCodes.h"
#include "database/dictionaries/Reactors.h"

#include <host/Dictionaries.h>

#include <unordered_set>

HOST_DEFINE_CLASS(AcDbGroup, AcDbObject, L"GROUP");

namespace {

constexpr int kMemberCode = 340;

bool isLiveEntity(AcDbObjectId id)
{
    return host::peek<AcDbEntity>(id) && host::isLive(id);
}

Acad::ErrorStatus rename(const AcDbGroup& group, const ACHAR* name)
{
    const host::Editing<AcDbDictionary> groups(group.ownerId());
    return groups ? groups->setName(group.name(), name) : Acad::eNotInDatabase;
}

} // namespace

AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : description_(description ? description : L""), selectable_(selectable)
{}

const ACHAR* AcDbGroup::name() const
{
    // Stays empty if there is no owning dictionary or it does not list this group. Otherwise the
    // text belongs to the dictionary's entry and lasts no longer than that.
    const ACHAR* key = L"";
    if (const auto* groups = host::peek<AcDbDictionary>(ownerId()))
        groups->nameAt(objectId(), key);
    return key;
}

Acad::ErrorStatus AcDbGroup::setName(const ACHAR* name)
{
    if (!name || !host::isValidSymbolName(name))
        return Acad::eInvalidKey;
    // Checked before renaming, or the dictionary could take the new name while the anonymous flag
    // could not follow.
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (const Acad::ErrorStatus status = rename(*this, name))
        return status;
    return assign(anonymous_, false);
}

Acad::ErrorStatus AcDbGroup::setAnonymous()
{
    if (const Acad::ErrorStatus status = assign(anonymous_, true))
        return status;
    // A name that begins with * is kept; another is given up for one that the dictionary makes up,
    // such as *A1.
    return database() && name()[0] != L'*' ? rename(*this, L"*") : Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* description)
{
    return assign(description_, description ? description : L"");
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId entity)
{
    // Only this form reports a duplicate; the array form passes over it in silence.
    return has(entity) ? Acad::eAlreadyInGroup : append(AcDbObjectIdArray{entity});
}

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& entities)
{
    // All or nothing: one id that is not a live entity refuses the whole array before anything
    // changes.
    if (!std::all_of(entities.begin(), entities.end(), isLiveEntity))
        return Acad::eInvalidInput;
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    std::unordered_set<AcDbObjectId> present(members_.begin(), members_.end());
    for (const AcDbObjectId entity : entities) {
        // The set starts with the present members and grows along, so repeats within the input are
        // caught too: adding {a, b, b} to {a} appends b once.
        if (present.insert(entity).second) {
            members_.push_back(entity);
            host::addReactor(entity, objectId());
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId entity)
{
    // An erased member counts as absent and stays in the list; clear drops it.
    if (!has(entity))
        return Acad::eNotInGroup;
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    std::erase(members_, entity);
    host::removeReactor(entity, objectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::clear()
{
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    // The list is emptied first, and the reactors are removed by way of the old one, erased
    // members included.
    for (const AcDbObjectId entity : std::exchange(members_, {}))
        host::removeReactor(entity, objectId());
    return Acad::eOk;
}

bool AcDbGroup::has(AcDbObjectId entity) const
{
    return std::find(members_.begin(), members_.end(), entity) != members_.end() && isLiveEntity(entity);
}

bool AcDbGroup::isEmpty() const
{
    // A group whose members are all erased counts as empty.
    return std::none_of(members_.begin(), members_.end(), isLiveEntity);
}

int AcDbGroup::numEntities() const
{
    return static_cast<int>(std::count_if(members_.begin(), members_.end(), isLiveEntity));
}

int AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const
{
    ids.removeAll();
    for (const AcDbObjectId entity : members_) {
        if (isLiveEntity(entity))
            ids.append(entity);
    }
    return ids.length();
}

Acad::ErrorStatus AcDbGroup::setHighlight(bool on) const
{
    // Highlighting is turned on for live members only, but turned off for all of them.
    for (const AcDbObjectId entity : members_)
        host::setHighlighted(entity, on && isLiveEntity(entity));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setColor(const AcCmColor& color) const
{
    AcDbObjectIdArray entities;
    allEntityIds(entities);
    // One failure does not stop the others; the last failing status is returned.
    Acad::ErrorStatus result = Acad::eOk;
    for (const AcDbObjectId id : entities) {
        const host::Opened<AcDbEntity> entity(id, AcDb::kForWrite);
        if (const Acad::ErrorStatus status = entity ? entity->setColor(color) : entity.status())
            result = status;
    }
    return result;
}

void AcDbGroup::describe(host::GroupFiler& filer)
{
    filer.subclass(L"AcDbGroup");
    filer.field(300, description_);
    filer.field(70, anonymous_);
    filer.field(71, selectable_);
    for (AcDbObjectId& entity : members_) {
        // Erased members are not written, so they are gone from the group once the file is read
        // again.
        if (isLiveEntity(entity))
            filer.field(kMemberCode, entity);
    }
    // Ids are taken as they come, without a test for live entities; the queries make that test at
    // each call.
    for (const host::Group* member : filer.takeAll({kMemberCode}))
        members_.push_back(member->id());
}

void AcDbGroup::didAppend()
{
    // Members may be listed before this point without a reactor, as describe only stores their
    // ids.
    for (const AcDbObjectId entity : members_)
        host::addReactor(entity, objectId());
}
