/*
 * Turns a pick on the screen into an entity, and for lines and polylines into the segment under
 * the pick. Each question goes through askOnce, which levels out the host's answers;
 * pickEntityWithKeywords repeats it until the answer is usable. pickStraightSegment adds a second
 * loop around that, which rejects entities without a straight segment near the pick. Segment
 * numbers come from getSegmentIndexAtPoint, which relies on polyline parameters counting the
 * vertices.
 */
#include "common/input/Picking.h"

#include "wrap/CVykUtil.h"
#include "wrap/editor/CVykUI.h"

#include <host/AdsPoints.h>
#include <host/Curves.h>
#include <host/Input.h>
#include <host/Polylines.h>

#include <optional>

namespace {

struct Segment {
    AcGePoint3d start;
    AcGePoint3d end;
    int index = 0;
};

template <class T>
void writeIfWanted(T* pOut, const T& value)
{
    if (pOut)
        *pOut = value;
}

// The host answers RTERROR both for a miss and for Enter; ERRNO tells them apart. It has to be
// read right after the pick, before another call changes it.
bool lastPickWasEnter()
{
    int error = 0;
    CVykUtil::getSysVarInt(L"ERRNO", error);
    return error == OL_ENTSELNULL;
}

// One question. A host may report Enter in three ways; all of them come out as None.
VykUiResult askOnce(const ACHAR* prompt, const ACHAR* keywords, AcDbObjectId& id, AcGePoint3d& point, CString& text)
{
    // The host applies these settings to the next input call only, so they are set anew for each
    // question. RSG_OTHER lets text that is no keyword through as RTKWORD.
    acedInitGet(RSG_OTHER, keywords);
    ads_name entity;
    const int status = acedEntSel(prompt, entity, asDblArray(point));
    if (status == RTNORM)
        acdbGetObjectId(id, entity);
    if (status == RTKWORD)
        CVykUI::getInput(text);
    const bool isEnter = (status == RTERROR && lastPickWasEnter()) || (status == RTKWORD && text.IsEmpty());
    return isEnter ? VykUiResult::None : toUiResult(status);
}

bool isPolyline(const AcDbCurve& curve)
{
    // The exact class is compared, so a class derived from one of these does not count.
    const AcRxClass* pClass = curve.isA();
    return pClass == AcDbPolyline::desc() || pClass == AcDb2dPolyline::desc() || pClass == AcDb3dPolyline::desc();
}

std::optional<Segment> segmentNear(AcDbObjectId id, const AcGePoint3d& point)
{
    const Opened<AcDbCurve> pCurve(id);
    if (!pCurve)
        return std::nullopt;
    if (const AcDbLine* pLine = AcDbLine::cast(pCurve.get()))
        return Segment{pLine->startPoint(), pLine->endPoint()};

    // A polyline's whole parameters are its vertices; the last vertex of an open one begins no segment.
    Segment segment;
    double endParam = 0;
    // An open polyline with 4 vertices has parameters 0 to 3. A pick at its end gives index 3,
    // which is refused; on a closed one the end is 4, so index 3 is the closing segment.
    if (!isPolyline(*pCurve) || !getSegmentIndexAtPoint(*pCurve, point, segment.index) ||
        pCurve->getEndParam(endParam) != Acad::eOk || segment.index >= endParam)
        return std::nullopt;
    pCurve->getPointAtParam(segment.index, segment.start);
    pCurve->getPointAtParam(segment.index + 1, segment.end);
    return segment;
}

} // namespace

VykUiResult pickEntityWithKeywords(AcDbObjectId& id, const ACHAR* prompt, AcGePoint3d* pPickPoint, bool allowEmpty,
                                   const ACHAR* keywords, CString* pTypedText)
{
    for (;;) {
        AcGePoint3d point;
        CString text;
        const VykUiResult result = askOnce(prompt, keywords, id, point, text);
        if (result == VykUiResult::Error || (result == VykUiResult::None && !allowEmpty))
            continue;
        if (result == VykUiResult::Normal)
            writeIfWanted(pPickPoint, point);
        if (result == VykUiResult::Keyword)
            writeIfWanted(pTypedText, text);
        return result;
    }
}

VykUiResult pickStraightSegment(AcDbObjectId& id, const ACHAR* prompt, AcGePoint3d* pPickPoint, AcGePoint3d* pStart,
                                AcGePoint3d* pEnd, int* pSegmentIndex, bool allowEmpty, const ACHAR* keywords,
                                CString* pTypedText)
{
    for (;;) {
        // Kept locally because the segment search needs the point even when the caller does not
        // want it.
        AcGePoint3d point;
        const VykUiResult result = pickEntityWithKeywords(id, prompt, &point, allowEmpty, keywords, pTypedText);
        if (result != VykUiResult::Normal)
            return result;
        // A rejected pick has already changed `id`, so after a later ESC it may name that entity.
        // Use it only with Normal.
        if (const std::optional<Segment> segment = segmentNear(id, point)) {
            writeIfWanted(pPickPoint, point);
            writeIfWanted(pStart, segment->start);
            writeIfWanted(pEnd, segment->end);
            writeIfWanted(pSegmentIndex, segment->index);
            return result;
        }
    }
}

bool getPolylineSegmentIndex(AcDbObjectId id, const AcGePoint3d& point, int& index)
{
    index = -1;
    const Opened<AcDbCurve> pCurve(id);
    return pCurve && isPolyline(*pCurve) && getSegmentIndexAtPoint(*pCurve, point, index);
}

bool getSegmentIndexAtPoint(const AcDbCurve& curve, const AcGePoint3d& point, int& index)
{
    AcGePoint3d nearest;
    double param = 0;
    // The parameter can only be asked for a point on the curve, so the given point is first moved
    // to the nearest one.
    const bool found =
        curve.getClosestPointTo(point, nearest) == Acad::eOk && curve.getParamAtPoint(nearest, param) == Acad::eOk;
    // The cast cuts off the fraction: parameter 2.7 lies on segment 2, and a point exactly at
    // vertex 2 counts to the segment that begins there.
    index = found ? static_cast<int>(param) : -1;
    return found;
}
