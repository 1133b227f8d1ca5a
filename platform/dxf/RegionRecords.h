// A file's own form of a region is that of a solid modeller, so the host's regions are saved as their boundaries.
#pragma once

#include "database/Groups.h"

#include <map>

namespace host::dxf {

using RegionRecords = std::map<AcDbObjectId, Groups>;

/// The polyline records that stand for each region. The first has the region's handle; the others use up fresh ones.
RegionRecords regionRecords(const AcDbDatabase& database);

} // namespace host::dxf
