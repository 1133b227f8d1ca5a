/*
 * Collects entities by type and layer, either by asking the user or by searching the drawing. The
 * prompted selections all end in selectTypesOnLayers, which builds the host's filter list;
 * exclusions are first turned into a list of the layers that remain. The searches without a prompt
 * use the host's own selection modes or walk through the whole database and test each entity's
 * layer. Host selection sets are held in HostSelection and leave as lists of ids, except where
 * idsToSelectionSet hands one to its caller.
 */
#include "common/input/Selecting.h"

#include "wrap/CVykUtil.h"
#include "wrap/ResbufChain.h"
#include "wrap/database/CVykLayer.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/editor/HostSelection.h"
#include "wrap/entities/CVykEntity.h"

#include <host/DxfCodes.h>
#include <host/Selection.h>
#include <host/SimpleEntities.h>

#include <algorithm>

namespace {

constexpr const ACHAR* kLinesArcs = L"LINE,ARC";

// Without layers the filter tests the types only.
ResbufPtr typeAndLayerFilter(const ACHAR* types, const ACHAR* layers)
{
    // The two operators form a pair, so the closing one is appended with or without a layer test
    // between them.
    ResbufChain filter;
    filter.append(AcDb::kDxfOperator, L"<and");
    filter.append(RTDXF0, types);
    if (layers)
        filter.append(AcDb::kDxfLayerName, layers);
    filter.append(AcDb::kDxfOperator, L"and>");
    return filter.release();
}

const ACHAR* nullIfEmpty(const ACHAR* text)
{
    // The filter reads null as "no layer test", whereas an empty string would be a test for a
    // layer name.
    return text && *text ? text : nullptr;
}

VykUiResult selectTypesOnLayers(const ACHAR* prompt, const ACHAR* types, const ACHAR* layers, CVykSS& set)
{
    // The temporary filter lives until the call returns, so it needs no freeing here.
    return CVykUI::selectWithPromptSS(prompt, set, typeAndLayerFilter(types, layers).get());
}

CString layersOtherThan(const CStringArray& excluded)
{
    CStringArray names;
    CVykLayer().getNames(names);
    CString list;
    for (const CString& name : names) {
        // With layers 0, WALL and DIM and DIM excluded, the list is "0,WALL". The filter takes
        // names with commas between as alternatives.
        if (std::find(excluded.begin(), excluded.end(), name) == excluded.end())
            list += list.IsEmpty() ? name : L"," + name;
    }
    return list;
}

} // namespace

VykUiResult selectEntitiesOfTypes(const ACHAR* prompt, const ACHAR* types, CVykSS& set)
{
    return selectTypesOnLayers(prompt, types, nullptr, set);
}

bool selectLinesArcsOnLayer(const ACHAR* prompt, const ACHAR* layer, CVykSS& set)
{
    return selectTypesOnLayers(prompt, kLinesArcs, layer, set) == VykUiResult::Normal;
}

bool selectLinesArcsOnLayerAllowEmpty(const ACHAR* prompt, const ACHAR* layer, CVykSS& set)
{
    const VykUiResult result = selectTypesOnLayers(prompt, kLinesArcs, layer, set);
    return result == VykUiResult::Normal || result == VykUiResult::Error;
}

VykUiResult selectLinesCirclesArcsOnLayer(const ACHAR* prompt, const ACHAR* layer, CVykSS& set)
{
    return selectTypesOnLayers(prompt, L"LINE,CIRCLE,ARC", layer, set);
}

VykUiResult selectExcludingLayers(const ACHAR* prompt, const ACHAR* types, CVykSS& set, const CStringArray& excluded)
{
    // No exclusions and no remaining layer both give an empty text, which becomes a missing layer
    // test in the next line.
    const CString allowed = excluded.IsEmpty() ? CString() : layersOtherThan(excluded);
    return selectTypesOnLayers(prompt, types, nullIfEmpty(allowed), set);
}

VykUiResult selectExcludingLayerList(const ACHAR* prompt, const ACHAR* types, CVykSS& set,
                                     const ACHAR* commaSeparatedExcluded)
{
    const CString list = commaSeparatedExcluded;
    CStringArray excluded;
    int position = 0;
    // Tokenize reports the end through a negative position, not through the name. It skips empty
    // parts, so "A,,B" gives A and B.
    for (CString name = list.Tokenize(L",", position); position >= 0; name = list.Tokenize(L",", position))
        excluded.Add(name);
    return selectExcludingLayers(prompt, types, set, excluded);
}

VykUiResult selectWithPickFirst(AcDbObjectIdArray& ids, const ACHAR* prompt, const resbuf* pFilter)
{
    // `pFilter` plays no part in this branch; a caller that needs certain types must check the ids
    // itself.
    ids = getImpliedSelection();
    if (ids.isEmpty())
        return CVykUI::selectWithPrompt(prompt ? prompt : L"\nオブジェクトを選択して下さい:", ids, pFilter);
    // With PICKFIRST at 1 the host lets entities be selected before a command starts.
    CVykUtil::setSysVarInt(L"PICKFIRST", 1);
    return VykUiResult::Normal;
}

AcDbObjectIdArray getImpliedSelection()
{
    HostSelection implied;
    // The status is not needed: without such a selection the list is simply empty, which is what
    // selectWithPickFirst tests.
    acedSSGet(L"I", nullptr, nullptr, nullptr, implied.out());
    return implied.ids();
}

bool selectAllLinesArcs(AcDbObjectIdArray& ids, const ACHAR* layer)
{
    const ResbufPtr pFilter = typeAndLayerFilter(L"LINE,LWPOLYLINE,ARC", nullIfEmpty(layer));
    HostSelection found;
    if (acedSSGet(L"A", nullptr, nullptr, pFilter.get(), found.out()) != RTNORM)
        return false;
    // Ids already in the list stay, and one that is found again is entered twice.
    ids.append(found.ids());
    return true;
}

bool selectEntitiesByLayerOff(CVykSS& set, bool layerOff)
{
    set.clear();
    LayerStatusMap layers;
    // Read once before the loop, so each entity costs only a look-up of its layer's name.
    CVykLayer().saveAllStatus(layers);
    for (AcDbObjectId id : CVykUtil::selectAllInDatabase()) {
        const CVykEntity entity(id);
        CString layer;
        if (entity.isExactly<AcDbViewport>() || failed(entity.getLayer(layer)))
            continue;
        // A layer missing from the map matches neither value of `layerOff`.
        if (const auto found = layers.find(layer); found != layers.end() && found->second.off == layerOff)
            set.appendId(id);
    }
    return !set.isEmpty();
}

bool eraseEntitiesOnLayer(const ACHAR* layer)
{
    if (!nullIfEmpty(layer))
        return false;
    for (AcDbObjectId id : CVykUtil::selectAllInDatabase()) {
        CVykEntity entity(id);
        if (CString name; succeeded(entity.getLayer(name)) && name == layer)
            entity.erase();
    }
    // True says only that a name was given, not that anything was erased.
    return true;
}

AcDbObjectIdArray selectModelSpaceNear(const AcDbExtents& box, const ACHAR* types, double margin)
{
    // The box grows in X and Y only: (10, 10) to (20, 20) with a margin of 5 is searched as (5, 5)
    // to (25, 25), at elevation 0.
    const AcGeVector3d reach(margin, margin, 0);
    const AcGePoint3d low = box.minPoint() - reach, high = box.maxPoint() + reach;
    const ads_point from{low.x, low.y, 0}, to{high.x, high.y, 0};
    HostSelection found;
    if (acedSSGet(L"_C", from, to, CVykUtil::buildTypeFilter(types).get(), found.out()) != RTNORM)
        return {};
    const AcDbObjectId modelSpace = modelSpaceId();
    AcDbObjectIdArray ids;
    for (const AcDbObjectId id : found.ids()) {
        // The filter tests types only, so the owner decides here what belongs to model space. An
        // entity that cannot be opened is left out.
        if (const Opened<AcDbEntity> pEntity(id); pEntity && pEntity->ownerId() == modelSpace)
            ids.append(id);
    }
    return ids;
}

bool selectionSetToIds(const ads_name set, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    int length = 0;
    // The lengths are compared so that a member lost in the conversion gives false. `ids` may then
    // hold the others.
    return acedSSLength(set, &length) == RTNORM && succeeded(CVykSS::adsNameToIds(set, ids)) && ids.length() == length;
}

bool idsToSelectionSet(const AcDbObjectIdArray& ids, ads_name set)
{
    // Built in a local set, so a failure halfway frees it and leaves the caller's `set` untouched.
    // An empty list gives an empty set and true.
    HostSelection made;
    ads_name& name = made.out();
    // Without an entity or a set the host makes a new, empty set; the calls in the loop add to it
    // in place.
    if (acedSSAdd(nullptr, nullptr, name) != RTNORM)
        return false;
    for (AcDbObjectId id : ids) {
        if (id.isNull() || !id.isValid())
            continue;
        ads_name entity;
        if (acdbGetAdsName(entity, id) != Acad::eOk || acedSSAdd(entity, name, name) != RTNORM)
            return false;
    }
    made.releaseTo(set);
    return true;
}

void highlightEntities(const AcDbObjectIdArray& ids, bool on)
{
    // Nothing remembers what was lit, so the caller has to keep the ids to turn the highlight off.
    for (AcDbObjectId id : ids)
        CVykEntity(id).highlight(on);
}
