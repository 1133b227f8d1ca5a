// How a selection becomes a block: its name around a number, its base point, and what becomes of the objects.
#pragma once

#include "wrap/editor/CVykSS.h"
#include "wrap/editor/HostSelection.h"

#include <host/Geometry.h>
#include <host/Strings.h>

// Points of a selection's extents: "mid" is half way. Anything else is the minimum corner, as is MinMin.
enum class BasePointCode {
    MinMin = 0,
    MinMid = 1,
    MinMax = 2,
    MidMin = 3,
    MidMid = 4,
    MidMax = 5,
    MaxMax = 6,
    MaxMid = 7,
    MaxMin = 8,
    Picked = 9 // symbols only: the user gives it
};

struct BlockRegSettings {
    bool insertReference = true; // a reference of the new block at its base point
    bool eraseOriginals = true;
    CString prefix;
    CString suffix;
    int positionCode = 0;
};

// At the minimum Z of the extents.
AcGePoint3d basePointOf(const AcDbExtents& extents, int positionCode);

// The objects to make a block of, both as the host's set and as ids; false for any answer but a selection, and when
// nothing is left. Objects that are to be erased afterwards leave out those on locked layers, which would stay beside
// their copies in the block.
bool askForObjects(HostSelection& selected, CVykSS& selection, bool leaveOutLocked);
