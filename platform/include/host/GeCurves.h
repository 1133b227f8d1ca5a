// Lines and circular arcs as plain values, for calculations that need no entity.
#pragma once

#include <host/Geometry.h>

namespace host {
class Segment;
}

class AcGeCurve3d {
public:
    virtual ~AcGeCurve3d() = default;

    // A line's parameter is 0 at its first point and 1 at its second; an arc's is the angle from its reference vector.
    virtual AcGePoint3d evalPoint(double param) const = 0;
    // Of the closest point.
    virtual double paramOf(const AcGePoint3d& point) const = 0;
    // Within the equal-point tolerance, or within the rounding of coordinates that are too large for it.
    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

    virtual host::Segment segment() const = 0;
};

class AcGeLinearEnt3d : public AcGeCurve3d {
public:
    // False, with the point untouched, for parallel or skew lines and where a segment ends short.
    bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point) const;

    AcGePoint3d evalPoint(double param) const override;
    double paramOf(const AcGePoint3d& point) const override;

protected:
    AcGeLinearEnt3d(const AcGePoint3d& first, const AcGePoint3d& second) : first_(first), second_(second) {}

    AcGePoint3d first_;
    AcGePoint3d second_;
};

// A line without ends.
class AcGeLine3d : public AcGeLinearEnt3d {
public:
    AcGeLine3d(const AcGePoint3d& first, const AcGePoint3d& second) : AcGeLinearEnt3d(first, second) {}

    host::Segment segment() const override;
};

class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : AcGeLinearEnt3d(start, end) {}

    host::Segment segment() const override;
};

// Runs counter-clockwise about its normal, so the normal of an arc that is clockwise in plan points down.
class AcGeCircArc3d : public AcGeCurve3d {
public:
    AcGeCircArc3d() = default;
    // Three points on a line give an arc of radius 0 at the start.
    AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& via, const AcGePoint3d& end);
    explicit AcGeCircArc3d(const host::Segment& arc);

    AcGePoint3d center() const { return centre_; }
    AcGeVector3d normal() const { return normal_; }
    double startAng() const { return 0; }
    double endAng() const { return sweep_; }
    AcGePoint3d startPoint() const { return evalPoint(0); }
    AcGePoint3d endPoint() const { return evalPoint(sweep_); }

    AcGePoint3d evalPoint(double param) const override;
    double paramOf(const AcGePoint3d& point) const override;
    host::Segment segment() const override;

private:
    AcGePoint3d centre_;
    AcGeVector3d normal_{0, 0, 1};
    AcGeVector3d reference_{1, 0, 0};
    double radius_ = 0;
    double sweep_ = 0;
};

class AcGeCircArc2d {
public:
    AcGeCircArc2d() = default;
    // Three points on a line give an arc of radius 0 at the start.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& via, const AcGePoint2d& end)
        : arc_(AcGePoint3d(start), AcGePoint3d(via), AcGePoint3d(end))
    {}
    explicit AcGeCircArc2d(const host::Segment& arc) : arc_(arc) {}

    AcGePoint2d center() const { return arc_.center().convert2d(); }
    bool isClockWise() const { return arc_.normal().z < 0; }

private:
    AcGeCircArc3d arc_;
};
