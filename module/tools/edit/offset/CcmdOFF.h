// VORNOFFSET1 offsets an object again and again by one distance; VORNOFFSET2 offsets a chain of objects, each to its
// own side, and joins the results at their corners. The one object lives as long as the module and keeps its settings.
#pragma once

#include "base/CZELCmd.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

struct OffsetSettings {
    CString layer = L"0";     // of every result of VORNOFFSET2
    bool joinFlag = true;     // VORNOFFSET2 joins consecutive results
    double chainDistance = 0; // of the running VORNOFFSET2
    double distance1 = 0;     // remembered by VORNOFFSET1
    double distance2 = 0;     // remembered by VORNOFFSET2
};

class CcmdOFF : public CZELCmd {
public:
    enum Mode { Repeated = 1, Chain = 2 };
    // What pickOffsetSource answers besides a prompt's own result.
    enum Pick { Picked = 0, Ended = 2, Cancelled = 3, Closed = 4, Quit = 5 };

    CcmdOFF();

    bool execute(int mode) override;

    bool offsetRepeated();
    bool offsetChain();
    int pickOffsetSource(AcDbObjectId& id, AcGePoint3d& pickPoint, AcGePoint3d& directionPoint,
                         const ACHAR* prompt = nullptr, const ACHAR* directionPrompt = nullptr);

private:
    OffsetSettings m_settings;
};

// Offsets the curve by the distance towards the point with the host's command, and gives the entity that this made;
// null when it made none.
AcDbObjectId offsetTowards(AcDbObjectId id, double distance, const AcGePoint3d& towards);

// Trims or extends both results to where they meet, keeping the parts towards their reference points.
bool trimOffsetCorner(AcDbObjectId previousId, AcDbObjectId newId, const AcGePoint3d& previousReference,
                      const AcGePoint3d& newReference);

// Whether the curve's end (else its start) is the one to move to the corner.
bool isCornerAtEnd(AcDbObjectId curveId, const AcGePoint3d& corner, const AcGePoint3d* pReference);
