// CVykPolyline: copying polylines, and joining two at their ends.
#include "wrap/curves/CVykPolyline.h"

#include "wrap/curves/PolylineVertices.h"

namespace {

using PolylinePtr = CVykPolyline::PolylinePtr;

// The ends are world points, so that polylines lying in different planes can be compared.
struct Ends {
    explicit Ends(const AcDbPolyline& polyline)
    {
        polyline.getStartPoint(start);
        polyline.getEndPoint(end);
    }

    AcGePoint3d start;
    AcGePoint3d end;
};

/// A polyline like `model` in everything but its vertices.
PolylinePtr polylineLike(const AcDbPolyline& model, const PolylineVertices& vertices)
{
    auto pPolyline = std::make_unique<AcDbPolyline>();
    // The vertices are 2D values in the model's plane. They only land in the right place because
    // the normal and the elevation are taken over below.
    replaceVertices(*pPolyline, vertices);
    pPolyline->setClosed(model.isClosed());
    pPolyline->setNormal(model.normal());
    pPolyline->setElevation(model.elevation());
    pPolyline->setPropertiesFrom(&model);
    return pPolyline;
}

enum class Walk { Forwards, Backwards };

/// `head`, continued along `tail`. Walked as told, the one ends where the other starts.
PolylinePtr continued(const AcDbPolyline& head, Walk headWalk, const AcDbPolyline& tail, Walk tailWalk)
{
    // Reversing the head drops its widths; walked forwards it keeps them. The tail loses its
    // widths either way.
    PolylineVertices vertices = headWalk == Walk::Forwards ? verticesOf(head) : reversedPath(verticesOf(head));
    // The result lies in the head's plane, so the tail's points and bulge signs are converted to
    // it first.
    PolylineVertices rest = verticesInPlaneOf(head, tail);
    rest = tailWalk == Walk::Forwards ? withoutWidths(rest) : reversedPath(rest);
    // The two paths share this vertex, so the tail's copy of it is left out: 3 and 4 vertices give
    // 6. A bulge belongs to the segment that leaves its vertex, and that segment now comes from
    // the tail, so its bulge has to be carried over.
    vertices.back().bulge = rest.front().bulge;
    vertices.insert(vertices.end(), rest.begin() + 1, rest.end());
    return polylineLike(head, vertices);
}

/// The closing segment takes the place of the last vertex, which repeats the first.
void closeLoop(AcDbPolyline& polyline)
{
    // For A, B, C, A this leaves A, B, C, and the bulge stored at C now shapes the closing segment
    // from C to A.
    polyline.removeVertexAt(polyline.numVerts() - 1);
    polyline.setClosed(true);
}

/// Null when the two cannot be joined.
PolylinePtr joinAtMeetingEnds(const AcDbPolyline& first, const AcDbPolyline& second, const AcGeTol& tol)
{
    const Ends a(first);
    const Ends b(second);
    const auto meet = [&](const AcGePoint3d& p, const AcGePoint3d& q) { return p.isEqualTo(q, tol); };
    // An open polyline whose own ends meet is refused like a closed one, since it has no free end
    // to join at. That also rules out a polyline with a single vertex.
    if (first.isClosed() || second.isClosed() || meet(a.start, a.end) || meet(b.start, b.end))
        return nullptr;

    if (meet(a.end, b.start) || meet(a.end, b.end)) {
        const Walk walk = meet(a.end, b.start) ? Walk::Forwards : Walk::Backwards;
        PolylinePtr pJoined = continued(first, Walk::Forwards, second, walk);
        // The far end of the second polyline is its end when walked forwards and its start when
        // walked backwards. Take (0,0), (10,0) as first and (0,0), (0,5), (10,0) as second: the
        // ends meet, so the second is walked backwards, its start meets the first's start, and the
        // loop closes with three vertices.
        if (meet(a.start, walk == Walk::Forwards ? b.end : b.start))
            closeLoop(*pJoined);
        return pJoined;
    }
    // From here on the first polyline's end meets nothing, so no loop can arise. The second
    // becomes the head, which keeps the first's direction but gives the result the second's plane
    // and properties.
    if (meet(a.start, b.start))
        return continued(second, Walk::Backwards, first, Walk::Forwards);
    if (meet(a.start, b.end))
        return continued(second, Walk::Forwards, first, Walk::Forwards);
    return nullptr;
}

} // namespace

PolylinePtr CVykPolyline::copyPolyline(const AcDbPolyline* pSource)
{
    return pSource ? polylineLike(*pSource, verticesOf(*pSource)) : nullptr;
}

PolylinePtr CVykPolyline::copyPolylineReversed(const AcDbPolyline* pSource)
{
    return pSource ? polylineLike(*pSource, reversedPath(verticesOf(*pSource))) : nullptr;
}

VykResultCode CVykPolyline::joinPolylines(const AcDbPolyline* pFirst, const AcDbPolyline* pSecond, PolylinePtr& pJoined,
                                          const AcGeTol& tol)
{
    if (!pFirst || !pSecond || pFirst == pSecond)
        return VykResultCode::NullEntityPointer;
    // Any polyline that pJoined held before is released here, and it is null afterwards when the
    // ends do not meet.
    pJoined = joinAtMeetingEnds(*pFirst, *pSecond, tol);
    return okIf(pJoined != nullptr);
}

/// The joined shape, with the bound polyline's properties.
VykResultCode CVykPolyline::joinedWith(const CVykEntity& other, PolylinePtr& pJoined, const AcGeTol& tol) const
{
    return readObject<AcDbPolyline>(id(), [&](const AcDbPolyline& own) {
        return readObject<AcDbPolyline>(other.id(), [&](const AcDbPolyline& second) {
            // Every failure of joinPolylines() becomes Failed here, including its
            // NullEntityPointer for one polyline given twice.
            if (failed(joinPolylines(&own, &second, pJoined, tol)))
                return VykResultCode::Failed;
            // The second polyline may have been the head, in which case the result carries its
            // properties until this call.
            return toResult(pJoined->setPropertiesFrom(&own));
        });
    });
}

VykResultCode CVykPolyline::join(const CVykEntity& other, const AcGeTol& tol)
{
    // The joined shape is finished in memory before the bound polyline is opened for writing, so a
    // failed join changes nothing in the drawing.
    PolylinePtr pJoined;
    if (const VykResultCode result = joinedWith(other, pJoined, tol); failed(result))
        return result;
    return writeObject<AcDbPolyline>(id(), [&](AcDbPolyline& own) {
        // The joined shape may lie in the other polyline's plane, so its vertices are converted
        // back. Rewriting them in place keeps the bound polyline's id.
        replaceVertices(own, withoutWidths(verticesInPlaneOf(own, *pJoined)));
        own.setClosed(pJoined->isClosed());
        loadCache(own);
    });
}

VykResultCode CVykPolyline::joinToNew(const CVykEntity& other, CVykPolyline& joined, const AcGeTol& tol) const
{
    PolylinePtr pJoined;
    if (const VykResultCode result = joinedWith(other, pJoined, tol); failed(result))
        return result;
    AcDbObjectId newId;
    // The new polyline is handed over to the drawing, and `joined` is bound to it only if that
    // succeeds; otherwise `joined` keeps what it had.
    return failed(appendToSpace(std::move(pJoined), newId)) ? VykResultCode::Failed : joined.attach(newId);
}

VykResultCode CVykPolyline::joinIntoOther(const CVykEntity& other, const AcGeTol& tol)
{
    PolylinePtr pJoined;
    if (const VykResultCode result = joinedWith(other, pJoined, tol); failed(result))
        return result;
    const VykResultCode result = writeObject<AcDbPolyline>(other.id(), [&](AcDbPolyline& target) {
        // Unlike join(), this also writes the widths that the joined shape carries.
        replaceVertices(target, verticesInPlaneOf(target, *pJoined));
        target.setClosed(pJoined->isClosed());
    });
    // Attaching to the same id again reloads this wrapper's cache, and a failure to do so is what
    // the caller gets.
    return failed(result) ? result : attach(id());
}
