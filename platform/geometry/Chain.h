// A curve as segments that follow one another. A place on it is a position: a segment's index plus a fraction.
#pragma once

#include "geometry/Segment.h"

namespace host {

// A part of one segment of a chain.
struct Span {
    int index = 0;
    double from = 0;
    double to = 1;
};

// A part of a chain between two positions. On a closed chain `to` may lie beyond the seam.
struct Stretch {
    double from = 0;
    double to = 0;
};

// Whatever takes or gives a position needs at least one segment.
struct Chain {
    std::vector<Segment> segments;
    bool closed = false; // the last segment ends where the first starts, and the curve goes on there

    // Closed when the segment is a whole circle or ellipse.
    static Chain of(const Segment& segment) { return {{segment}, segment.isWhole()}; }
    static Chain through(const std::vector<AcGePoint3d>& points, bool closed);

    bool isEmpty() const { return segments.empty(); }
    int count() const { return static_cast<int>(segments.size()); }
    bool isBounded() const { return isEmpty() || (segments.front().hasStart() && segments.back().hasEnd()); }
    const AcGePoint3d& start() const { return segments.front().start(); }
    const AcGePoint3d& end() const { return segments.back().end(); }
    // 0 and count(), but infinite where the curve has no end.
    double startPosition() const;
    double endPosition() const;

    AcGePoint3d pointAt(double position) const;
    // At a vertex, those of the segment that leaves it. Segments without length are passed over.
    AcGeVector3d derivativeAt(double position) const;
    AcGeVector3d secondDerivativeAt(double position) const;

    double length() const;
    double lengthTo(double position) const;
    double positionAtLength(double distance) const;

    // The first of several that are equally close.
    double closestPosition(const AcGePoint3d& point) const;
    AcGePoint3d closestPoint(const AcGePoint3d& point) const { return pointAt(closestPosition(point)); }
    AcGePoint3d closestPoint(const AcGePoint3d& point, const AcGeVector3d& sight) const;
    double distanceTo(const AcGePoint3d& point) const { return closestPoint(point).distanceTo(point); }
    bool contains(const AcGePoint3d& point) const;

    // The stretches into which the positions cut the chain, in order, none without length. Cuts at the ends of an open
    // chain and repeated cuts change nothing. On a closed chain the last stretch runs across the seam to the first cut.
    std::vector<Stretch> cutAt(std::vector<double> positions) const;
    // Without parts that have no length.
    std::vector<Span> spansOf(const Stretch& stretch) const;
    Chain partOf(const Stretch& stretch) const;

    Chain reversed() const;
    // With the first and last segment carried on without limit. A closed chain stays as it is.
    Chain unlimited() const;
    Chain transformed(const AcGeMatrix3d& matrix) const;
    Chain withoutDegenerateSegments() const;

    AcDbExtents extents() const;
    // From start to end, both included, with chords that each span at most `maxSweep` of an arc.
    std::vector<AcGePoint3d> flattened(double maxSweep) const;

    // An open chain counts as closed by a line. The vector is as long as the area and points to the side from which
    // the chain runs counter-clockwise, so its z is the signed area in plan.
    AcGeVector3d areaVector() const;
    double area() const { return areaVector().length(); }
    // How often a closed chain runs counter-clockwise round a point that is not on it, in plan.
    int windingNumber(const AcGePoint3d& point) const;
};

} // namespace host
