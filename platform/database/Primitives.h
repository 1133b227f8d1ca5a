// Display primitives: the strokes, fills and text runs that every entity turns into. Extents, picking, the index and
// the window know nothing else of an entity's shape.
#pragma once

#include <host/Entity.h>

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace host {

// The points origin + u t (a line) or origin + u cos t + v sin t (an arc), for t from `from` to `to`. That form
// survives any matrix, so an arc in a stretched block needs no kind of its own.
struct Stroke {
    enum class Kind { Line, Arc, Ray, InfiniteLine };

    Kind kind = Kind::Line;
    AcGePoint3d origin;
    AcGeVector3d u;
    AcGeVector3d v;
    double from = 0;
    double to = 1; // never below `from`; a line runs from 0 to 1, and is a dot when u is zero

    bool isEndless() const { return kind == Kind::Ray || kind == Kind::InfiniteLine; }
    AcGePoint3d pointAt(double t) const;
    // Exact; empty for an endless stroke.
    AcDbExtents extents() const;
    // In plan.
    double distanceTo(const AcGePoint2d& point) const;
    // Points from end to end whose chords stray by at most `tolerance`. Not for an endless stroke.
    std::vector<AcGePoint3d> flattened(double tolerance) const;
};

// The area inside an odd number of its closed loops.
struct Fill {
    std::vector<std::vector<AcGePoint3d>> loops;
};

// One line of text, stretched to fill the parallelogram on `advance` and `up`.
struct TextRun {
    std::wstring text;
    AcGePoint3d origin;   // the left end of the baseline
    AcGeVector3d advance; // to its right end
    AcGeVector3d up;      // the text's height, slanted with it
};

// The look of a primitive, with layer 0, ByLayer and ByBlock resolved through the blocks round it.
struct Style {
    AcDbObjectId layer;
    AcCmColor color = AcCmColor::fromCodes(AcCmColor::kForegroundIndex);
    AcDbObjectId linetype;    // null or without dashes: continuous
    double linetypeScale = 1; // the entity's times the blocks' scale; the drawing's LTSCALE comes on top
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
};

// Receives primitives in world coordinates.
class PrimitiveSink {
public:
    virtual ~PrimitiveSink() = default;

    virtual void stroke(const Stroke& stroke, const Style& style) = 0;
    virtual void fill(const Fill& fill, const Style& style) = 0;
    virtual void text(const TextRun& run, const Style& style) = 0;
    // What follows depends on this block.
    virtual void enterBlock(AcDbObjectId /*block*/) {}
};

enum class Drawn {
    Shown,      // leaves out what is invisible, off or frozen, in blocks too
    Everything, // for measuring: styles are not resolved
};

// What an entity draws on, in its own block's coordinates.
class Canvas {
public:
    Canvas(PrimitiveSink& sink, Drawn drawn, const AcGeMatrix3d* matrix = nullptr);

    void line(const AcGePoint3d& from, const AcGePoint3d& to);
    void dot(const AcGePoint3d& point) { line(point, point); }
    void polyline(std::span<const AcGePoint3d> points, bool closed = false);
    // centre + u cos t + v sin t, from `start` through `sweep`, which may be negative.
    void arc(const AcGePoint3d& centre, const AcGeVector3d& u, const AcGeVector3d& v, double start, double sweep);
    void ray(const AcGePoint3d& base, const AcGeVector3d& direction);
    void infiniteLine(const AcGePoint3d& base, const AcGeVector3d& direction);
    void fill(Fill fill);
    void text(TextRun run);

    // Another entity with its own properties, in a drawing or not: an attribute, or a piece of a dimension. Its ByBlock
    // and its layer 0, or unset layer, stand for the entity that is being drawn.
    void entity(const AcDbEntity& part);
    // A definition's entities in draw order, through the matrix (which allows for the base point). Attribute
    // definitions ask isInBlock() to keep out of it. A block inside itself is left out.
    void block(AcDbObjectId definition, const AcGeMatrix3d& matrix);
    bool isInBlock() const { return block_ != nullptr; }
    // A canvas on which coordinates go through the matrix first, as those of a tilted plane do.
    Canvas transformed(const AcGeMatrix3d& matrix) const;

private:
    struct OpenBlock;

    void emit(Stroke stroke);
    bool resolveStyle(const AcDbEntity& part);

    PrimitiveSink* sink_;
    Drawn drawn_;
    AcGeMatrix3d matrix_;
    bool isTransformed_;
    bool isOff_ = false;
    Style style_;
    const OpenBlock* block_ = nullptr;
};

void drawEntity(const AcDbEntity& entity, PrimitiveSink& sink, Drawn drawn = Drawn::Shown,
                const AcGeMatrix3d* matrix = nullptr);

// An entity's primitives without their styles.
struct Primitives {
    std::vector<Stroke> strokes;
    std::vector<Fill> fills;
    std::vector<TextRun> texts;
};
Primitives primitivesOf(const AcDbEntity& entity, Drawn drawn = Drawn::Shown);

// In plan, to what is shown of the entity: 0 inside a fill or a text, infinity when nothing is. Beyond `farthest` it
// may be any distance beyond it.
double distanceTo(const AcDbEntity& entity, const AcGePoint2d& point,
                  double farthest = std::numeric_limits<double>::infinity());

} // namespace host
