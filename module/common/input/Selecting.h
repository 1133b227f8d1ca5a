// Selections by type and layer, with and without a prompt. Types are DXF names with commas between: "LINE,ARC".
#pragma once

#include "wrap/VykUiResult.h"
#include "wrap/editor/CVykSS.h"

#include <host/Strings.h>

// ---- With a prompt. Only a successful selection touches the set; an empty one is an Error.

VykUiResult selectEntitiesOfTypes(const ACHAR* prompt, const ACHAR* types, CVykSS& set);
bool selectLinesArcsOnLayer(const ACHAR* prompt, const ACHAR* layer, CVykSS& set);
// False only for ESC or a keyword.
bool selectLinesArcsOnLayerAllowEmpty(const ACHAR* prompt, const ACHAR* layer, CVykSS& set);
VykUiResult selectLinesCirclesArcsOnLayer(const ACHAR* prompt, const ACHAR* layer, CVykSS& set);

// The same three on the layer that the wall or column dialog stored; without one, after a note, on the current layer.
bool selectWallCurves(const ACHAR* prompt, CVykSS& set);
bool selectWallCurvesAllowEmpty(const ACHAR* prompt, CVykSS& set);
VykUiResult selectColumnCurves(const ACHAR* prompt, CVykSS& set);

// Names are compared exactly. Excluding every layer is the same as excluding none.
VykUiResult selectExcludingLayers(const ACHAR* prompt, const ACHAR* types, CVykSS& set, const CStringArray& excluded);
VykUiResult selectExcludingLayerList(const ACHAR* prompt, const ACHAR* types, CVykSS& set,
                                     const ACHAR* commaSeparatedExcluded);

// The pick-first selection, unfiltered, when there is one; else asks. `ids` is emptied first.
VykUiResult selectWithPickFirst(AcDbObjectIdArray& ids, const ACHAR* prompt = nullptr, const resbuf* pFilter = nullptr);

// ---- Without a prompt

// Taking it uses it up.
AcDbObjectIdArray getImpliedSelection();
// Appends lines, arcs and lightweight polylines; an empty name means every layer. False when there are none.
bool selectAllLinesArcs(AcDbObjectIdArray& ids, const ACHAR* layer);
// Every entity but viewports whose layer is off (or on). False when the set ends up empty.
bool selectEntitiesByLayerOff(CVykSS& set, bool layerOff);
// The name is compared exactly. False only for an empty name.
bool eraseEntitiesOnLayer(const ACHAR* layer);
// The entities of model space of those types that cross or lie in the box, or pass it by less than `margin`, in the
// order of their handles. The host asks its index, so that what lies far away is never opened.
AcDbObjectIdArray selectModelSpaceNear(const AcDbExtents& box, const ACHAR* types, double margin);

// ---- Lists of ids

bool selectionSetToIds(const ads_name set, AcDbObjectIdArray& ids); // replaces
// Skips null and invalid ids. The new set is the caller's to free: fill HostSelection::out().
bool idsToSelectionSet(const AcDbObjectIdArray& ids, ads_name set);
void highlightEntities(const AcDbObjectIdArray& ids, bool on);
