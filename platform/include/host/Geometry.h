// Points, vectors, matrices, planes, tolerances and boxes: the values in which the host speaks of geometry.
// Angles are in radians and counter-clockwise.
#pragma once

#include <host/Array.h>

#include <cmath>

class AcGeMatrix3d;
class AcGePlane;

class AcGeTol {
public:
    constexpr AcGeTol() = default;

    // The distance within which two points are equal, and the sine within which two directions are.
    constexpr double equalPoint() const { return point_; }
    constexpr double equalVector() const { return vector_; }
    constexpr void setEqualPoint(double distance) { point_ = distance; }
    constexpr void setEqualVector(double sine) { vector_ = sine; }

private:
    double point_ = 1e-10;
    double vector_ = 1e-10;
};

struct AcGeContext {
    // Governs == on points and vectors, and is the default of every other comparison.
    static const AcGeTol gTol;
};

class AcGeVector2d {
public:
    double x = 0;
    double y = 0;

    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    constexpr AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr AcGeVector2d operator-() const { return {-x, -y}; }
    constexpr AcGeVector2d operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr AcGeVector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // Positive when `v` points to the left of this vector.
    constexpr double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    constexpr AcGeVector2d perpVector() const { return {-y, x}; }
    // The unit vector; a zero vector stays zero.
    AcGeVector2d normal() const;
    // From the x axis, in [0, 2 pi).
    double angle() const;

    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalPoint(); }
};

class AcGePoint2d {
public:
    double x = 0;
    double y = 0;

    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    static const AcGePoint2d kOrigin;

    constexpr AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }

    constexpr AcGeVector2d asVector() const { return {x, y}; }
    double distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
};

class AcGeVector3d {
public:
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    constexpr AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr AcGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr AcGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr AcGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    AcGeVector3d& operator-=(const AcGeVector3d& v) { return *this = *this - v; }
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    AcGeVector3d& set(double xx, double yy, double zz) { return *this = {xx, yy, zz}; }
    AcGeVector3d& normalize() { return *this = normal(); }
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d& transformBy(const AcGeMatrix3d& matrix);

    constexpr double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr AcGeVector3d crossProduct(const AcGeVector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    // The unit vector; a zero vector stays zero.
    AcGeVector3d normal() const;
    // The unit vector along (-y, x, 0); the x axis for a vector that has neither x nor y.
    AcGeVector3d perpVector() const;
    // In [0, pi].
    double angleTo(const AcGeVector3d& v) const;
    // In [0, 2 pi), counter-clockwise as seen from the tip of `reference`.
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;
    // Without an argument, z is dropped.
    constexpr AcGeVector2d convert2d() const { return {x, y}; }
    AcGeVector2d convert2d(const AcGePlane& plane) const;

    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalPoint(); }
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // A zero vector has no direction: these three are false for it.
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
};

class AcGePoint3d {
public:
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    constexpr explicit AcGePoint3d(const AcGePoint2d& p, double zz = 0) : x(p.x), y(p.y), z(zz) {}

    static const AcGePoint3d kOrigin;

    constexpr AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr AcGePoint3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    AcGePoint3d& operator-=(const AcGeVector3d& v) { return *this = *this - v; }
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    AcGePoint3d& set(double xx, double yy, double zz) { return *this = {xx, yy, zz}; }
    AcGePoint3d& transformBy(const AcGeMatrix3d& matrix);

    constexpr AcGeVector3d asVector() const { return {x, y, z}; }
    // Without an argument, z is dropped.
    constexpr AcGePoint2d convert2d() const { return {x, y}; }
    AcGePoint2d convert2d(const AcGePlane& plane) const;
    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
};

using AcGePoint3dArray = AcArray<AcGePoint3d>;

class AcGeScale3d {
public:
    double sx = 1;
    double sy = 1;
    double sz = 1;

    constexpr AcGeScale3d() = default;
    constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    AcGeScale3d& set(double x, double y, double z) { return *this = {x, y, z}; }
};

// The plane's own x and y axes are those of AcGeMatrix3d::planeToWorld(normal).
class AcGePlane {
public:
    constexpr AcGePlane() = default;
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) : origin_(origin), normal_(normal.normal()) {}

    static const AcGePlane kXYPlane;

    AcGePoint3d pointOnPlane() const { return origin_; }
    AcGeVector3d normal() const { return normal_; }

private:
    AcGePoint3d origin_;
    AcGeVector3d normal_{0, 0, 1};
};

// An affine map, applied to column vectors: (a * b) does b first. It starts as the identity.
class AcGeMatrix3d {
public:
    double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const AcGeMatrix3d kIdentity;

    static AcGeMatrix3d translation(const AcGeVector3d& offset);
    // Exact for quarter turns.
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre = {});
    static AcGeMatrix3d scaling(double factor, const AcGePoint3d& centre = {});
    static AcGeMatrix3d scaling(const AcGeScale3d& factors, const AcGePoint3d& centre = {});
    // Between the world and the coordinates in which a file stores a flat entity with this extrusion direction.
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);

    AcGeMatrix3d& setToIdentity() { return *this = {}; }
    AcGeMatrix3d& setToTranslation(const AcGeVector3d& offset) { return *this = translation(offset); }
    AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre = {})
    {
        return *this = rotation(angle, axis, centre);
    }

    // The images of the origin and of the three axes.
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                 const AcGeVector3d& zAxis);

    AcGeMatrix3d operator*(const AcGeMatrix3d& first) const;
    AcGePoint3d operator*(const AcGePoint3d& point) const;
    AcGeVector3d operator*(const AcGeVector3d& vector) const;
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& then) { return *this = then * *this; }
    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }
    bool operator==(const AcGeMatrix3d& other) const { return isEqualTo(other); }

    // The identity for a singular matrix.
    AcGeMatrix3d inverse() const;
    // Negative for a map that mirrors.
    double det() const;
    // The length of the longest image of an axis.
    double scale() const;
    bool isSingular() const;
    bool isEqualTo(const AcGeMatrix3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
};

// A box along the axes. It starts empty, with its minimum above its maximum.
class AcDbExtents {
public:
    AcDbExtents() = default;
    // Any two opposite corners.
    AcDbExtents(const AcGePoint3d& corner, const AcGePoint3d& opposite) { set(corner, opposite); }

    AcGePoint3d minPoint() const { return min_; }
    AcGePoint3d maxPoint() const { return max_; }
    bool isEmpty() const { return min_.x > max_.x; }

    void set(const AcGePoint3d& corner, const AcGePoint3d& opposite);
    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& other);
    // Becomes the box round its eight mapped corners.
    void transformBy(const AcGeMatrix3d& matrix);

private:
    static constexpr double kFar = 1e300;

    AcGePoint3d min_{kFar, kFar, kFar};
    AcGePoint3d max_{-kFar, -kFar, -kFar};
};
