/*
 * Builds chains of lines in memory, and swaps drawn entities for new curves or for their own
 * pieces outside a boundary. Whether the old entities can be changed is tested before anything is
 * drawn, and they are erased only once their replacements are in.
 */
#include "walls/model/Replacing.h"

#include "common/geometry/BoundarySplit.h"
#include "wrap/curves/CVykCurve.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/geometry/CVykGeo.h"

#include <algorithm>

LooseCurves linesThrough(AcGePoint3dArray points, bool closed)
{
    // Four corners of a square, closed, become five points and so four lines; a single point
    // equals itself, gets nothing added and gives no line.
    if (closed && !points.isEmpty() && !CVykGeo::isEqualPoint(points.first(), points.last()))
        points.append(points.first());
    LooseCurves lines;
    for (int i = 1; i < points.length(); ++i)
        lines.push_back(std::make_unique<AcDbLine>(points[i - 1], points[i]));
    return lines;
}

bool isChangeable(AcDbObjectId id)
{
    return static_cast<bool>(Opened<AcDbEntity>(id, AcDb::kForWrite));
}

AcDbObjectIdArray redrawInPlaceOf(const AcDbObjectIdArray& oldIds, LooseCurves curves)
{
    // Asked first, since new curves on a locked layer could not be taken back.
    if (oldIds.isEmpty() || !std::all_of(oldIds.begin(), oldIds.end(), isChangeable))
        return {};

    AcDbObjectIdArray newIds;
    for (CurvePtr& pCurve : curves) {
        // The old entity has to be still there to be read, so the erasing waits until after the
        // loop.
        readObject<AcDbEntity>(oldIds.first(), [&](const AcDbEntity& model) { pCurve->setPropertiesFrom(&model); });
        AcDbObjectId id;
        if (failed(CVykEntity::appendToSpace(std::move(pCurve), id))) {
            // Takes back the curves already added; the old ones have not been touched yet.
            CVykSS(newIds).eraseAll();
            return {};
        }
        newIds.append(id);
    }
    CVykSS(oldIds).eraseAll();
    return newIds;
}

bool appendPiecesOutside(const CVykCurve& curve, const AcDbCurve& boundary, bool keepOnBoundary,
                         AcDbObjectIdArray& keptIds)
{
    // Starting with the curve's own id makes an unchangeable curve come out whole, since the split
    // is then skipped.
    AcDbObjectIdArray pieceIds{curve.id()};
    const bool split = isChangeable(curve.id()) &&
                       splitCurveByBoundary(curve, boundary, pieceIds, /*keepOutside=*/true, keepOnBoundary);
    keptIds.append(pieceIds);
    return split;
}
