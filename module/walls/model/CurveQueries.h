// Short forms of the questions that the junction code asks of a curve again and again.
// A curve that cannot be read has its points at the origin, and meets nothing.
#pragma once

#include "common/geometry/CurveEnds.h"
#include "wrap/curves/CVykCurve.h"

#include <vector>

AcGePoint3d startOf(const CVykCurve& curve);
AcGePoint3d endOf(const CVykCurve& curve);
// At half the length.
AcGePoint3d middleOf(const CVykCurve& curve);

// In X and Y, within 1e-6.
bool hasEndPointAt(const CVykCurve& curve, const AcGePoint3d& point);

// The start only when it is nearer by g_dTolerance.
CurveEnd nearerEnd(const CVykCurve& curve, const AcGePoint3d& point);
bool moveNearerEnd(const CVykCurve& curve, const AcGePoint3d& point);

// The other curve is in the drawing in the first form, and in none in the second.
AcGePoint3dArray crossingsOf(const CVykCurve& curve, const CVykCurve& other,
                             AcDb::Intersect mode = AcDb::kOnBothOperands);
AcGePoint3dArray crossingsOf(const CVykCurve& curve, const AcDbEntity& other,
                             AcDb::Intersect mode = AcDb::kOnBothOperands);
AcGePoint3dArray crossingsOf(const AcDbEntity& curve, const AcDbEntity& other,
                             AcDb::Intersect mode = AcDb::kOnBothOperands);

// Inside the closed curve and not on it.
bool isStrictlyInside(const AcDbCurve& boundary, const AcGePoint3d& point);

// Those of the entities that are curves and have not been erased.
std::vector<CVykCurve> liveCurves(const AcDbObjectIdArray& ids);
