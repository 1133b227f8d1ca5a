// Affine maps of space.
#include <host/Geometry.h>

#include <array>

namespace {

constexpr int kAxes = 3;
constexpr int kOriginColumn = 3;
// Relative to the lengths of the axes, not an absolute size.
constexpr double kShapeTolerance = 1e-9;

AcGeVector3d column(const AcGeMatrix3d& matrix, int index)
{
    return {matrix(0, index), matrix(1, index), matrix(2, index)};
}

std::array<AcGeVector3d, kAxes> axesOf(const AcGeMatrix3d& matrix)
{
    return {column(matrix, 0), column(matrix, 1), column(matrix, 2)};
}

// The map that leaves `centre` in place and treats vectors as `mapVector` does.
template <class Map>
AcGeMatrix3d about(const AcGePoint3d& centre, Map mapVector)
{
    // The origin is chosen so that the centre maps to itself. Scaling by 2 about x = 1 puts the
    // origin at 1 - 2 = -1, and 2 * 1 - 1 is 1 again.
    return AcGeMatrix3d().setCoordSystem(centre - mapVector(centre.asVector()), mapVector(AcGeVector3d::kXAxis),
                                         mapVector(AcGeVector3d::kYAxis), mapVector(AcGeVector3d::kZAxis));
}

} // namespace

constinit const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& offset)
{
    AcGeMatrix3d matrix;
    for (int row = 0; row < kAxes; ++row)
        matrix(row, kOriginColumn) = offset[row];
    return matrix;
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre)
{
    // The vector is taken by value because rotateBy turns it in place.
    return about(centre, [&](AcGeVector3d v) { return v.rotateBy(angle, axis); });
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& centre)
{
    return scaling(AcGeScale3d(factor), centre);
}

AcGeMatrix3d AcGeMatrix3d::scaling(const AcGeScale3d& factors, const AcGePoint3d& centre)
{
    return about(centre,
                 [&](AcGeVector3d v) { return AcGeVector3d(v.x * factors.sx, v.y * factors.sy, v.z * factors.sz); });
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal)
{
    // A zero normal also ends here and gives the identity, so that no vector without length is
    // normalized below.
    if (normal.x == 0 && normal.y == 0 && normal.z >= 0)
        return {};

    // The file format's rule for choosing a plane's x axis.
    constexpr double kNearlyVertical = 1.0 / 64;
    const AcGeVector3d z = normal.normal();
    // Tested on the unit vector, so the length of the normal has no influence. For (0, 0, -1) the
    // y axis is used, which gives x = (-1, 0, 0) and y = (0, 1, 0).
    const bool vertical = std::abs(z.x) < kNearlyVertical && std::abs(z.y) < kNearlyVertical;
    const AcGeVector3d x = (vertical ? AcGeVector3d::kYAxis : AcGeVector3d::kZAxis).crossProduct(z).normal();
    return AcGeMatrix3d().setCoordSystem({}, x, z.crossProduct(x), z);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal)
{
    // The axes are of unit length and square to each other and the origin is zero, so swapping
    // rows and columns inverts the map.
    AcGeMatrix3d matrix = planeToWorld(normal);
    std::swap(matrix(0, 1), matrix(1, 0));
    std::swap(matrix(0, 2), matrix(2, 0));
    std::swap(matrix(1, 2), matrix(2, 1));
    return matrix;
}

// Replaces the whole matrix, not just the axes. These need be neither of unit length nor square to
// each other: scalings pass stretched ones.
AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis)
{
    *this = translation(origin.asVector());
    for (int row = 0; row < kAxes; ++row) {
        entry[row][0] = xAxis[row];
        entry[row][1] = yAxis[row];
        entry[row][2] = zAxis[row];
    }
    return *this;
}

// The right-hand map is applied first. With a shift by 1 on the left and a scaling by 2 on the
// right, x = 3 goes to 6 and then 7; the other way round it goes to 8.
AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& first) const
{
    const auto [x, y, z] = axesOf(first);
    return AcGeMatrix3d().setCoordSystem(*this * (first * AcGePoint3d::kOrigin), *this * x, *this * y, *this * z);
}

AcGePoint3d AcGeMatrix3d::operator*(const AcGePoint3d& point) const
{
    // Vectors ignore the origin column, so a point is mapped as a vector and then shifted.
    const AcGeVector3d v = *this * point.asVector();
    return {v.x + entry[0][kOriginColumn], v.y + entry[1][kOriginColumn], v.z + entry[2][kOriginColumn]};
}

AcGeVector3d AcGeMatrix3d::operator*(const AcGeVector3d& vector) const
{
    const auto along = [&](const double* row) { return row[0] * vector.x + row[1] * vector.y + row[2] * vector.z; };
    return {along(entry[0]), along(entry[1]), along(entry[2])};
}

AcGeMatrix3d AcGeMatrix3d::inverse() const
{
    // A singular map yields the identity rather than an error, so a caller that must tell the
    // difference has to ask isSingular() first.
    if (isSingular())
        return {};

    const auto [x, y, z] = axesOf(*this);
    // Each cross product is square to two of the axes, and its product with the third is the
    // determinant. Divided by that, they are the rows of the inverse.
    const std::array rows{y.crossProduct(z), z.crossProduct(x), x.crossProduct(y)};
    const double determinant = det();
    AcGeMatrix3d result;
    for (int row = 0; row < kAxes; ++row) {
        for (int index = 0; index < kAxes; ++index)
            result(row, index) = rows[row][index] / determinant;
    }
    // The shift is undone first, then the turning and stretching.
    return result * translation(-column(*this, kOriginColumn));
}

double AcGeMatrix3d::det() const
{
    const auto [x, y, z] = axesOf(*this);
    return x.crossProduct(y).dotProduct(z);
}

// With unequal factors this is the largest one. Mirroring does not show, as lengths have no sign.
double AcGeMatrix3d::scale() const
{
    const auto [x, y, z] = axesOf(*this);
    return std::max({x.length(), y.length(), z.length()});
}

bool AcGeMatrix3d::isSingular() const
{
    const auto [x, y, z] = axesOf(*this);
    // Measured against the axes, a uniform scaling by 1e-6 is not singular although its
    // determinant is 1e-18. An axis of zero length makes both sides 0, which `<=` still catches.
    return std::abs(det()) <= kShapeTolerance * x.length() * y.length() * z.length();
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& other, const AcGeTol& tol) const
{
    for (int index = 0; index <= kOriginColumn; ++index) {
        if (!column(*this, index).isEqualTo(column(other, index), tol))
            return false;
    }
    return true;
}
