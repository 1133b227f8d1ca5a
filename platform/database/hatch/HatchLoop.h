// One boundary of a hatch, in the coordinates of its plane, and its group codes.
#pragma once

#include "database/GroupCodes.h"
#include "geometry/Chain.h"

namespace host {

struct HatchLoop {
    static constexpr int kFlagsCode = 92;
    static constexpr int kExternal = 1;
    static constexpr int kPolyline = 2;
    static constexpr int kOutermost = 16;

    int flags = 0;
    Chain outline;      ///< splines are chords here
    Groups edgesAsRead; ///< written back as long as the loop stays as it was; none where the outline gives the same
    std::vector<AcDbObjectId> sources; ///< the curves that another program has it follow

    /// `groups` are those between the loop's flags and the next loop.
    static HatchLoop read(int flags, GroupList groups);
    void write(GroupFiler& filer) const;
    void transformBy(const AcGeMatrix3d& matrix);
};

} // namespace host
