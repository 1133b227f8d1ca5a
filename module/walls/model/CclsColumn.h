// A column: a circle or arcs of one circle, or the lines of a parallelogram, in however many pieces.
#pragma once

#include "walls/model/CclsObject.h"
#include "wrap/curves/CVykPolyline.h"

class CclsColumn : public CclsObject {
public:
    using OutlinePtr = CVykPolyline::PolylinePtr; // closed, and in no drawing

    // Draws a round column; createLines draws the other kind. Neither gives the object a shape: recognition does.
    bool createRound(const AcGePoint3d& at, double withRadius, const CString& layer);

    // Recognises one column from lines, or from circles and arcs; other entities are ignored, and a mix is refused.
    // There are no members after a failure.
    bool setFromEntities(const AcDbObjectIdArray& ids);

    // Draws the recognised shape whole, with the first member's properties, in place of the members. False, with the
    // drawing as it was, when one of them cannot be erased.
    bool repair();

    // Null without a recognised shape.
    OutlinePtr createOutline() const;

    // Removes the edges inside a wall's outline, and those along it when the wall only abuts the column.
    // The recognised shape stays what it was.
    void trimByBoundary(const AcDbCurve* pBoundary);

private:
    bool setRoundFromCurves(const AcDbObjectIdArray& ids);
    bool setPolygonFromLines(const AcDbObjectIdArray& ids);
    bool hasShape() const;

    bool polygonal = false;
    AcGePoint3dArray corners; // in order round the outline
    AcGePoint3d center;
    double radius = 0;
};
