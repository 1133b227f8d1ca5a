// R12 records have no subclass markers, and an R2018 file needs them. The host's own classes write theirs; the entities
// that it does not understand get them here, as they are read.
#pragma once

#include "database/Groups.h"

namespace host::dxf {

/// The groups, sorted under the markers of their type if they lack those.
Groups withSubclassMarkers(std::wstring_view type, GroupList groups);

} // namespace host::dxf
