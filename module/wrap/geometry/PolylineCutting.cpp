#include "wrap/geometry/PolylineCutting.h"

#include "wrap/OwnedEntities.h"
#include "wrap/geometry/CVykGeo.h"

namespace CVykGeo {
namespace {

AcGePoint3dArray verticesOf(const AcDbPolyline& polyline)
{
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    CVykPolyline::getPolylineVertices(&polyline, points, bulges);
    return points;
}

/// The vertices, with the first again at the end when a segment leads back to it.
AcGePoint3dArray pathOf(const AcDbPolyline& polyline)
{
    AcGePoint3dArray points = verticesOf(polyline);
    if (polyline.isClosed() && !points.isEmpty() && !isEqualPoint(points.first(), points.last()))
        points.append(points.first());
    return points;
}

/// A point on the piece, away from the ends at which it meets the boundary.
AcGePoint3d middleOf(const AcDbPolyline& piece)
{
    double endParam = 0;
    piece.getEndParam(endParam);
    AcGePoint3d middle;
    piece.getPointAtParam(endParam / 2, middle);
    return middle;
}

} // namespace

std::unique_ptr<AcDbPolyline> clonePolyline(const AcDbPolyline* pSource)
{
    return CVykPolyline::copyPolyline(pSource);
}

bool splitPolylineAtPoints(const AcDbPolyline* pPolyline, const AcGePoint3dArray& points, Polylines& pieces)
{
    if (!pPolyline)
        return false;
    AcGePoint3dArray cuts;
    for (const AcGePoint3d& point : points) {
        AcGePoint3d closest;
        if (pPolyline->getClosestPointTo(point, closest, false) == Acad::eOk && isEqualPoint(closest, point, true))
            cuts.append(closest);
    }
    sortPointsAlongCurve(cuts, *pPolyline, true);

    OwnedEntities parts;
    if (cuts.isEmpty() || pPolyline->getSplitCurves(cuts, parts.array()) != Acad::eOk) {
        pieces.push_back(clonePolyline(pPolyline));
        return true;
    }
    for (int i = 0; i < parts.length(); ++i)
        pieces.push_back(clonePolyline(AcDbPolyline::cast(parts[i])));
    return true;
}

bool classifyPiecesByBoundary(const Polylines& polylines, const AcDbPolyline& boundary, Polylines& outsideOrOn,
                              Polylines& inside)
{
    if (!boundary.isClosed())
        return false;
    const AcGePoint3dArray outline = pathOf(boundary);
    for (const auto& pPolyline : polylines) {
        AcGePoint3dArray meetings;
        pPolyline->intersectWith(&boundary, AcDb::kOnBothOperands, meetings);
        Polylines pieces;
        splitPolylineAtPoints(pPolyline.get(), meetings, pieces);
        for (auto& pPiece : pieces) {
            const bool isInside = pointInPolygon(middleOf(*pPiece), outline) == Containment::Inside;
            (isInside ? inside : outsideOrOn).push_back(std::move(pPiece));
        }
    }
    return true;
}

void polylinesToWrappers(const Polylines& polylines, std::vector<CVykPolyline>& wrappers)
{
    for (const auto& pPolyline : polylines)
        wrappers.emplace_back().setVertices(verticesOf(*pPolyline));
}

void polylinesToLines(const Polylines& polylines, std::vector<CVykLine>& lines)
{
    for (const auto& pPolyline : polylines) {
        const AcGePoint3dArray path = pathOf(*pPolyline);
        for (int i = 0; i + 1 < path.length(); ++i) {
            CVykLine& line = lines.emplace_back();
            line.setStartPoint(path[i]);
            line.setEndPoint(path[i + 1]);
        }
    }
}

VykResultCode trimLineByOutline(CVykLine line, const AcGePoint3dArray& outline, std::vector<CVykLine>& kept,
                                std::vector<CVykLine>& removed)
{
    CVykPolyline::PolylinePtr pBoundary;
    Polylines segment(1);
    Polylines outside;
    Polylines inside;
    if (failed(CVykPolyline::buildPolylineFromPoints(pBoundary, outline, true)) ||
        failed(CVykPolyline::buildPolylineFromPoints(segment.front(), {line.startPoint(), line.endPoint()}, false)) ||
        !classifyPiecesByBoundary(segment, *pBoundary, outside, inside))
        return VykResultCode::Failed;
    polylinesToLines(outside, kept);
    polylinesToLines(inside, removed);
    line.erase();
    return VykResultCode::Ok;
}

} // namespace CVykGeo
