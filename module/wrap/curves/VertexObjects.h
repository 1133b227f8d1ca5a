// Walking the vertices of the old-style polylines, which are objects of their own.
#pragma once

#include "wrap/Opened.h"

#include <host/Polylines.h>

#include <memory>

/// Calls `visit(const Vertex&)` for each vertex in order, skipping those that cannot be opened.
template <class Vertex, class Polyline, class Visit>
void forEachVertex(const Polyline& polyline, Visit visit)
{
    for (const std::unique_ptr<AcDbObjectIterator> pIt(polyline.vertexIterator()); !pIt->done(); pIt->step())
        readObject<Vertex>(pIt->objectId(), visit);
}

/// Empty when the id is not that of a live `Polyline`.
template <class Vertex, class Polyline>
AcGePoint3dArray vertexPositions(AcDbObjectId polylineId)
{
    AcGePoint3dArray positions;
    if (const Opened<Polyline> pPolyline(polylineId); pPolyline)
        forEachVertex<Vertex>(*pPolyline, [&](const Vertex& vertex) { positions.append(vertex.position()); });
    return positions;
}
