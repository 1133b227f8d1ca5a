// Finding columns and walls among selected curves, for the cut of walls against columns.
#pragma once

#include "walls/model/CclsColumn.h"
#include "walls/model/CclsCurve.h"

#include <vector>

using Columns = std::vector<CclsColumn>;

// Each appends what it recognises, and the ids that it used; true when it found any.
bool collectColumns(const AcDbObjectIdArray& ids, Columns& columns, AcDbObjectIdArray& useIds);
bool collectRectColumns(const AcDbObjectIdArray& lineIds, Columns& columns, AcDbObjectIdArray& useIds);
bool collectRoundColumns(const AcDbObjectIdArray& arcIds, Columns& columns, AcDbObjectIdArray& useIds);
bool collectWalls(const AcDbObjectIdArray& ids, CclsCurve::Pieces& walls, AcDbObjectIdArray& useIds);

// The two longer curves of a closed loop of four are its sides, unless two of them are arcs.
bool splitLoopSides(const AcDbObjectIdArray& loopIds, AcDbObjectIdArray& sideIds, AcDbObjectIdArray& otherIds);
void removeIdsIn(AcDbObjectIdArray& ids, const AcDbObjectIdArray& other);

// One selection each. False on ESC; an empty column selection sets `bIsSelectEnd`.
bool pickColumns(Columns& columns, AcDbObjectIdArray& selectedColumnIds, bool& bIsSelectEnd);
bool pickWalls(CclsCurve::Pieces& cCurves, AcDbObjectIdArray& selectedIds);
bool pickOneColumn(CclsColumn& column, bool& bIsSelectEnd);
bool pickWallPair(CclsCurve& wall);
