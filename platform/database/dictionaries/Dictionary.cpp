/*
 * Maps names to objects, ignoring case in lookups but keeping the spelling that was given. The map
 * is keyed by the upper-case name; setAt and setName write to it through enter, while reading
 * fills it directly. An entry whose object host::peek does not find stays in the map, but lookups,
 * counts and listings pass over it.
 */
#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "database/dictionaries/Reactors.h"
#include "system/Text.h"

#include <host/Dictionaries.h>

HOST_DEFINE_CLASS(AcDbDictionary, AcDbObject, L"DICTIONARY");

namespace {

constexpr int kKeyCode = 3;
constexpr int kSoftOwned = 350;
// A key with exactly this text asks enter to make up a name.
constexpr std::wstring_view kAnyKey = L"*";

} // namespace

AcDbObjectId AcDbDictionary::idOf(const ACHAR* key) const
{
    const auto found = key ? entries_.find(host::upperCase(key)) : entries_.end();
    // A null key, an unknown name and an entry without a live object all give a null id, which
    // callers take as not found.
    return found != entries_.end() && host::peek(found->second.id) ? found->second.id : AcDbObjectId();
}

bool AcDbDictionary::has(AcDbObjectId id) const
{
    const ACHAR* key = nullptr;
    return nameAt(id, key) == Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const
{
    if (!has(key))
        return Acad::eKeyNotFound;
    id = idOf(key);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, const ACHAR*& key) const
{
    for (const auto& [upperKey, entry] : entries_) {
        if (entry.id == id && host::peek(id)) {
            // The caller gets a pointer into the entry's own text, which is good only while the
            // entry stands.
            key = entry.name.c_str();
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

int AcDbDictionary::numEntries() const
{
    return static_cast<int>(entries().size());
}

std::vector<host::DictionaryEntry> AcDbDictionary::entries() const
{
    std::vector<host::DictionaryEntry> live;
    for (const auto& [upperKey, entry] : entries_) {
        if (host::peek(entry.id))
            live.push_back(entry);
    }
    return live;
}

std::wstring AcDbDictionary::freshKey()
{
    std::wstring key;
    // The counter only goes up and skips taken names: after 2, with *A3 present, the key is *A4.
    // These names are already upper case, so they can be compared with the map's keys directly.
    do
        key = L"*A" + std::to_wstring(++lastAnonymous_);
    while (entries_.contains(key));
    return key;
}

Acad::ErrorStatus AcDbDictionary::enter(const ACHAR* key, AcDbObjectId id)
{
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    const std::wstring name = key == kAnyKey ? freshKey() : key;
    // Replaces what stands under the same key, including an entry whose object is gone.
    entries_[host::upperCase(name)] = {{name, id}, hardOwner_ ? host::code::kHardOwned : kSoftOwned};
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* object, AcDbObjectId& id)
{
    if (!object)
        return Acad::eNullObjectPointer;
    if (!database())
        return Acad::eNoDatabase;
    if (!object->objectId().isNull())
        return Acad::eAlreadyInDb;
    if (AcDbEntity::cast(object))
        return Acad::eWrongObjectType;
    // Tested before the object is added below, and not left to enter, which comes too late to
    // refuse it.
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    const bool isGroup = AcDbGroup::cast(object) != nullptr;
    if (!key || !*key || (isGroup && key != kAnyKey && !host::isValidSymbolName(key)))
        return Acad::eInvalidKey;
    // A group keeps its name against a newcomer; another kind of object replaces the old one,
    // which is erased below.
    if (isGroup && has(key))
        return Acad::eDuplicateKey;

    // An entry that is mended in a damaged file may have led to any object, which must stay.
    if (!database()->parts().objects.isLoading())
        host::eraseObject(idOf(key));
    // Adding the object yields the id that the reactor and the entry need.
    id = database()->parts().objects.add(object, objectId());
    host::addReactor(id, objectId());
    return enter(key, id);
}

Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldKey, const ACHAR* newKey)
{
    const AcDbObjectId id = idOf(oldKey);
    if (id.isNull())
        return Acad::eKeyNotFound;
    if (!newKey || !*newKey)
        return Acad::eInvalidKey;
    // The same object may keep its name in another spelling, so "door" can become "Door".
    if (has(newKey) && idOf(newKey) != id)
        return Acad::eDuplicateKey;
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    const std::wstring name = newKey; // it may be the entry's own text
    // The old entry must go, or the object would be listed under two names.
    entries_.erase(host::upperCase(oldKey));
    return enter(name.c_str(), id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key)
{
    const AcDbObjectId id = idOf(key);
    if (id.isNull())
        return Acad::eKeyNotFound;
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    entries_.erase(host::upperCase(key));
    host::eraseObject(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id)
{
    const ACHAR* key = nullptr;
    if (const Acad::ErrorStatus status = nameAt(id, key))
        return status;
    // The key points into the entry that is about to go; the other overload last reads it to find
    // that entry.
    return remove(key);
}

void AcDbDictionary::describe(host::GroupFiler& filer)
{
    filer.subclass(L"AcDbDictionary");
    filer.optional(280, hardOwner_);
    filer.field(281, cloning_);
    if (filer.reading()) {
        std::wstring name;
        // A name applies to the id that follows it, so the order of the groups matters. If a name
        // comes twice, the later id wins. Each entry keeps its own code for writing.
        for (const host::Group* group : filer.takeAll({kKeyCode, kSoftOwned, host::code::kHardOwned})) {
            if (group->code == kKeyCode)
                name = group->text();
            else
                entries_[host::upperCase(name)] = {{name, group->id()}, group->code};
        }
        return;
    }
    for (auto& [upperKey, entry] : entries_) {
        // Name and id are left out together, so that a name is not paired with the next entry's
        // id.
        if (host::isSaved(entry.id)) {
            filer.put(kKeyCode, entry.name);
            filer.field(entry.code, entry.id);
        }
    }
}
