// Boxes along the axes.
#include <host/Geometry.h>

void AcDbExtents::set(const AcGePoint3d& corner, const AcGePoint3d& opposite)
{
    // Both limits start from the first corner, so the old box is forgotten and the corners may
    // come in either order.
    min_ = max_ = corner;
    addPoint(opposite);
}

void AcDbExtents::addPoint(const AcGePoint3d& point)
{
    min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z)};
    max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z)};
}

void AcDbExtents::addExt(const AcDbExtents& other)
{
    // The limits of an empty box are not points and must not stretch this one.
    if (other.isEmpty())
        return;
    addPoint(other.min_);
    addPoint(other.max_);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix)
{
    if (isEmpty())
        return;

    // After a rotation any of the eight corners may be outermost, so all are mapped.
    AcDbExtents mapped;
    for (const double x : {min_.x, max_.x}) {
        for (const double y : {min_.y, max_.y}) {
            for (const double z : {min_.z, max_.z})
                mapped.addPoint(matrix * AcGePoint3d(x, y, z));
        }
    }
    *this = mapped;
}
