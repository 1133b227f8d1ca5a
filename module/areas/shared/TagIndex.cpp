/*
 * Answers which tag number is the highest in a drawing without searching it each time. There is
 * one index for each pair of drawing and application, made at the first call of of() and
 * registered as a reactor of the drawing. Numbers are grouped by place, meaning the owning block
 * and the layer. Changes go through reread and forget, which keep m_tagged and m_numbersByPlace in
 * step, and entities that cannot be read yet wait in m_unread until highest() is asked.
 */
#include "areas/shared/TagIndex.h"

#include "areas/shared/AreaTag.h"
#include "wrap/Opened.h"

#include <host/Blocks.h>
#include <host/SymbolRecords.h>

#include <algorithm>
#include <memory>

namespace {

using Registry = std::map<std::pair<const AcDbDatabase*, CString>, std::unique_ptr<TagIndex>>;

Registry& registry()
{
    static Registry indexes;
    return indexes;
}

bool isShownLayer(AcDbObjectId layerId)
{
    const Opened<AcDbLayerTableRecord> pLayer(layerId);
    return pLayer && !pLayer->isOff() && !pLayer->isFrozen();
}

// Model space and the paper layouts count as spaces; entities inside an ordinary block definition
// are thus left out of the highest number.
bool isSpace(AcDbObjectId blockId)
{
    const Opened<AcDbBlockTableRecord> pBlock(blockId);
    return pBlock && pBlock->isLayout();
}

} // namespace

TagIndex& TagIndex::of(const CString& appName, AcDbDatabase& database)
{
    // A first request creates an empty entry, which is filled right below. The index then lives
    // until goodbye() removes it.
    std::unique_ptr<TagIndex>& index = registry()[{&database, appName}];
    if (!index)
        index = std::make_unique<TagIndex>(appName, database);
    return *index;
}

TagIndex::TagIndex(const CString& appName, AcDbDatabase& database) : m_appName(appName), m_pDb(&database)
{
    m_pDb->addReactor(this);
    const AcDbObjectIdArray tagged = taggedEntities(appName, m_pDb);
    m_unread.assign(tagged.begin(), tagged.end()); // read at the first question, as those added later are
}

TagIndex::~TagIndex()
{
    m_pDb->removeReactor(this);
}

void TagIndex::goodbye(const AcDbDatabase*)
{
    registry().erase({m_pDb, m_appName}); // the last use of this index
}

void TagIndex::objectAppended(const AcDbDatabase*, const AcDbObject* pObject)
{
    // The entity may get its tag or its layer only after it is appended, so it is read now and
    // queued to be read again.
    reread(*pObject);
    if (AcDbEntity::cast(pObject))
        m_unread.push_back(pObject->objectId());
}

std::optional<int> TagIndex::highest()
{
    readUnread();
    std::optional<int> highest;
    for (const auto& [place, numbers] : m_numbersByPlace) {
        const auto& [blockId, layerId] = place;
        // Visibility is looked up at each question and not stored, so switching a layer on or off
        // needs no update here. The numbers are sorted and no group is left empty, so the last one
        // exists and is the group's highest.
        if (isSpace(blockId) && isShownLayer(layerId))
            highest = std::max(highest.value_or(*numbers.rbegin()), *numbers.rbegin());
    }
    return highest;
}

void TagIndex::reread(const AcDbObject& object)
{
    // Dropping the old entry first makes this good for new, changed and erased objects alike: an
    // entity moved to another layer leaves its former group before it joins the next.
    forget(object.objectId());
    const AcDbEntity* pEntity = AcDbEntity::cast(&object);
    if (!pEntity || object.isErased())
        return;
    const std::optional<CString> value = tagValue(*pEntity, m_appName);
    if (!value)
        return;
    const Tagged tagged{{pEntity->ownerId(), pEntity->layerId()}, symbolNumber(*value)};
    m_tagged.emplace(object.objectId(), tagged);
    m_numbersByPlace[tagged.place].insert(tagged.number);
}

void TagIndex::readUnread()
{
    // The list is taken out and left empty before the loop, because the loop itself may put ids
    // back into it.
    for (const AcDbObjectId id : std::exchange(m_unread, {})) {
        if (const Opened<AcDbEntity> pObject(id); pObject)
            reread(*pObject);
        else if (pObject.result() != VykResultCode::WasOpenForWrite)
            forget(id); // erased, or gone with the undoing of its adding
        else
            m_unread.push_back(id); // still being made: asked again next time
    }
}

void TagIndex::forget(AcDbObjectId id)
{
    const auto found = m_tagged.find(id);
    if (found == m_tagged.end())
        return;
    const auto numbers = m_numbersByPlace.find(found->second.place);
    // Removes one occurrence by its position: when two figures are both numbered 7, forgetting one
    // leaves the other's 7 in place.
    numbers->second.erase(numbers->second.find(found->second.number));
    // An empty group would break highest(), which reads the last number of each group without
    // asking.
    if (numbers->second.empty())
        m_numbersByPlace.erase(numbers);
    m_tagged.erase(found);
}
