/*
 * Keeps the list of reactor ids in an object's extras free of null ids and duplicates, and decides
 * which objects are saved.
 */
#include "database/dictionaries/Reactors.h"

#include "database/Access.h"
#include "database/ObjectExtras.h"

#include <host/Dictionaries.h>

namespace host {
namespace {

bool hasReactor(const AcDbObject& object, AcDbObjectId reactor)
{
    const std::vector<AcDbObjectId>& reactors = object.extras().reactors;
    return std::find(reactors.begin(), reactors.end(), reactor) != reactors.end();
}

} // namespace

void addReactor(AcDbObjectId object, AcDbObjectId reactor)
{
    const Editing<> edited(object, true);
    // beginChange comes last, so an object that already has the reactor is not marked as changed
    // for nothing.
    if (edited && !reactor.isNull() && !hasReactor(*edited, reactor) && edited->beginChange() == Acad::eOk)
        edited->editExtras().reactors.push_back(reactor);
}

void removeReactor(AcDbObjectId object, AcDbObjectId reactor)
{
    const Editing<> edited(object, true);
    if (edited && hasReactor(*edited, reactor) && edited->beginChange() == Acad::eOk)
        std::erase(edited->editExtras().reactors, reactor);
}

bool isSaved(AcDbObjectId id)
{
    const auto* group = peek<AcDbGroup>(id);
    // An id that is no group passes on being live alone.
    return isLive(id) && !(group && group->isEmpty());
}

} // namespace host
