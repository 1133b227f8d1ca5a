// The shape of a floor-area figure and the points that it was defined by, kept on the figure so that its area can
// always be worked out from the lengths that were measured.
#pragma once

#include <host/Geometry.h>
#include <host/ObjectId.h>

inline constexpr const wchar_t* kAreaShapeApp = L"VORN_AREADATA";

// The numbers are those of the commands' modes.
enum AreaShapeType { kNoShape = 0, kRectangle = 3, kTrapezoid = 4, kSector = 5, kCircle = 6, kBow = 7, kTriangle = 12 };

struct ShapeLine {
    AcGePoint3d from, to;
};

// Counter-clockwise from the start angle to the end angle, at Z 0.
struct ShapeArc {
    AcGePoint3d center;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;

    AcGePoint3d pointAt(double angle) const;
    // The counter-clockwise turn from start to end, in degrees.
    double sweepDegrees() const;
};

struct BowLines {
    ShapeArc angleArc;
    ShapeLine chord;
    ShapeLine centreToChord; // from the centre to its foot on the chord
};

// Rectangle: three consecutive corners. Trapezoid: the two parallel sides. Sector and bow: the arc's ends, counter-
// clockwise, with a point on it between them. Circle: the centre and a point on the circle. Triangle: the apex and the
// base. Points that a shape does not use stay at the origin.
struct AreaShapeRecord {
    int type = kNoShape;
    AcGePoint3d p1, p2, p3, p4;

    // Centre of the circle through the first three points, at Z 0; false when they are in line.
    bool arcCenter(AcGePoint3d& center) const;

    // These fill their lines without creating anything, and are false when the shape has no such line.
    bool getRectangleDiagonals(ShapeLine& first, ShapeLine& second) const;
    bool getTrapezoidHeightLine(ShapeLine& height) const;
    bool getRadiusLine(ShapeLine& radius) const;
    bool getAngleArc(double radius, ShapeArc& arc) const;
    bool getBowLines(double radius, BowLines& lines) const;
    bool getTriangleHeightLine(ShapeLine& height) const;
};

// Replaces the figure's shape data. False for a null id, or when it cannot be written.
bool writeAreaShape(const AreaShapeRecord& record, AcDbObjectId id);
// False when the figure has no shape data. Items that are missing leave their fields as they were.
bool readAreaShape(AreaShapeRecord& record, AcDbObjectId id);
