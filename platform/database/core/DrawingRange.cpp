#include "database/DrawingRange.h"

#include "database/Access.h"
#include "database/GroupCodes.h"
#include "database/ObjectStore.h"
#include "database/display/Measuring.h"

#include <host/Entity.h>
#include <host/Format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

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
    writeNumbers(object, check);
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

// Calls `visit` once for each object of the list, in no particular order: a step lists an object at each of its
// changes, and a bit for each slot of its drawing tells repeats apart faster than sorting a long list.
template <class Visit>
void forEachOnce(const std::vector<AcDbObjectId>& ids, Visit visit)
{
    std::unordered_map<const ObjectStore*, std::vector<bool>> seen;
    const ObjectStore* lastStore = nullptr;
    std::vector<bool>* lastSeen = nullptr;
    for (const AcDbObjectId id : ids) {
        const ObjectStore* const store = ObjectStore::of(id);
        if (!store)
            continue;
        if (store != lastStore) {
            lastStore = store;
            lastSeen = &seen[store];
            lastSeen->resize(store->size());
        }
        const std::uint32_t index = ObjectStore::indexOf(id);
        if (index >= lastSeen->size() || (*lastSeen)[index])
            continue;
        (*lastSeen)[index] = true;
        if (!visit(id))
            return;
    }
}

} // namespace

std::wstring faultOf(const std::vector<AcDbObjectId>& objects)
{
    bool isFinite = true, isOutOfRange = false;
    forEachOnce(objects, [&](AcDbObjectId id) {
        const AcDbObject* const object = peekObject(id);
        if (!object)
            return true;
        isFinite = holdsOnlyFinite(*object);
        if (!isFinite)
            return false;
        const AcDbEntity* const entity = AcDbEntity::cast(object);
        isOutOfRange = isOutOfRange || (entity && !isWithinRange(*entity));
        return true;
    });
    if (!isFinite)
        return L"図形の数値が有限ではありません";
    return isOutOfRange ? outOfRangeFault() : L"";
}

std::wstring outOfRangeFault()
{
    return format(L"図形が図面の範囲 (±%g) を超えます", kDrawingRange);
}

} // namespace host
