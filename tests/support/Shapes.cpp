/*
 * Compares, places and prints the plain shapes. Coordinates, lengths and bulges are equal within
 * kTolerance, and angles are compared as directions, so a shape that has been through a Frame and
 * back still equals itself despite rounding. Frame builds every placement on the one for a point,
 * and the printing of the larger shapes likewise rests on that of Point.
 */
#include "support/Shapes.h"

#include "geometry/Angles.h"

#include <iomanip>
#include <ostream>

namespace support {
namespace {

constexpr double kFullTurn = 360;
// The stream's default of six digits would print 123456.7 as 123457.
constexpr int kPrintedDigits = 13;

bool near(double a, double b)
{
    return std::abs(a - b) <= kTolerance;
}

bool sameDirection(double a, double b)
{
    // The remainder lies between -180 and 180, so whole turns drop out: 359.9999999 against 0
    // leaves -0.0000001, which is within the tolerance.
    return near(std::remainder(a - b, kFullTurn), 0);
}

} // namespace

std::vector<Line> sidesOf(const std::vector<Point>& corners)
{
    std::vector<Line> sides;
    // The modulo leads the last corner back to the first. No corners give no sides, and two
    // corners give the same line twice, there and back.
    for (std::size_t i = 0; i < corners.size(); ++i)
        sides.push_back({corners[i], corners[(i + 1) % corners.size()]});
    return sides;
}

Point Frame::operator()(Point point) const
{
    const double cosine = std::cos(host::toRadians(angle));
    const double sine = std::sin(host::toRadians(angle));
    // Turns about the frame's origin first and then shifts: with the origin at (10,0) and an angle
    // of 90, (5,0) lands on (10,5).
    return {origin.x + point.x * cosine - point.y * sine, origin.y + point.x * sine + point.y * cosine};
}

Line Frame::operator()(const Line& line) const
{
    return {(*this)(line.from), (*this)(line.to)};
}

Arc Frame::operator()(const Arc& arc) const
{
    // The sums may pass 360. They are not brought back into range, as the comparison ignores whole
    // turns.
    return {(*this)(arc.centre), arc.radius, arc.startAngle + angle, arc.endAngle + angle};
}

Circle Frame::operator()(const Circle& circle) const
{
    return {(*this)(circle.centre), circle.radius};
}

Polyline Frame::operator()(const Polyline& polyline) const
{
    // Turning and shifting leave bulges as they are, since a bulge depends only on the angle that
    // its arc spans.
    return {(*this)(polyline.vertices), polyline.closed, polyline.bulges};
}

Text Frame::operator()(const Text& text) const
{
    return {text.contents, (*this)(text.place), text.height, text.angle + angle};
}

Frame Frame::inverse() const
{
    // Undoing the shift comes after undoing the turn, so the new origin is the negated old one
    // turned back. For the origin (10,0) and an angle of 90 it is (0,10) with -90, which takes
    // (10,5) back to (5,0).
    return {Frame{{}, -angle}(-origin.x, -origin.y), -angle};
}

bool operator==(const Point& a, const Point& b)
{
    return near(a.x, b.x) && near(a.y, b.y);
}

bool operator==(const Line& a, const Line& b)
{
    return (a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from);
}

bool operator==(const Arc& a, const Arc& b)
{
    return a.centre == b.centre && near(a.radius, b.radius) && sameDirection(a.startAngle, b.startAngle) &&
           sameDirection(a.endAngle, b.endAngle);
}

bool operator==(const Circle& a, const Circle& b)
{
    return a.centre == b.centre && near(a.radius, b.radius);
}

bool operator==(const Polyline& a, const Polyline& b)
{
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        // bulgeAt() gives 0 past the end of the list, so a polyline without bulges equals one
        // whose bulges are all zero. A differing number of vertices is caught by the comparison
        // below.
        if (!near(a.bulgeAt(i), b.bulgeAt(i)))
            return false;
    }
    return a.vertices == b.vertices && a.closed == b.closed;
}

bool operator==(const Text& a, const Text& b)
{
    return a.contents == b.contents && a.place == b.place && near(a.height, b.height) &&
           sameDirection(a.angle, b.angle);
}

bool operator==(const Box& a, const Box& b)
{
    return a.corners() == b.corners();
}

std::ostream& operator<<(std::ostream& out, const Point& point)
{
    // The precision stays set on the stream, so a text's height and angle, printed after its
    // place, get the same digits.
    return out << std::setprecision(kPrintedDigits) << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Line& line)
{
    return out << line.from << '-' << line.to;
}

std::ostream& operator<<(std::ostream& out, const Arc& arc)
{
    return out << Circle{arc.centre, arc.radius} << " from " << arc.startAngle << " to " << arc.endAngle;
}

std::ostream& operator<<(std::ostream& out, const Circle& circle)
{
    return out << "radius " << circle.radius << " round " << circle.centre;
}

std::ostream& operator<<(std::ostream& out, const Polyline& polyline)
{
    out << (polyline.closed ? "closed" : "open");
    for (std::size_t i = 0; i < polyline.vertices.size(); ++i) {
        out << ' ' << polyline.vertices[i];
        if (polyline.bulgeAt(i) != 0)
            out << " bulge " << polyline.bulgeAt(i);
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const Text& text)
{
    return out << '"' << text.contents << "\" at " << text.place << " height " << text.height << " angle "
               << text.angle;
}

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "box " << Line{{box.left, box.bottom}, {box.right, box.top}};
}

std::ostream& operator<<(std::ostream& out, const Frame& frame)
{
    return out << "axes at " << frame.origin << " turned by " << frame.angle;
}

} // namespace support
