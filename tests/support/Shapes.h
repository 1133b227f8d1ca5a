// Plain values for what a drawing holds. They are equal within kTolerance, so any container matcher serves:
//
//     EXPECT_THAT(lines(), UnorderedElementsAre(Line{{0, 0}, {1000, 0}}, Line{{0, 150}, {1000, 150}}));
//
// Angles here are in degrees.
#pragma once

#include <host/Geometry.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace support {

inline constexpr double kTolerance = 1e-6;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double xx, double yy) : x(xx), y(yy) {}
    constexpr Point(const AcGePoint3d& point) : x(point.x), y(point.y) {}
    constexpr operator AcGePoint3d() const { return {x, y, 0}; }
};

/// Equal to itself reversed: compare the ends where the direction matters.
struct Line {
    Point from;
    Point to;
};

/// Counter-clockwise.
struct Arc {
    Point centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
};

struct Circle {
    Point centre;
    double radius = 0;
};

/// Equal only with the vertices in the same order.
struct Polyline {
    std::vector<Point> vertices;
    bool closed = false;
    std::vector<double> bulges{}; ///< Of the first vertices; the others have none.

    double bulgeAt(std::size_t vertex) const { return vertex < bulges.size() ? bulges[vertex] : 0; }
};

/// A text or a multiline text. Its place is its alignment point, where it has one.
struct Text {
    std::string contents;
    Point place;
    double height = 0;
    double angle = 0;
};

struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    /// Counter-clockwise from the bottom left.
    std::vector<Point> corners() const { return {{left, bottom}, {right, bottom}, {right, top}, {left, top}}; }
};

/// The sides of the closed figure with these corners.
std::vector<Line> sidesOf(const std::vector<Point>& corners);

/// Axes of a test's own. `frame(shape)` is where the shape lies in the drawing, and `frame.local(shapes)` the reverse.
struct Frame {
    Point origin;
    double angle = 0;

    Point operator()(Point point) const;
    Point operator()(double x, double y) const { return (*this)(Point{x, y}); }
    Line operator()(const Line& line) const;
    Arc operator()(const Arc& arc) const;
    Circle operator()(const Circle& circle) const;
    Polyline operator()(const Polyline& polyline) const;
    Text operator()(const Text& text) const;

    template <class Shape>
    std::vector<Shape> operator()(std::vector<Shape> shapes) const
    {
        for (Shape& shape : shapes)
            shape = (*this)(shape);
        return shapes;
    }

    Frame inverse() const;
    template <class Shapes>
    Shapes local(const Shapes& shapes) const
    {
        return inverse()(shapes);
    }
};

/// Turned and far from the origin, as real plans are.
inline constexpr Frame kSkewFrame{{123456.7, -76543.2}, 31};
/// For a test that must hold both upright and skew.
inline constexpr Frame kFrames[] = {Frame{}, kSkewFrame};

bool operator==(const Point& a, const Point& b);
bool operator==(const Line& a, const Line& b);
bool operator==(const Arc& a, const Arc& b);
bool operator==(const Circle& a, const Circle& b);
bool operator==(const Polyline& a, const Polyline& b);
bool operator==(const Text& a, const Text& b);
bool operator==(const Box& a, const Box& b);

std::ostream& operator<<(std::ostream& out, const Point& point);
std::ostream& operator<<(std::ostream& out, const Line& line);
std::ostream& operator<<(std::ostream& out, const Arc& arc);
std::ostream& operator<<(std::ostream& out, const Circle& circle);
std::ostream& operator<<(std::ostream& out, const Polyline& polyline);
std::ostream& operator<<(std::ostream& out, const Text& text);
std::ostream& operator<<(std::ostream& out, const Box& box);
std::ostream& operator<<(std::ostream& out, const Frame& frame);

} // namespace support
