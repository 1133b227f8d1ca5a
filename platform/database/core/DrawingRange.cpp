#include "database/DrawingRange.h"

#include "database/Access.h"
#include "database/GroupCodes.h"
#include "database/display/Measuring.h"

#include <host/Entity.h>
#include <host/Format.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

class FiniteCheck : public GroupSink {
public:
    bool holdsOnlyFinite() const { return holdsOnlyFinite_; }

    void integer(int, std::int64_t) override {}
    void real(int, double value) override { note(value); }
    void point(int, const AcGePoint2d& value) override { note(value.x + value.y); }
    void point(int, const AcGePoint3d& value) override { note(value.x + value.y + value.z); }
    void text(int, std::wstring_view) override {}
    void id(int, AcDbObjectId) override {}
    void bytes(int, const Bytes&) override {}

private:
    // A sum of finite numbers can overflow, but only beyond 1e308, which is out of the range anyway.
    void note(double value) { holdsOnlyFinite_ = holdsOnlyFinite_ && std::isfinite(value); }

    bool holdsOnlyFinite_ = true;
};

bool holdsOnlyFinite(const AcDbObject& object)
{
    FiniteCheck check;
    writeGroups(object, check, Medium::File);
    return check.holdsOnlyFinite();
}

bool isWithinRange(const AcDbEntity& entity)
{
    const AcDbExtents extents = measure(entity, Drawn::Everything).extents;
    if (extents.isEmpty())
        return true;
    const auto within = [](const AcGePoint3d& point) {
        return std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)}) <= kDrawingRange;
    };
    return within(extents.minPoint()) && within(extents.maxPoint());
}

} // namespace

std::wstring faultOf(const std::vector<AcDbObjectId>& objects)
{
    std::vector<AcDbObjectId> unique = objects;
    std::ranges::sort(unique);
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    bool isOutOfRange = false;
    for (const AcDbObjectId id : unique) {
        const AcDbObject* const object = peekObject(id);
        if (!object)
            continue;
        if (!holdsOnlyFinite(*object))
            return L"図形の数値が有限ではありません";
        const AcDbEntity* const entity = AcDbEntity::cast(object);
        isOutOfRange = isOutOfRange || (entity && !isWithinRange(*entity));
    }
    return isOutOfRange ? outOfRangeFault() : L"";
}

std::wstring outOfRangeFault()
{
    return format(L"図形が図面の範囲 (±%g) を超えます", kDrawingRange);
}

} // namespace host
