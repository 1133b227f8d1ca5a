// Chains as the tests write them down and read them back.
#pragma once

#include "geometry/Angles.h"
#include "geometry/Chain.h"
#include "support/Placements.h"

#include <gmock/gmock.h>

namespace figures {

using host::Chain;
using host::Conic;
using host::Segment;
using support::Point;

inline Chain line(Point from, Point to)
{
    return Chain::of(Segment::line(from, to));
}

/// In degrees.
inline Chain arc(Point centre, double radius, double start, double sweep)
{
    return Chain::of(Segment::arc(Conic::circle(centre, radius), host::toRadians(start), host::toRadians(sweep)));
}

inline Chain circle(Point centre, double radius)
{
    return arc(centre, radius, 0, 360);
}

// Stretches a unit circle about its own centre, so the curve starts at the right end of its width
// and runs counterclockwise.
inline Chain ellipse(Point centre, double halfWidth, double halfHeight)
{
    const auto stretch = AcGeMatrix3d::scaling(AcGeScale3d(halfWidth, halfHeight, 1), centre);
    return circle(centre, 1).transformed(stretch);
}

// Builds one segment per edge. Bulges may stop early: {0, -1} on a closed shape of four vertices
// leaves the last two edges straight.
inline Chain polyline(const support::Polyline& shape)
{
    Chain chain{{}, shape.closed};
    const std::vector<Point>& at = shape.vertices;
    // An open shape has one edge fewer than vertices. Adding 1 to the index, instead of taking 1
    // from the unsigned size, keeps an empty list from wrapping round.
    for (std::size_t index = 0; index + (shape.closed ? 0 : 1) < at.size(); ++index)
        chain.segments.push_back(Segment::bulged(at[index], at[(index + 1) % at.size()], shape.bulgeAt(index)));
    return chain;
}

inline Chain box(double left, double bottom, double right, double top)
{
    return polyline({support::Box{left, bottom, right, top}.corners(), true});
}

// The rotation applies first, about the origin, and then the shift. With origin (5, 0) and angle
// 90, the point (1, 0) goes to (0, 1) and then to (5, 1).
inline Chain placed(const support::Frame& frame, const Chain& chain)
{
    return chain.transformed(AcGeMatrix3d::translation(AcGePoint3d(frame.origin).asVector()) *
                             AcGeMatrix3d::rotation(host::toRadians(frame.angle), AcGeVector3d::kZAxis));
}

inline support::Polyline shapeOf(const Chain& chain)
{
    support::Polyline shape{{}, chain.closed};
    for (const Segment& segment : chain.segments) {
        shape.vertices.push_back(segment.start());
        shape.bulges.push_back(segment.bulge());
    }
    // A closed chain ends where it starts, so its end is left out; an open one has one vertex more
    // than bulges.
    if (!chain.closed)
        shape.vertices.push_back(chain.end());
    return shape;
}

} // namespace figures
