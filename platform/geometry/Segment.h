// One smooth stretch of a curve, in world coordinates: a line, a circular arc or an elliptical arc.
// A place on it is a fraction, 0 at its start and 1 at its end, even in length on a line and in angle on an arc.
#pragma once

#include <host/Geometry.h>

#include <optional>
#include <vector>

namespace host {

// Points no further apart than this are one point; a point this near a curve is on it.
inline constexpr double kPointTolerance = 1e-6;

// How far rounding may have moved a computed point that lies this far from the origin.
double roundingAt(const AcGePoint3d& point);
bool coincide(const AcGePoint3d& a, const AcGePoint3d& b);

// The circle or ellipse on which an arc lies. Angles run from the major axis towards the minor one.
struct Conic {
    AcGePoint3d centre;
    AcGeVector3d major;
    AcGeVector3d minor; // perpendicular to `major`, and no longer

    // With the angles of an entity that has this extrusion direction.
    static Conic circle(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal = {0, 0, 1});

    bool isCircle() const;
    double radius() const { return major.length(); }
    // The side from which angles run counter-clockwise.
    AcGeVector3d normal() const { return major.crossProduct(minor).normal(); }
    AcGeVector3d radialAt(double angle) const;
    AcGeVector3d tangentAt(double angle) const;
    AcGePoint3d pointAt(double angle) const { return centre + radialAt(angle); }
    // In the coordinates in which this conic is the unit circle.
    AcGeVector2d local(const AcGeVector3d& vector) const;
    AcGeVector2d local(const AcGePoint3d& point) const { return local(point - centre); }
};

class Segment {
public:
    Segment() = default;

    static Segment line(const AcGePoint3d& start, const AcGePoint3d& end);
    // Fractions of these two count lengths of `direction` from `base`, without limit.
    static Segment ray(const AcGePoint3d& base, const AcGeVector3d& direction);
    static Segment infiniteLine(const AcGePoint3d& base, const AcGeVector3d& direction);
    // A negative sweep runs the other way round. A conic without size gives a line without length.
    static Segment arc(const Conic& conic, double startAngle, double sweep);
    static Segment whole(const Conic& conic);
    // The bulge is the tangent of a quarter of the sweep, positive for counter-clockwise about `normal`.
    static Segment bulged(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                          const AcGeVector3d& normal = {0, 0, 1});
    // Nothing when the three points lie on a line.
    static std::optional<Segment> arcThrough(const AcGePoint3d& start, const AcGePoint3d& via, const AcGePoint3d& end);

    bool isLine() const { return sweep_ == 0; }
    bool isCircular() const { return !isLine() && conic_.isCircle(); }
    bool isElliptical() const { return !isLine() && !conic_.isCircle(); }
    // A whole circle or ellipse.
    bool isWhole() const;
    bool hasStart() const { return hasStart_; }
    bool hasEnd() const { return hasEnd_; }
    bool isBounded() const { return hasStart_ && hasEnd_; }
    bool isDegenerate() const { return isBounded() && !isWhole() && length() <= kPointTolerance; }

    // The points at fractions 0 and 1.
    const AcGePoint3d& start() const { return start_; }
    const AcGePoint3d& end() const { return end_; }

    // Of arcs only. The sweep is positive: a clockwise arc has a conic whose normal points down.
    const Conic& conic() const { return conic_; }
    double startAngle() const { return startAngle_; }
    double sweep() const { return sweep_; }
    // As seen from `normal`; 0 for a line.
    double bulge(const AcGeVector3d& normal = {0, 0, 1}) const;

    AcGePoint3d pointAt(double fraction) const;
    AcGePoint3d midPoint() const { return pointAt(0.5); }
    // Both with respect to the fraction.
    AcGeVector3d derivativeAt(double fraction) const;
    AcGeVector3d secondDerivativeAt(double fraction) const;

    double length() const { return lengthTo(1); }
    double lengthTo(double fraction) const;
    double fractionAtLength(double distance) const;

    double closestFraction(const AcGePoint3d& point) const;
    // Of the point that looks closest when seen along `sight`; of several, the one that is closest in fact.
    double closestFraction(const AcGePoint3d& point, const AcGeVector3d& sight) const;
    AcGePoint3d closestPoint(const AcGePoint3d& point) const { return pointAt(closestFraction(point)); }
    double distanceTo(const AcGePoint3d& point) const { return closestPoint(point).distanceTo(point); }
    // False only when the point lies surely further than `reach` from a bounded segment: outside its box grown by that
    // much and by the rounding of both. Cheaper than the distance, which it may spare.
    bool mayReach(const AcGePoint3d& point, double reach) const;
    bool contains(const AcGePoint3d& point) const;

    // The part from one fraction to a greater one. They may lie outside 0..1, and on a line be infinite;
    // a ray always runs away from its base.
    Segment between(double from, double to) const;
    // A line stays a line; it must be bounded.
    Segment reversed() const;
    // A line without the chosen limits; an arc becomes its whole conic.
    Segment unlimited(bool atStart = true, bool atEnd = true) const;
    // Lengthened at one end up to the point. Nothing when the point is on it already, is off its line or conic, or
    // lies beyond a line's other end.
    std::optional<Segment> extendedTo(const AcGePoint3d& point, bool atStart) const;
    // Under any affine map: an unevenly scaled circular arc becomes elliptical.
    Segment transformed(const AcGeMatrix3d& matrix) const;

    // The box round the part between fractions 0 and 1.
    AcDbExtents extents() const;
    // Appends points after the start, up to the end, whose chords each span at most `maxSweep` of an arc.
    void appendChords(std::vector<AcGePoint3d>& points, double maxSweep) const;

private:
    double angleAt(double fraction) const { return startAngle_ + sweep_ * fraction; }
    // Counted onwards from the start, so above 1 for an angle that the arc does not reach.
    double fractionAtAngle(double angle) const;
    double clamped(double fraction) const;
    // The ends, and the places where the distance from the point, as seen along `sight`, stops changing.
    std::vector<double> nearestCandidates(const AcGePoint3d& point, const AcGeVector3d& sight) const;

    // An arc's ends are kept as they were given, so that neighbours share their vertex exactly.
    AcGePoint3d start_;
    AcGePoint3d end_;
    AcGeVector3d along_; // of a line; an endless one knows it better than its two points could tell
    Conic conic_;
    double startAngle_ = 0;
    double sweep_ = 0;
    bool hasStart_ = true;
    bool hasEnd_ = true;
};

} // namespace host
