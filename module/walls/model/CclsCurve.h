// A wall, seen as two side curves (parallel lines, concentric arcs, or lightweight polylines) and the end curves that
// close it.
//
// Side 1 says which end is the wall's start; side 2 may run either way. The caps are the two straight segments between
// the ends of the sides, whether or not anything is drawn there:
//
//     start1 ------ side 1 ------ end1
//       | start cap         end cap |
//     start2 ------ side 2 ------ end2
//
// Whatever needs the sides fails, changing nothing, unless there are exactly two and both are live curves.
#pragma once

#include "walls/model/CclsObject.h"
#include "wrap/curves/CVykPolyline.h"

#include <vector>

class CclsCurve : public CclsObject {
public:
    using Pieces = std::vector<CclsCurve>;
    using OutlinePtr = CVykPolyline::PolylinePtr; // closed, and in no drawing

    bool erase() override;

    // ---- Setting up

    // The members that never meet the centre line, however far both are extended, become the sides; the others the
    // ends. False unless that makes two sides and at most two ends.
    bool assignSidesByCenterLine(const AcDbEntity* pCenterLine);
    // Each end curve must lie on a cap. With `requireApart` the sides must not meet even when extended.
    // Both lists are appended to the members.
    bool setCurves(const AcDbObjectIdArray& sides, const AcDbObjectIdArray& ends, bool requireApart);
    // Takes the lines and straight polylines of model space that lie on a cap, and on the layer of either side.
    void findEndCurves();
    // The same among the candidates alone, for a caller who knows where the caps can be.
    void findEndCurvesAmong(const AcDbObjectIdArray& candidateIds);

    // ---- Asking

    bool getSideCurves(CVykCurve& side1, CVykCurve& side2) const;
    bool getSideIds(AcDbObjectIdArray& ids) const;
    const AcDbObjectIdArray& getEndIds() const { return endIds; }

    bool getCapSegments(AcGePoint3d& start1, AcGePoint3d& start2, AcGePoint3d& end1, AcGePoint3d& end2) const;
    bool isOnStartCap(const AcGePoint3d& point) const;
    bool isOnEndCap(const AcGePoint3d& point) const;
    // These append the end curves that lie on that cap.
    bool getStartCapCurves(AcDbObjectIdArray& ids) const;
    bool getEndCapCurves(AcDbObjectIdArray& ids) const;

    // A corner counts as on the side.
    bool isOnOutline(const AcGePoint3d& point, bool& isSide) const;
    // Through start2, start1, end1 and end2, each side as one line or arc through its middle. Null on failure.
    OutlinePtr createOutline() const;
    // The same, but a cap that ends on a curved side of the other wall follows that side.
    OutlinePtr createOutlineAgainst(const CclsCurve& other) const;

    // ---- Cutting (WallCutting.cpp). A curve that cannot be split, or lies on a locked layer, stays as it is.

    // Removes what the members have inside the boundaries or along them; null ones are skipped. Given the outline that
    // the wall had when it was whole, it keeps a stretch along a boundary that lies on the same side of it as the wall.
    // Afterwards only the members describe the wall.
    void cutByBoundaries(const std::vector<const AcDbCurve*>& boundaries, const AcDbCurve* pOwnOutline = nullptr);
    // Draws the parts of the sides and ends outside the boundary, and appends them to `pieces` if they are still one
    // wall. The old curves stay for the caller to erase(); one that could not be split is no longer a member.
    bool cutByOutline(const AcDbCurve* pBoundary, Pieces& pieces, bool keepOnBoundary);
    // The same in place. A wall that is cut in two becomes empty.
    bool cutByBoundary(const AcDbCurve* pBoundary);
    // Cuts each wall by the other's outline; false when the outlines do not meet. A wall that is still one wall
    // afterwards is appended to its list, and any other becomes empty.
    bool cutAtJunction(CclsCurve& other, Pieces& piecesOfThis, Pieces& piecesOfOther);

    // ---- Joining (WallCorners.cpp)

    // Mitres the corner of two walls that end in each other, and erases the end curves that it makes needless; the
    // lists of ids stay as they are. Walls that run through each other are left to cutAtJunction.
    bool joinAtCorner(CclsCurve& other, Pieces& piecesOfThis, Pieces& piecesOfOther);

protected:
    AcDbObjectIdArray sideIds;
    AcDbObjectIdArray endIds;

private:
    void replaceByPieces(const Pieces& pieces);
};
