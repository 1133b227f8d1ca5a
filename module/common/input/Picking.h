// Letting the user point at one entity, or at one straight segment of it.
#pragma once

#include "wrap/VykUiResult.h"

#include <host/Geometry.h>
#include <host/ObjectId.h>
#include <host/Strings.h>

class AcDbCurve;

// Asks again, silently, after a miss, and after Enter unless `allowEmpty` (then None). Any typed text is a Keyword
// answer, whether or not it is one of the space-separated `keywords`. A null prompt is the host's own.
VykUiResult pickEntityWithKeywords(AcDbObjectId& id, const ACHAR* prompt, AcGePoint3d* pPickPoint = nullptr,
                                   bool allowEmpty = false, const ACHAR* keywords = nullptr,
                                   CString* pTypedText = nullptr);

// As above, but asks until a line or a segment of a polyline is picked. An arc segment is given as its chord.
// The optional outputs are written only with Normal.
VykUiResult pickStraightSegment(AcDbObjectId& id, const ACHAR* prompt, AcGePoint3d* pPickPoint, AcGePoint3d* pStart,
                                AcGePoint3d* pEnd, int* pSegmentIndex = nullptr, bool allowEmpty = false,
                                const ACHAR* keywords = nullptr, CString* pTypedText = nullptr);

// The segment nearest to the point, of any of the three kinds of polyline; false and -1 for anything else.
bool getPolylineSegmentIndex(AcDbObjectId id, const AcGePoint3d& point, int& index);

// The whole part of the parameter of the curve's point nearest to `point`; false and -1 when there is none.
bool getSegmentIndexAtPoint(const AcDbCurve& curve, const AcGePoint3d& point, int& index);
