// A wall as the junction code meets it in the drawing: a pair of side curves, and the cap curves found between
// their ends.
#pragma once

#include "common/geometry/CurveEnds.h"
#include "walls/model/CclsCurve.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/editor/CVykSS.h"

using LinePair = AcDbObjectIdArray;

AcGePoint3d pointAtEnd(const CVykCurve& curve, CurveEnd end);

// Exactly two live curves.
bool bindPair(const LinePair& pair, CVykCurve& a, CVykCurve& b);
// A wall of the two sides, with the cap curves that close it now.
CclsCurve wallOfPair(const LinePair& pair);

// While one lives, wallOfPair looks for a wall's caps only among the lines and polylines of model space that were
// there when it was made and lie near the cap's place, instead of going through the drawing for each wall. They nest.
class CapCandidates {
public:
    CapCandidates();
    ~CapCandidates();
    CapCandidates(const CapCandidates&) = delete;
    CapCandidates& operator=(const CapCandidates&) = delete;

    static const CapCandidates* current();
    // Those whose boxes meet the box round the two points.
    void appendNear(const AcGePoint3d& one, const AcGePoint3d& other, AcDbObjectIdArray& ids) const;

private:
    AcDbObjectId m_lastBefore; // the drawing's last entity when it was made
    const CapCandidates* m_pPrevious;
};

// The wall's cap curves on the cap through the point.
bool eraseCapCurvesAt(const AcGePoint3d& point, const CclsCurve& wall);
// Replaces the set's ids by them, when there are any.
bool collectCapCurvesAt(const AcGePoint3d& point, const CclsCurve& wall, CVykSS& set);
