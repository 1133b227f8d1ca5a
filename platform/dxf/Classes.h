// The CLASSES section, which declares the record types that are not built into the format.
#pragma once

#include "database/Groups.h"

namespace host::dxf {

/// The section's groups for an R2018 file: those that were read, each once, and the host's own classes.
Groups currentClasses(GroupList kept);

} // namespace host::dxf
