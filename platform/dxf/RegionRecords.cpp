/*
 * Builds, for each region noted for saving, a flat list of groups that holds one polyline record
 * per boundary. The first record takes over the region's handle, owner and reactors, so references
 * to the region still find an object. Every call takes new handles from the object store, so two
 * calls give different records for a region with several boundaries.
 */
#include "dxf/RegionRecords.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"

#include <host/Format.h>
#include <host/Region.h>

#include <algorithm>

namespace host::dxf {
namespace {

/// From the first subclass marker on: a record without its type, handle, owner and reactors.
Groups::const_iterator bodyOf(const Groups& record)
{
    return std::find_if(record.begin(), record.end(), [](const Group& group) { return group.code == code::kSubclass; });
}

Groups recordsOf(const AcDbRegion& region, ObjectStore& objects)
{
    const Groups own = groupsOf(region, Medium::File);
    const bool isInPaperSpace = GroupList(own).integer(code::kPaperSpace) != 0;
    Groups records;
    for (const std::unique_ptr<AcDbEntity>& polyline : region.boundaryPolylines()) {
        const bool isFirst = records.empty();
        records.push_back({code::kType, std::wstring(polyline->dxfName())});
        if (isFirst) {
            // Skips the region's type, which must be its first group, as the polyline's type has
            // just been written instead.
            records.insert(records.end(), own.begin() + 1, bodyOf(own));
        } else {
            records.push_back({code::kHandle, format(L"%llX", objects.takeHandle().value())});
            records.push_back({code::kOwner, region.ownerId()});
        }
        const Groups groups = groupsOf(*polyline, Medium::File);
        const auto marker = records.insert(records.end(), bodyOf(groups), groups.end());
        // The flag goes right behind the polyline's first subclass marker, so its groups must
        // contain one.
        if (isInPaperSpace)
            records.insert(marker + 1, {code::kPaperSpace, std::int64_t{1}});
    }
    return records;
}

} // namespace

RegionRecords regionRecords(const AcDbDatabase& database)
{
    ObjectStore& objects = database.parts().objects;
    RegionRecords records;
    for (const AcDbObjectId id : objects.notedForSaving()) {
        if (const AcDbRegion* region = peek<AcDbRegion>(id))
            records[id] = recordsOf(*region, objects);
    }
    return records;
}

} // namespace host::dxf
