// What the host knows of each dimension variable: its name, its type and its value where nothing sets it.
#pragma once

#include "database/Groups.h"

#include <host/DimensionStyle.h>

namespace host {

struct DimVarInfo {
    DimVar which;
    const wchar_t* name;
    DimValue fallback; ///< the file format's default, which is imperial

    int code() const { return static_cast<int>(which); }
    /// The group's value as this variable's type.
    DimValue valueOf(const Group& group) const;
};

/// By rising code.
std::span<const DimVarInfo> allDimVars();
const DimVarInfo& infoOf(DimVar which);

} // namespace host
