/*
 * Finds locked layers by way of an entity's layer id or the current layer. A command can refuse
 * the whole selection, or drop the objects that are held and go on with the rest.
 */
#include "common/drawing/LockedLayers.h"

#include "wrap/Opened.h"
#include "wrap/database/CVykDatabase.h"

#include <host/Database.h>
#include <host/Entity.h>
#include <host/Input.h>
#include <host/SymbolRecords.h>

#include <algorithm>

namespace {

bool isLockedLayer(AcDbObjectId layerId)
{
    const Opened<AcDbLayerTableRecord> pLayer(layerId);
    // A layer record that cannot be opened counts as not locked.
    return pLayer && pLayer->isLocked();
}

} // namespace

bool isOnLockedLayer(AcDbObjectId id)
{
    AcDbObjectId layerId;
    if (const Opened<AcDbEntity> pEntity(id); pEntity)
        layerId = pEntity->layerId();
    return !layerId.isNull() && isLockedLayer(layerId);
}

bool refuseLockedObjects(const AcDbObjectIdArray& ids)
{
    if (std::none_of(ids.begin(), ids.end(), isOnLockedLayer))
        return false;
    acutPrintf(L"\nロックされた画層上の図形は変更できません。");
    return true;
}

void leaveOutLockedObjects(AcDbObjectIdArray& ids, const TiedObjects& tiedTo)
{
    // The object's own layer is tested first, so tiedTo is asked only about objects that are not
    // themselves on a locked layer.
    const auto isHeld = [&](AcDbObjectId id) {
        if (isOnLockedLayer(id))
            return true;
        if (!tiedTo)
            return false;
        const AcDbObjectIdArray tied = tiedTo(id);
        return std::any_of(tied.begin(), tied.end(), isOnLockedLayer);
    };
    int count = 0;
    // Runs backwards, because removeAt shifts what follows: taking out index 2 of 4 moves only
    // index 3, which has been tested already.
    for (int i = ids.length() - 1; i >= 0; --i) {
        if (isHeld(ids[i])) {
            ids.removeAt(i);
            ++count;
        }
    }
    if (count > 0)
        acutPrintf(L"\n%d 個はロックされた画層上にあるため除きました。", count);
}

bool refuseLockedCurrentLayer()
{
    if (!isLockedLayer(workingDatabase()->clayer()))
        return false;
    acutPrintf(L"\n現在の画層がロックされています。");
    return true;
}
